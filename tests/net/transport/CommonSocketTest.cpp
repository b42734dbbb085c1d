/*
 * Drives a client socket over real local connections, against either the sandbox server or a peer
 * that writes prepared frames. The socket reads and parses on its own, queues what it has parsed,
 * and hands packets and connection events to the test when Update is called. The fixture records
 * those events by name and counts heartbeats. A test that needs a full queue therefore waits
 * without calling Update, while the others pump it until their condition holds.
 */
#include "net/transport/CommonSocket.h"

#include "net/PacketManager.h"
#include "protocol/packets/ConnectionPackets.h"
#include "support/Eventually.h"
#include "support/ExpectLog.h"
#include "support/Frames.h"
#include "support/LocalServer.h"
#include "support/ScriptedPeer.h"

#include <gmock/gmock.h>

#include <mutex>

using namespace Network;
using namespace Zelqor::Packet;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

namespace {

constexpr std::string_view kHeartbeat = R"({"nID":4,"nReturnCode":1})";

struct Socket : testing::Test {
    void Open(const std::string& url) {
        socket = MakeShared<CommonSocket>(url, packets);
        packets.Open(socket);
        socket->Open(Noting("open"), Noting("close"), Noting("error"));
    }
    Callback<> Noting(const char* event) {
        return [this, event] { events.emplace_back(event); };
    }
    // Update runs before the condition on each try, so queued packets and events are delivered on
    // the test's own thread.
    bool PumpUntil(const auto& condition) {
        return Eventually([&] {
            socket->Update();
            return condition();
        });
    }
    // Update is deliberately not called here: it would drain the queue whose length is awaited.
    bool AwaitQueued(int count) {
        return Eventually([&] { return socket->ToString() == Format("Receive Queue Size : {0}", count); });
    }
    // The handler's sleep makes each heartbeat cost a known time, which a test on the virtual
    // clock can count exactly.
    void CountHeartbeats(double secondsEach = 0) {
        packets.AddEvent<_PACKET_RESPONSE_HEARTBEAT>([this, secondsEach](const auto&) {
            Time::Sleep(secondsEach);
            return ++heartbeats;
        });
    }

