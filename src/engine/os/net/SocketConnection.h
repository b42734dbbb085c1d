#pragma once

// Private to the two kinds of connection: Asio is too slow to compile for anyone else to include it.

#include "engine/os/net/Connection.h"

#include <boost/asio/awaitable.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>

#include <atomic>
#include <deque>
#include <optional>
#include <thread>

/// A socket with a thread of its own: connecting, the order of writes, closing and the events.
/// What is spoken over the socket is left to a Protocol.
class SocketConnection final : public Connection {
public:
    using Socket = boost::asio::ip::tcp::socket;
    template <class T = void>
    using Async = boost::asio::awaitable<T>;

    /// Runs on the connection's thread, and throws when the connection breaks.
    class Protocol {
    public:
        virtual ~Protocol() = default;
        virtual Async<> Greet() = 0;
        /// Valid until the next call; nothing once the peer has closed in good order.
        virtual Async<std::optional<std::string_view>> Read() = 0;
        virtual Async<> Write(std::string_view bytes) = 0;
        /// Makes the pending Read end.
        virtual Async<> TakeLeave() = 0;
        virtual int CloseCode() const = 0;
    };
    using ProtocolFactory = std::function<std::unique_ptr<Protocol>(Socket&)>;

    /// The factory runs on the connection's thread; if it throws, the connection fails.
    SocketConnection(std::string host, uint16_t port, ConnectionEvents listeners, ProtocolFactory makeProtocol);
    ~SocketConnection() override;

    bool IsOpen() const override { return open && !closeRequested; }
    void Send(std::string bytes) override;
    void Close() override;

private:
    Async<> Live(std::string host, uint16_t port, ProtocolFactory makeProtocol);
    Async<> Connect(std::string host, uint16_t port);
    Async<> Drain();
    void StartDraining();
    void AbortAfter(std::chrono::milliseconds delay, const char* reason);
    void Abort(const char* reason);
    void End();

    boost::asio::io_context context{1};
    Socket socket{context};
    boost::asio::ip::tcp::resolver resolver{context};
    boost::asio::steady_timer deadline{context};
    std::unique_ptr<Protocol> protocol;
    ConnectionEvents events;

    std::deque<std::string> outbox;
    bool draining = false;
    bool leaving = false;
    std::optional<std::string> failure;

    std::atomic<bool> open = false;
    std::atomic<bool> closeRequested = false;
    std::thread thread;
};
