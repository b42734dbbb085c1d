/*
 * Runs TCP and WebSocket connections against a scripted peer on the local machine, while a diary
 * turns the client's events into one text. Comparing that text checks the kind, order and number
 * of the events at once. Events may arrive on another thread, so the tests wait for the text to
 * reach a value; once a connection is destroyed they read it directly, because nothing may follow.
 */
#include "engine/os/net/Connection.h"

#include "engine/base/events/PendingWork.h"
#include "support/Eventually.h"
#include "support/ExpectLog.h"
#include "support/ScriptedPeer.h"

#include <gmock/gmock.h>
#include <openssl/evp.h>
#include <openssl/sha.h>

#include <future>

namespace {

using namespace std::string_literals;
using Client = ScriptedPeer::Client;

/// Writes the events of a connection down as one text.
class Diary {
public:
    // The handlers keep a pointer to this diary, so it must outlive the connection. The tests
    // declare it first, which destroys it last.
    ConnectionEvents Events() {
        return {.opened = [this] { Add("<opened>"); },
                .received = [this](std::string_view bytes) { Add(bytes); },
                .closed = [this](int code) { Add("<closed " + std::to_string(code) + ">"); },
                .failed = [this](const std::string&) { Add("<failed>"); }};
    }

    std::string Text() {
        const std::scoped_lock lock(mutex);
        return text;
    }

    // Waits for the exact text and, on failure, shows how far the diary had come.
    testing::AssertionResult Reaches(const std::string& expected) {
        return testing::AssertionResult(Eventually([&] { return Text() == expected; })) << Text();
    }

private:
    void Add(std::string_view entry) {
        const std::scoped_lock lock(mutex);
        text += entry;
    }

