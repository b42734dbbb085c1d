#include "hostile/HostileFixture.h"
#include "net/PacketTable.h"
#include "net/SocketMng.h"
#include "protocol/packets/ConnectionPackets.h"
#include "support/ExpectLog.h"
#include "support/Frames.h"

// Every record that the client can receive, sent in many hostile forms while a battle runs.

namespace {

using namespace Zelqor::Packet;
using Hostile::Kind;
using Hostile::Mutation;
using Network::SocketMng;

using HostileServerTest = HostileTest;

/// One of `kParts` cases, each of which takes its share of the rounds or forms, so that the cases run side by side.
class HostileServerParts : public HostileTest, public testing::WithParamInterface<size_t> {
public:
    static constexpr size_t kParts = 3;

    std::pair<size_t, size_t> Share(size_t count) const {
        return {count * GetParam() / kParts, count * (GetParam() + 1) / kParts};
    }
};

std::string PartName(const testing::TestParamInfo<size_t>& info) {
    return std::to_string(info.param);
}

TEST_P(HostileServerParts, EveryRecordInHostileFormsLeavesTheBattleGoingOn) {
    Begin();
    // Whatever the client handles logs its doubts; only an exception is a fault.
    const ExpectLog doubts("", ExpectLog::Optional);

    std::mt19937_64 random(static_cast<uint64_t>(seed));
    std::vector<std::pair<int32_t, std::vector<Mutation>>> schedule;
    size_t rounds = 0;
    for (const int32_t id : Network::IncomingPacketIds()) {
        // The close push ends the session by design, whatever it says; it has a case of its own.
        if (id == _PACKET_BROADCAST_CLOSE::kId)
            continue;
        schedule.emplace_back(id, MutationsOf(id, random));
        rounds = std::max(rounds, schedule.back().second.size());
    }

    const auto [first, end] = Share(rounds);
    for (size_t round = first; round < end; ++round) {
        // Replies come late, so that the one-shot listeners of what the client asks are waiting when a round arrives.
        DelayReplies();
        // Another window each round, so that what it asks is out and what it shows is drawn from hostile data.
        OpenWindow(round, 1);
        for (const auto& [id, mutations] : schedule) {
            if (round >= mutations.size())
                continue;
            const AnyRecord blank = Network::MakeIncomingPacket(id);
            SetCurrent(Format("round {0}, {1} {2}: {3}", round, id, blank.Type()->Name(), mutations[round].what));
            Inject(Compose(id, mutations[round]));
            StepFrames();
        }
        StepSeconds(0.2);
    }
    SetCurrent("after the last packet");
    server.ClearIntercepts();

    PrintWarnings();
    std::printf("hostile.packets %d\n", sent);
    // A record that found no connection to arrive on proved nothing.
    EXPECT_EQ(unsent, 0);

    ExpectTheBattleGoesOn();
}

TEST_P(HostileServerParts, AHostilePlayerRecordAtTheLogInLeavesTheBattleGoingOn) {
    Begin();
    const ExpectLog doubts("", ExpectLog::Optional);
    std::mt19937_64 random(static_cast<uint64_t>(seed));
    // Each reconnection logs in again; the server's own answer comes too late, and finds no listener. A refusal, or a
    // success without a record, ends the session by design, so the code and the record's presence are left alone.
    std::vector<Mutation> mutations = MutationsOf(_PACKET_RESPONSE_LOGIN::kId, random);
    const auto [first, end] = Share(mutations.size());
    for (size_t index = first; index < end; ++index) {
        Mutation& mutation = mutations[index];
        mutation.plan = [plan = mutation.plan](const Hostile::Site& site) -> std::optional<Kind> {
            const std::optional<Kind> kind = plan(site);
            if (site.path == "nReturnCode" || (site.path == "UserData" && kind != Kind::Empty))
                return std::nullopt;
            return kind;
        };
        const int logins = server.Count("LOGIN");
        server.Delay("LOGIN", 1);
        server.Disconnect();
        ASSERT_TRUE(AwaitRequest("LOGIN", logins, 30)) << mutation.what;
        SetCurrent("log-in reply " + mutation.what);
        Inject(Compose(_PACKET_RESPONSE_LOGIN::kId, mutation));
        StepSeconds(play);
        // The windows show the record that was installed.
        OpenWindow(3 * index, 3);
    }
    SetCurrent("after the last packet");
    server.ClearIntercepts();
    const int logins = server.Count("LOGIN");
    server.Disconnect();
    ASSERT_TRUE(AwaitRequest("LOGIN", logins, 30));
    ExpectTheBattleGoesOn();
}

INSTANTIATE_TEST_SUITE_P(Hostile, HostileServerParts, testing::Range<size_t>(0, HostileServerParts::kParts), PartName);

TEST_F(HostileServerTest, TheClosePushInHostileFormsEndsTheSession) {
    Begin();
    const ExpectLog doubts("", ExpectLog::Optional);
    std::mt19937_64 random(static_cast<uint64_t>(seed));
    for (const Mutation& mutation : MutationsOf(_PACKET_BROADCAST_CLOSE::kId, random)) {
        SetCurrent(mutation.what);
        Inject(Compose(_PACKET_BROADCAST_CLOSE::kId, mutation));
        StepSeconds(0.5);
    }
    EXPECT_EQ(SocketMng::Inst()->behaviorState(), SocketMng::BehaviorState::Logout);
}

} // namespace
