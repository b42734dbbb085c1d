/*
 * Speaks WebSocket over the socket of a SocketConnection, in plain form for ws and through TLS for
 * wss. OpenWebSocket parses the address at once, but MakeWebSocket builds the protocol later, on
 * the connection's thread, where a throw becomes a failed event. After that the connection calls
 * Greet once, then Read in a loop, with Write and TakeLeave from its draining coroutine.
 */
#include "engine/os/net/SocketConnection.h"
#include "engine/os/net/Url.h"

#include <boost/asio/redirect_error.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <boost/beast/websocket/stream.hpp>

namespace {

namespace asio = boost::asio;
namespace websocket = boost::beast::websocket;
using asio::use_awaitable;
using Socket = SocketConnection::Socket;
using TlsStream = asio::ssl::stream<Socket&>;

// Stream is Socket& or TlsStream. Either way the socket is only referred to; it belongs to the
// SocketConnection, which declares it before the protocol and so destroys it afterwards.
template <class Stream>
class WebSocket : public SocketConnection::Protocol {
public:
    template <class... StreamArguments>
    explicit WebSocket(Url address, StreamArguments&... arguments) : url(std::move(address)), stream(arguments...) {
        stream.binary(true);
        // Each Write goes out as a single frame.
        stream.auto_fragment(false);
        stream.set_option(websocket::stream_base::decorator(
            [](websocket::request_type& request) { request.set(boost::beast::http::field::user_agent, ""); }));
    }

    asio::awaitable<void> Greet() override {
        // The upgrade request travels inside TLS, so that handshake comes first. Secure accepts
        // only a TlsStream, hence the compile-time test.
        if constexpr (std::is_same_v<Stream, TlsStream>)
            co_await Secure(stream.next_layer());
        // Url keeps IPv6 hosts without brackets, but the Host header needs them: "::1" with port
        // 443 becomes "[::1]:443".
        const std::string host = url.host.find(':') == url.host.npos ? url.host : "[" + url.host + "]";
        const std::string authority = host + ":" + std::to_string(url.port);
        co_await stream.async_handshake(authority, url.target, use_awaitable);
    }

    asio::awaitable<std::optional<std::string_view>> Read() override {
        // Text messages are skipped. async_read appends to the buffer, so it is cleared before
        // each one, which also ends the life of the view returned last time.
        do {
            message.clear();
            boost::system::error_code error;
            co_await stream.async_read(message, redirect_error(use_awaitable, error));
            if (error == websocket::error::closed)
                co_return std::nullopt;
            if (error)
                throw boost::system::system_error(error);
        } while (!stream.got_binary());
        co_return std::string_view(static_cast<const char*>(message.data().data()), message.size());
    }

    asio::awaitable<void> Write(std::string_view bytes) override {
        co_await stream.async_write(asio::buffer(bytes), use_awaitable);
    }

    asio::awaitable<void> TakeLeave() override {
        // Sends a close frame and waits for the peer's. If none comes, the connection's leaving
        // deadline closes the socket.
        co_await stream.async_close(websocket::close_code::normal, use_awaitable);
    }

    int CloseCode() const override {
        // Without a close frame from the peer there is no reason to report, and the result is
        // no_status, 1005. The plus turns the enumerator into an integer.
        return stream.reason() ? stream.reason().code : +websocket::close_code::no_status;
    }

private:
    // NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters): the stream is a member.
    asio::awaitable<void> Secure(TlsStream& tls) {
        // The checks must be set before the handshake, which applies them: the certificate chain
        // has to verify and the certificate has to match url.host. The server name is sent along
        // so that a server with several names can choose its certificate.
        tls.set_verify_mode(asio::ssl::verify_peer);
        tls.set_verify_callback(asio::ssl::host_name_verification(url.host));
        SSL_set_tlsext_host_name(tls.native_handle(), url.host.c_str());
        co_await tls.async_handshake(TlsStream::client, use_awaitable);
    }

    Url url;
    websocket::stream<Stream, /*deflateSupported=*/false> stream;
    boost::beast::flat_buffer message;
};

std::unique_ptr<SocketConnection::Protocol> MakeWebSocket(const Url& url, Socket& socket) {
    if (!url.IsWebSocket())
        throw std::invalid_argument("not a WebSocket address");
    if (url.scheme == "ws")
        return std::make_unique<WebSocket<Socket&>>(url, socket);
    // The stream keeps what it needs of the context alive.
    asio::ssl::context trust(asio::ssl::context::tls_client);
    // Trusts the authorities found in OpenSSL's default locations.
    trust.set_default_verify_paths();
    return std::make_unique<WebSocket<TlsStream>>(url, socket, trust);
}

} // namespace

std::unique_ptr<Connection> Connection::OpenWebSocket(const std::string& url, ConnectionEvents events) {
    // A malformed address becomes an empty Url, whose scheme makes MakeWebSocket throw before any
    // look-up. The caller still gets a Connection and learns of the error through the failed
    // event.
    const Url address = Url::Parse(url).value_or(Url{});
    return std::make_unique<SocketConnection>(address.host, address.port, std::move(events),
                                              [address](Socket& socket) { return MakeWebSocket(address, socket); });
}