    std::mutex mutex;
    std::string text;
};

// Answers the opening handshake: the client's key, joined with the fixed text of the WebSocket
// standard, is hashed with SHA-1 and returned in Base64. Without the right proof the client would
// refuse the connection. The rest of the request is read as well, so that the next read starts at
// the first frame.
void AcceptWebSocket(const Client& client) {
    client.ReadThrough("Sec-WebSocket-Key: ");
    const std::string key = client.Read(24) + "258EAFA5-E914-47DA-95CA-C5AB0DC85B11";
    client.ReadHttpHead();
    unsigned char digest[SHA_DIGEST_LENGTH];
    // The 20 bytes of the digest become 28 characters and a closing zero, which fits and lets the
    // buffer be read as a C string.
    unsigned char proof[32] = {};
    SHA1(reinterpret_cast<const unsigned char*>(key.data()), key.size(), digest);
    EVP_EncodeBlock(proof, digest, sizeof digest);
    client.Write("HTTP/1.1 101 Switching\r\nUpgrade: websocket\r\nConnection: upgrade\r\nSec-WebSocket-Accept: "s +
                 reinterpret_cast<const char*>(proof) + "\r\n\r\n");
}

/// Sends a short frame of the client's back, without its mask.
void EchoFrame(const Client& client) {
    std::string head = client.Read(2);
    // Clients must mask their frames and servers must not, so the mask bit is cleared. What
    // remains of the byte is the payload length itself, as long as it is at most 125.
    head.at(1) &= 0x7F;
    const std::string mask = client.Read(4);
    std::string payload = client.Read(head[1]);
    for (size_t i = 0; i < payload.size(); ++i)
        payload[i] ^= mask[i % 4];
    client.Write(head + payload);
}

TEST(Connection, TcpDeliversInOrderAndReportsThePeersClose) {
    // The peer waits for ten bytes, so both sends have to arrive before it answers and hangs up.
    const ScriptedPeer echo([](const Client& client) { client.Write(client.Read(10)); });
    Diary diary;
    const auto connection = Connection::OpenTcp("localhost", echo.Port(), diary.Events(), 4);
    ASSERT_TRUE(diary.Reaches("<opened>"));
    EXPECT_TRUE(connection->IsOpen());
    connection->Send("01234");
    connection->Send("56789");
    EXPECT_TRUE(diary.Reaches("<opened>0123456789<closed 0>"));
    EXPECT_FALSE(connection->IsOpen());
    EXPECT_FALSE(PendingWork::Any());
}

TEST(Connection, ItsOwnCloseSendsWhatIsQueuedAndIsReportedOnce) {
    std::promise<std::string> heard;
    const ScriptedPeer server([&](const Client& client) { heard.set_value(client.ReadToEnd()); });
    Diary diary;
    auto connection = Connection::OpenTcp("127.0.0.1", server.Port(), diary.Events());
    ASSERT_TRUE(diary.Reaches("<opened>"));
    connection->Send("bye");
    connection->Close();
    EXPECT_FALSE(connection->IsOpen());
    // Text sent after the close is dropped: the server hears nothing but "bye".
    connection->Send("too late");
    connection.reset();
    EXPECT_EQ(diary.Text(), "<opened><closed 0>");
    EXPECT_EQ(heard.get_future().get(), "bye");
}

TEST(Connection, ClosingAtAnyMomentEndsWithOneClose) {
    const ScriptedPeer server([](const Client& client) { client.ReadToEnd(); });
    // The delays grow from 0 to 990 microseconds, to hit the connection at different stages. Odd
    // rounds use TCP; even ones use a WebSocket whose handshake this server never answers.
    for (int delay = 0; delay < 100; ++delay) {
        Diary diary;
        auto connection = delay % 2 ? Connection::OpenTcp("127.0.0.1", server.Port(), diary.Events())
                                    : Connection::OpenWebSocket(server.Address("ws"), diary.Events());
        std::this_thread::sleep_for(std::chrono::microseconds(delay * 10));
        connection.reset();
        EXPECT_THAT(diary.Text(), testing::MatchesRegex("(<opened>)?<closed [0-9]+>"));
    }
}

TEST(Connection, WhatCannotBeOpenedFails) {
    const ScriptedPeer noUpgrade([](const Client& client) { client.Write("HTTP/1.1 200 OK\r\n\r\n"); });
    Diary refused;
    const auto tcp = Connection::OpenTcp("127.0.0.1", ScriptedPeer::ClosedPort(), refused.Events());
    EXPECT_TRUE(refused.Reaches("<failed>"));
    // The peer answers 200 where an upgrade needs 101, speaks no TLS for wss, and the last text is
    // no address at all.
    for (const std::string& url : {noUpgrade.Address("ws"), noUpgrade.Address("wss"), "nonsense"s}) {
        Diary diary;
        const auto connection = Connection::OpenWebSocket(url, diary.Events());
        EXPECT_TRUE(diary.Reaches("<failed>")) << url;
    }
    EXPECT_THAT(ResolveHost("127.0.0.1"), testing::ElementsAre("127.0.0.1"));
    EXPECT_THAT(ResolveHost(""), testing::IsEmpty());
}

TEST(Connection, WebSocketCarriesBinaryMessagesOnlyAndSurvivesAThrowingListener) {
    const ScriptedPeer server([](const Client& client) {
        AcceptWebSocket(client);
        // A text message, which must leave no trace in the diary.
        client.Write("\x81\x04text");
        // One binary message in two frames: an unfinished "wh" and a final continuation "ole", to
        // be delivered once as "whole".
        client.Write("\x02\x02wh\x80\x03ole");
        EchoFrame(client);
        // The second echo returns the client's close frame, which completes the closing handshake
        // with code 1000.
        EchoFrame(client);
    });
    const ExpectLog expected("listener broke");
    Diary diary;
    ConnectionEvents events = diary.Events();
    // The capture copies the diary's handler before the assignment replaces it. The new one notes
    // the message first and then throws, so the later [ping] proves that the connection lived on.
    events.received = [note = events.received](std::string_view message) {
        note("[" + std::string(message) + "]");
        throw std::runtime_error("listener broke");
    };
    const auto connection = Connection::OpenWebSocket(server.Address("WS"), events);
    ASSERT_TRUE(diary.Reaches("<opened>[whole]"));
    connection->Send("ping");
    ASSERT_TRUE(diary.Reaches("<opened>[whole][ping]"));
    connection->Close();
    EXPECT_TRUE(diary.Reaches("<opened>[whole][ping]<closed 1000>"));
}

} // namespace
