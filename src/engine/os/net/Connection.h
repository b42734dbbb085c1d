#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

/// What a connection reports: on its own thread, one event at a time and in order. Any may be left empty.
/// Every connection ends with exactly one `closed` or `failed`, also when it was closed from this side.
struct ConnectionEvents {
    std::function<void()> opened;
    /// TCP: the next chunk of the stream. WebSocket: one whole binary message (text messages are dropped).
    std::function<void(std::string_view bytes)> received;
    /// The WebSocket close code; 0 for TCP.
    std::function<void(int code)> closed;
    std::function<void(const std::string& reason)> failed;
};

/// A TCP or WebSocket client. It starts connecting when made, and no operation waits for the network.
class Connection {
public:
    static constexpr size_t kDefaultReceiveBuffer = 16384;

    /// Tries the host's addresses in turn.
    static std::unique_ptr<Connection> OpenTcp(std::string host, uint16_t port, ConnectionEvents events,
                                               size_t receiveBufferSize = kDefaultReceiveBuffer);

    /// For ws and wss addresses; a malformed one is reported as `failed`. Certificates are verified.
    static std::unique_ptr<Connection> OpenWebSocket(const std::string& url, ConnectionEvents events);

    /// Closes, and returns once the last event has been reported: declare a connection after the members that
    /// its events touch, and never destroy it from one of them.
    virtual ~Connection() = default;

    virtual bool IsOpen() const = 0;

    /// Queues bytes (for a WebSocket, one binary message). They are dropped unless the connection is open.
    virtual void Send(std::string bytes) = 0;

    /// What was sent before gets a moment to leave.
    virtual void Close() = 0;
};

/// The addresses of a host as text, in the resolver's order; none if it is unknown. Blocks.
std::vector<std::string> ResolveHost(const std::string& host);