    ProtocolProcessor codec;
    std::vector<std::string> events;
    int heartbeats = 0;
    PacketManager packets;
    Shared<CommonSocket> socket;
};

TEST_F(Socket, LogsInOverEitherTransport) {
    const LocalServer server;
    const LocalServer::Account account = server.CreatePlayer("new", "Wanderer");
    const std::string tcp = Format("net.tcp://localhost:{0}/", server.GamePort());
    // The upper-case scheme checks that the transport is chosen without regard to case.
    for (const std::string& url : {tcp, "WS" + server.WebSocketUrl().substr(2)}) {
        SCOPED_TRACE(url);
        events.clear();
        Open(url);
        EXPECT_EQ(socket->Mode(), url == tcp ? CommonSocket::ModeSocket::TCP : CommonSocket::ModeSocket::WebSocket);
        ASSERT_TRUE(PumpUntil([&] { return !events.empty(); }));

        std::string nickname;
        const ReplyListener<_PACKET_RESPONSE_LOGIN> listener = [&](const _PACKET_RESPONSE_LOGIN& reply) {
            nickname = reply.UserData->szNickName;
            return reply.nReturnCode;
        };
        packets.SendRequest(listener, _PACKET_REQUEST_LOGIN{.dwPlayerID = account.playerId, .szOTP = account.otp});
        ASSERT_TRUE(PumpUntil([&] { return !nickname.empty(); }));
        EXPECT_EQ(nickname, "Wanderer");

        socket->Close();
        EXPECT_FALSE(socket->IsConnected());
        // A packet sent after Close must vanish quietly: the server's list of requests at the end
        // holds two logins and no logout.
        packets.Send(MakeShared<_PACKET_REQUEST_LOGOUT>());
        ASSERT_TRUE(PumpUntil([&] { return events.size() == 2; }));
        EXPECT_THAT(events, ElementsAre("open", "close"));
        EXPECT_FALSE(PendingWork::Any());
    }
    EXPECT_THAT(server.Requests(), ElementsAre("LOGIN", "LOGIN"));
}

TEST_F(Socket, AnAddressThatLeadsNowhereIsAnError) {
    Open("no address");
    // A malformed address is reported from within Open, before any Update. A refused connection,
    // as in the loop below, is awaited by pumping.
    EXPECT_THAT(events, ElementsAre("error"));
    for (const char* scheme : {"net.tcp", "ws"}) {
        events.clear();
        Open(Format("{0}://127.0.0.1:{1}/", scheme, ScriptedPeer::ClosedPort()));
        ASSERT_TRUE(PumpUntil([&] { return !events.empty(); }));
        EXPECT_THAT(events, ElementsAre("error"));
    }
}

TEST_F(Socket, UnusablePayloadsAreDroppedAndTheRestArrives) {
    ExpectLog notJson("not JSON"), misfit("_PACKET_RESPONSE_HEARTBEAT");
    // What a record that does not fit holds may be anything the server knows of the player.
    constexpr std::string_view kMisfit = R"({"nID":4,"nReturnCode":"one","szOTP":"otp-of-the-player"})";
    std::mutex logged;
    std::string log;
    const Log::Listener listener = [&](LogLevel, std::string_view line) {
        const std::scoped_lock lock(logged);
        log += line;
    };
    Log::AddListener(listener);
    std::string stream;
    // The fourth id is 2^32 + 4, which would pass for a heartbeat if it were cut to 32 bits. The
    // last payload has the heartbeat's id but text where a number belongs.
    const std::string_view payloads[] = {"<html>", "[4]", R"({"nID":11005})", R"({"nID":4294967300})", kMisfit};
    for (const std::string_view payload : payloads)
        stream += codec.Frame(payload);
    stream += codec.Frame(kHeartbeat);
    const ScriptedPeer peer([&](const ScriptedPeer::Client& client) { client.Write(stream); });

    std::vector<bool> readable;
    // This handler sees the misfit too, as a record that converts to false, while the typed
    // heartbeat handler is called for the good one alone.
    packets.AddImmediatelyEvent(_PACKET_RESPONSE_HEARTBEAT::kId, [&](const AnyRecord& record) {
        readable.push_back(static_cast<bool>(record));
        return 0;
    });
    CountHeartbeats();
    Open(peer.Address("net.tcp"));
    ASSERT_TRUE(PumpUntil([&] { return events.size() == 2; }));
    EXPECT_EQ(heartbeats, 1);
    EXPECT_THAT(readable, ElementsAre(false, true));
    Log::RemoveListener(listener);
    EXPECT_THAT(log, HasSubstr(Format("packet 4 of {0} bytes does not fit", kMisfit.size())));
    // The log may name the field and the size of the payload, but must not quote its contents.
    EXPECT_THAT(log, HasSubstr("nReturnCode: expected an integer"));
    EXPECT_THAT(log, Not(HasSubstr("otp-of-the-player")));
}

TEST_F(Socket, ABurstIsSpreadOverStepsAndEventsDoNotWaitForIt) {
    UseVirtualTime();
    const std::string frame = codec.Frame(kHeartbeat);
    const ScriptedPeer peer([&](const ScriptedPeer::Client& client) {
        for (int i = 0; i < 100; ++i)
            client.Write(frame);
    });
    CountHeartbeats(0.01);
    Open(peer.Address("net.tcp"));
    ASSERT_TRUE(AwaitQueued(100));
    socket->Update();
    // Four handlers of 0.01 s use up 0.04 s of virtual time; the other 96 packets stay queued for
    // later steps.
    EXPECT_EQ(heartbeats, 4);
    EXPECT_THAT(events, testing::Contains("open"));
}

TEST_F(Socket, AFloodPausesReadingUntilTheMainThreadCatchesUp) {
    constexpr int kMegabytes = 12;
    const std::string frame = codec.Frame(R"({"nID":4,"padding":")" + std::string(1 << 20, '.') + "\"}");
    const ScriptedPeer peer([&](const ScriptedPeer::Client& client) {
        for (int i = 0; i < kMegabytes; ++i)
            client.Write(frame);
    });
    // Atomic because the count rises while the test is not calling Update, so the handler runs on
    // another thread.
    std::atomic<int> parsed = 0;
    packets.AddImmediatelyEvent(_PACKET_RESPONSE_HEARTBEAT::kId, [&](const AnyRecord&) { return ++parsed; });
    CountHeartbeats();
    Open(peer.Address("net.tcp"));
    ASSERT_TRUE(Eventually([&] { return parsed >= 5; }));
    // Four packets of just over 1 MiB fill the queue, and the fifth is parsed but held back.
    // Reading resumes once Update makes room, so all twelve arrive in the end.
    EXPECT_EQ(socket->ToString(), "Receive Queue Size : 4");
    EXPECT_TRUE(PumpUntil([&] { return heartbeats == kMegabytes; }));
}

} // namespace
