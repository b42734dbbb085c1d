/*
 * Runs one TCP connection as coroutines and handlers on a private thread, so state such as outbox,
 * leaving and failure needs no lock. Live connects, reads until the peer or an error ends it, and
 * finishes in End, which raises either failed or closed. Send and Close themselves touch only the
 * two atomic flags and post the rest to the context. Closing and failing both work by making
 * Live's pending operation end, through TakeLeave or Abort.
 */
#include "engine/os/net/SocketConnection.h"

#include "engine/base/Log.h"
#include "engine/base/events/PendingWork.h"

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/connect.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/redirect_error.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/asio/write.hpp>

namespace asio = boost::asio;
using asio::use_awaitable;
using asio::ip::tcp;

namespace {

constexpr std::chrono::seconds kConnectTime{20};
constexpr std::chrono::milliseconds kLeavingTime{250};

/// A listener that throws must not take the connection down.
template <class Listener, class... Arguments>
void Raise(const Listener& listener, const Arguments&... arguments) {
    if (listener)
        Guarded([&] { listener(arguments...); });
}

class PlainTcp final : public SocketConnection::Protocol {
public:
    PlainTcp(tcp::socket& stream, size_t bufferSize) : socket(stream), buffer(bufferSize) {}

    asio::awaitable<void> Greet() override { co_return; }

    asio::awaitable<std::optional<std::string_view>> Read() override {
        boost::system::error_code error;
        // TCP keeps no message boundaries: each call yields whatever has arrived, up to the
        // buffer's size.
        const size_t size = co_await socket.async_read_some(asio::buffer(buffer), redirect_error(use_awaitable, error));
        if (error == asio::error::eof)
            co_return std::nullopt;
        if (error)
            throw boost::system::system_error(error);
        co_return std::string_view(buffer.data(), size);
    }

    asio::awaitable<void> Write(std::string_view bytes) override {
        co_await async_write(socket, asio::buffer(bytes), use_awaitable);
    }

    asio::awaitable<void> TakeLeave() override { co_return socket.shutdown(tcp::socket::shutdown_both); }

    int CloseCode() const override { return 0; }

private:
    tcp::socket& socket;
    std::vector<char> buffer;
};

} // namespace

SocketConnection::SocketConnection(std::string host, uint16_t port, ConnectionEvents listeners,
                                   ProtocolFactory makeProtocol)
    : events(std::move(listeners)) {
    co_spawn(context, Live(std::move(host), port, std::move(makeProtocol)), asio::detached);
    // The PendingWork is held until the connection opens or the context runs out of work, which is
    // how a failed attempt ends.
    thread = std::thread([this, connecting = std::make_unique<PendingWork>()]() mutable {
        while (!open && context.run_one()) {
        }
        connecting.reset();
        context.run();
    });
}

SocketConnection::~SocketConnection() {
    // join returns once the context has no work left, so Close must come first to end a Live that
    // waits in Read.
    Close();
    thread.join();
}

void SocketConnection::Send(std::string bytes) {
    // Bytes sent before the connection opens or after Close are dropped silently.
    if (!IsOpen())
        return;
    post(context, [this, message = std::move(bytes)]() mutable {
        outbox.push_back(std::move(message));
        StartDraining();
    });
}

void SocketConnection::Close() {
    if (closeRequested.exchange(true))
        return;
    post(context, [this] {
        // Set before StartDraining, so that a Drain, new or already running, ends with TakeLeave
        // once the outbox is empty. The deadline bounds this: after 250 ms the socket is closed
        // even if bytes are still waiting.
        leaving = true;
        if (!open)
            return Abort("closed");
        AbortAfter(kLeavingTime, "closed");
        StartDraining();
    });
}

