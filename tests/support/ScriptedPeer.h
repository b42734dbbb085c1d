#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <thread>

/// A loopback server for tests of what happens on the wire. It runs the script on a thread of its own for each
/// client in turn, and then hangs up.
class ScriptedPeer {
public:
    /// Reads give less than was asked for once the client has gone.
    class Client {
    public:
        explicit Client(int connected) : socket(connected) {}

        std::string Read(size_t size) const;
        /// Up to and including `end`.
        std::string ReadThrough(std::string_view end) const;
        std::string ReadHttpHead() const { return ReadThrough("\r\n\r\n"); }
        std::string ReadToEnd() const { return Read(SIZE_MAX); }
        /// Whether all of it went out: not once the client has hung up.
        bool Write(std::string_view bytes) const;

    private:
        int socket;
    };

    explicit ScriptedPeer(std::function<void(const Client&)> script);
    ~ScriptedPeer();

    uint16_t Port() const { return port; }
    std::string Address(std::string_view scheme = "http") const;

    /// A port on which nobody listens.
    static uint16_t ClosedPort() { return ScriptedPeer(nullptr).Port(); }

private:
    int listener;
    uint16_t port = 0;
    std::thread thread;
};