asio::awaitable<void> SocketConnection::Live(std::string host, uint16_t port, ProtocolFactory makeProtocol) {
    try {
        protocol = makeProtocol(socket);
        co_await Connect(std::move(host), port);
        open = true;
        Raise(events.opened);
        // The view points into the protocol's buffer, so a listener must copy what it wants to
        // keep.
        while (const std::optional<std::string_view> bytes = co_await protocol->Read())
            Raise(events.received, *bytes);
    } catch (const boost::system::system_error& error) {
        Abort(error.code().message().c_str());
    } catch (const std::exception& error) {
        Abort(error.what());
    }
    End();
}

asio::awaitable<void> SocketConnection::Connect(std::string host, uint16_t port) {
    // One deadline spans the look-up, the connect and Greet; it is cancelled only after all three.
    AbortAfter(kConnectTime, "the server does not answer");
    const auto addresses =
        co_await resolver.async_resolve(host, std::to_string(port), tcp::resolver::numeric_service, use_awaitable);
    // Abort may have closed the socket meanwhile, but async_connect would open it again.
    if (failure) // A look-up that has begun cannot be cancelled.
        throw std::runtime_error(*failure);
    co_await async_connect(socket, addresses, use_awaitable);
    socket.set_option(tcp::no_delay(true));
    co_await protocol->Greet();
    deadline.cancel();
}

void SocketConnection::StartDraining() {
    if (open && !std::exchange(draining, true))
        co_spawn(context, Drain(), asio::detached);
}

asio::awaitable<void> SocketConnection::Drain() {
    try {
        // The message stays in the outbox while it is written, because Write only views it.
        // Appending to a deque leaves references to its elements intact.
        for (; !outbox.empty(); outbox.pop_front())
            co_await protocol->Write(outbox.front());
        // Nothing suspends between finding the outbox empty and clearing draining, so a message
        // posted later starts a new Drain. After TakeLeave draining stays true, and nothing more
        // is written.
        if (leaving)
            co_await protocol->TakeLeave();
        else
            draining = false;
    } catch (const boost::system::system_error& error) {
        Abort(error.code().message().c_str());
    }
}

void SocketConnection::AbortAfter(std::chrono::milliseconds delay, const char* reason) {
    deadline.expires_after(delay);
    deadline.async_wait([this, reason](boost::system::error_code cancelled) {
        if (!cancelled)
            Abort(reason);
    });
}

void SocketConnection::Abort(const char* reason) {
    // The first reason wins. When the connect deadline closes the socket, the pending operation
    // throws, and Live's own Abort leaves the time-out text in place.
    if (!failure)
        failure = reason;
    resolver.cancel();
    boost::system::error_code ignored;
    socket.close(ignored);
}

void SocketConnection::End() {
    // Worked out before the Abort below, which fills in failure if it is empty. A failure while
    // leaving counts as an ordinary close.
    const bool broke = failure && !leaving;
    open = false;
    deadline.cancel();
    Abort("closed");
    if (broke)
        Raise(events.failed, *failure);
    else
        Raise(events.closed, protocol ? protocol->CloseCode() : 0);
}

std::unique_ptr<Connection> Connection::OpenTcp(std::string host, uint16_t port, ConnectionEvents events,
                                                size_t receiveBufferSize) {
    return std::make_unique<SocketConnection>(std::move(host), port, std::move(events), [=](tcp::socket& socket) {
        return std::make_unique<PlainTcp>(socket, receiveBufferSize);
    });
}

// Blocks the caller during the look-up. An unknown name gives an empty list, and the service "0"
// is a filler, as only the addresses are kept.
std::vector<std::string> ResolveHost(const std::string& host) {
    asio::io_context context;
    boost::system::error_code unknown;
    std::vector<std::string> addresses;
    // The resolver reads an empty name as this machine. Without flags it also answers when the network is down.
    if (!host.empty())
        for (const auto& entry : tcp::resolver(context).resolve(host, "0", tcp::resolver::flags{}, unknown))
            addresses.push_back(entry.endpoint().address().to_string());
    return addresses;
}
