#include "battle/stage/StageManager.h"
#include "engine/resources/SceneLoader.h"
#include "flow/state/GameData.h"
#include "hostile/HostileRecords.h"
#include "net/PacketManager.h"
#include "net/PacketTable.h"
#include "net/SocketMng.h"
#include "net/transport/CommonSocket.h"
#include "net/transport/ProtocolProcessor.h"
#include "protocol/packets/ConnectionPackets.h"
#include "protocol/state/player/UserData.h"
#include "support/ExpectLog.h"
#include "support/Frames.h"
#include "support/OnlineTest.h"
#include "support/SamplePlayer.h"
#include "tables/rows/world/ZoneRows.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/panels/UGUIManager.h"
#include "ui/popups/MessageBox.h"

#include <gmock/gmock.h>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/common_interface_defs.h>
#define HOSTILE_SANITIZED 1
#endif
#endif

#include <cstdlib>
#include <map>
#include <mutex>
#include <random>
#include <set>

// A server that keeps to the format and to nothing else. Every record that the client can receive is sent in many
// hostile forms through the live connection's receive path while a battle runs; the client must neither fail nor
// log an exception, and must go on playing afterwards.
//
// ZELQOR_HOSTILE_SEED picks other mutations, and ZELQOR_HOSTILE_MIXES (4 by default) sets how many random mixtures
// each record gets on top of the fixed ones. ZELQOR_HOSTILE_PLAY (2) is the seconds of battle after each hostile
// log-in, and ZELQOR_HOSTILE_PLAYER the preset of the player ("mid-game"). ZELQOR_HOSTILE_DUMP=ID prints each
// document of that id as it is sent.

namespace {

using namespace Zelqor::Packet;
using Hostile::Kind;
using Network::SocketMng;
using Result = StageManager::BattleResultType;

int EnvNumber(const char* name, int fallback) {
    const char* text = std::getenv(name);
    return text && *text ? std::atoi(text) : fallback;
}

/// One hostile form of one record.
struct Mutation {
    std::string what;
    Hostile::Plan plan;
};

/// For each kind: every place that it fits at once, and three single places; then random mixtures.
std::vector<Mutation> MutationsOf(int32_t id, const TypeInfo& type, std::mt19937_64& random, int mixes,
                                  const Hostile::Samples& samples, uint64_t seed) {
    const std::vector<Hostile::Site> sites = Hostile::Sites(id, type, &samples, seed);
    const auto fits = [](const Hostile::Site& site, Kind kind) { return (site.fits >> static_cast<int>(kind)) & 1; };
    std::vector<Mutation> mutations;
    for (const Kind kind : Hostile::kKinds) {
        std::vector<int32_t> candidates;
        for (const Hostile::Site& site : sites)
            if (fits(site, kind))
                candidates.push_back(site.number);
        if (candidates.empty())
            continue;
        mutations.push_back({Format("all {0}", Hostile::Name(kind)), [kind](const Hostile::Site&) { return kind; }});
        std::ranges::shuffle(candidates, random);
        for (size_t i = 0; i < std::min<size_t>(3, candidates.size()); ++i) {
            const int32_t chosen = candidates[i];
            mutations.push_back(
                {Format("{0} {1}", sites[chosen].path, Hostile::Name(kind)), [chosen, kind](const Hostile::Site& site) {
                     return site.number == chosen ? std::optional(kind) : std::nullopt;
                 }});
        }
    }
    // A null number drops the record whole, so "all null" stops at the parser. These put a null only in place of a
    // record, list or text, and leave the numbers whole: once for the members, once for the elements of the lists.
    for (const bool elements : {false, true})
        mutations.push_back({elements ? "every element null" : "every member null",
                             [fits, elements](const Hostile::Site& site) -> std::optional<Kind> {
                                 if (site.path.ends_with(']') != elements || !fits(site, Kind::Null) ||
                                     !fits(site, Kind::Empty))
                                     return std::nullopt;
                                 return Kind::Null;
                             }});
    for (int i = 0; i < mixes; ++i) {
        const uint64_t seed = random();
        mutations.push_back({Format("mixture {0}", seed), [seed](const Hostile::Site& site) -> std::optional<Kind> {
                                 std::mt19937_64 draw(seed ^ (static_cast<uint64_t>(site.number) * 0x9E3779B97F4A7C15));
                                 if (draw() % 6 != 0)
                                     return std::nullopt;
                                 // A null number drops the record whole, which the single mutations try already.
                                 std::vector<Kind> fitting;
                                 for (const Kind kind : Hostile::kKinds)
                                     if ((site.fits >> static_cast<int>(kind)) & 1 &&
                                         (kind != Kind::Null || (site.fits >> static_cast<int>(Kind::Empty)) & 1))
                                         fitting.push_back(kind);
                                 if (fitting.empty())
                                     return std::nullopt;
                                 return fitting[draw() % fitting.size()];
                             }});
    }
    return mutations;
}

/// What was sent last, for a report that ends the process.
std::string lastSent;

class HostileServerTest : public OnlineTest {
protected:
    HostileServerTest() {
        Log::AddListener(Bind(this, &HostileServerTest::Heard));
#ifdef HOSTILE_SANITIZED
        __sanitizer_set_death_callback([] { std::fprintf(stderr, "Last sent: %s\n", lastSent.c_str()); });
#endif
    }
    ~HostileServerTest() override { Log::RemoveListener(Bind(this, &HostileServerTest::Heard)); }

    void Begin() {
        LoadSampleTables();
        const char* preset = std::getenv("ZELQOR_HOSTILE_PLAYER");
        EnterGame(preset && *preset ? preset : "mid-game");
        if (!game->ServerGroup())
            game->SetServerGroup(MakeShared<GameData::SERVERGROUP>(1, "Tester"));
        UGUIManager::LoadManager();
        MessageBox::Inst()->LoadResource();
        SceneLoader::Load("Stage");
        StepFrames();
        ASSERT_TRUE(Reach(StageManager::State::Battle));
        samples.Learn(Zelqor::Struct::_USER_DATA::StaticType(), game->UserData().Get());
    }

    std::string Compose(int32_t id, const Mutation& mutation) const {
        const AnyRecord blank = Network::MakeIncomingPacket(id);
        return Hostile::Compose(id, *blank.Type(), mutation.plan, &samples, Seed(id));
    }

    std::vector<Mutation> MutationsOf(int32_t id, std::mt19937_64& random) const {
        const AnyRecord blank = Network::MakeIncomingPacket(id);
        return ::MutationsOf(id, *blank.Type(), random, mixes, samples, Seed(id));
    }

    /// The connection is up, and a won zone leads to the next one with the server.
    void ExpectTheBattleGoesOn() {
        const auto playing = [] {
            const Ref<SocketMng> connection = SocketMng::Inst();
            return connection->behaviorState() == SocketMng::BehaviorState::GameProcess && connection->Socket() &&
                   connection->Socket()->IsConnected();
        };
        ASSERT_TRUE(StepUntil(playing, 120));
        ASSERT_TRUE(Reach(StageManager::State::Battle, 120));
        const int ends = server.Count("ZONE_END");
        const int starts = server.Count("ZONE_START");
        StepFrames(2);
        stage->BattleEnd(Result::Success);
        ASSERT_TRUE(StepUntil([&] { return !stage->IsBattle(); }));
        EXPECT_TRUE(Reach(StageManager::State::Battle, 120));
        const std::vector<std::string> requests = server.Requests();
        const std::string recent =
            Strings::Join(std::span(requests).subspan(requests.size() - std::min<size_t>(requests.size(), 12)), " ");
        EXPECT_GT(server.Count("ZONE_END"), ends) << recent;
        EXPECT_GT(server.Count("ZONE_START"), starts) << recent;
    }

    uint64_t Seed(int32_t id) const { return static_cast<uint64_t>(seed) * 1'000'003 + static_cast<uint64_t>(id); }

    bool Reach(StageManager::State state, double seconds = 60) {
        return StepUntil([&] { return stage && stage->currentState() == state; }, seconds);
    }

    /// Through the codec into the connection's queue, as if it had come off the wire.
    void Inject(const std::string& payload) {
        if (dump && payload.starts_with(Format("{{\"nID\":{0},", dump)))
            std::printf("%s\n%s\n", current.c_str(), payload.c_str());
        const Shared<Network::CommonSocket>& socket = SocketMng::Inst()->Socket();
        if (!socket) {
            ++unsent;
            return;
        }
        const std::string frame = codec.Frame(payload);
        if (frame.empty())
            socket->ReceivePacket(payload);
        else
            codec.Parse(*socket, frame);
        ++sent;
    }

    /// From any thread.
    void Heard(LogLevel level, std::string_view message) {
        const std::scoped_lock lock(heardMutex);
        if (level == LogLevel::Exception || level == LogLevel::Assert)
            ADD_FAILURE() << "seed " << seed << ", " << current << ": " << message;
        else if (level != LogLevel::Info)
            ++warnings[std::string(message.substr(0, 100))];
    }

    void SetCurrent(std::string what) {
        const std::scoped_lock lock(heardMutex);
        current = std::move(what);
        lastSent = Format("seed {0}, {1}", seed, current);
    }

    /// Opens `count` of the windows that have a class, beginning at the `first`, in turn.
    void OpenWindow(size_t first, size_t count) {
        static const std::vector<std::string_view> windows = [] {
            std::vector<std::string_view> found;
            for (const RegisteredPanel& panel : RegisteredPanels())
                if (TypeInfo::Find(panel.type))
                    found.push_back(panel.type);
            return found;
        }();
        for (size_t i = first; i < first + count && !windows.empty(); ++i) {
            const std::string_view window = windows[i % windows.size()];
            SetCurrent(Format("{0}, then opening {1}", Current().substr(0, Current().find(", then")), window));
            UGUIManager::Open(window);
            StepFrames();
        }
    }

    std::string Current() {
        const std::scoped_lock lock(heardMutex);
        return current;
    }

    /// Holds back the answers to every game request that the client has made so far.
    void DelayReplies() {
        for (const std::string& request : server.Requests())
            if (request == Strings::ToUpper(request) && delayed.insert(request).second)
                server.Delay(request, 0.5, LocalServer::kAlways);
    }

    const Ref<StageManager>& stage = StageManager::Inst;
    const Ref<GameData> game = GameData::Inst();
    Network::ProtocolProcessor codec;
    const int seed = EnvNumber("ZELQOR_HOSTILE_SEED", 11);
    const int mixes = EnvNumber("ZELQOR_HOSTILE_MIXES", 4);
    const int dump = EnvNumber("ZELQOR_HOSTILE_DUMP", 0);
    const int play = EnvNumber("ZELQOR_HOSTILE_PLAY", 2);
    std::mutex heardMutex;
    std::string current = "before the first packet";
    std::set<std::string> delayed;
    std::map<std::string, int> warnings;
    Hostile::Samples samples;
    int sent = 0;
    int unsent = 0;
};

TEST_F(HostileServerTest, EveryRecordInHostileFormsLeavesTheBattleGoingOn) {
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

    for (size_t round = 0; round < rounds; ++round) {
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

    {
        const std::scoped_lock lock(heardMutex);
        for (const auto& [message, count] : warnings)
            std::printf("%6d  %s\n", count, message.c_str());
    }
    std::printf("hostile.packets %d\n", sent);
    // A record that found no connection to arrive on proved nothing.
    EXPECT_EQ(unsent, 0);

    ExpectTheBattleGoesOn();
}

TEST_F(HostileServerTest, AHostilePlayerRecordAtTheLogInLeavesTheBattleGoingOn) {
    Begin();
    const ExpectLog doubts("", ExpectLog::Optional);
    std::mt19937_64 random(static_cast<uint64_t>(seed));
    // Each reconnection logs in again; the server's own answer comes too late, and finds no listener. A refusal, or a
    // success without a record, ends the session by design, so the code and the record's presence are left alone.
    for (Mutation mutation : MutationsOf(_PACKET_RESPONSE_LOGIN::kId, random)) {
        mutation.plan = [plan = mutation.plan](const Hostile::Site& site) -> std::optional<Kind> {
            const std::optional<Kind> kind = plan(site);
            if (site.path == "nReturnCode" || (site.path == "UserData" && kind != Kind::Empty))
                return std::nullopt;
            return kind;
        };
        const int logins = server.Count("LOGIN");
        server.Delay("LOGIN", 1);
        server.Disconnect();
        ASSERT_TRUE(StepUntil([&] { return server.Count("LOGIN") > logins; }, 30)) << mutation.what;
        SetCurrent("log-in reply " + mutation.what);
        Inject(Compose(_PACKET_RESPONSE_LOGIN::kId, mutation));
        StepSeconds(play);
        // The windows show the record that was installed.
        OpenWindow(3 * (logins - 1), 3);
    }
    SetCurrent("after the last packet");
    server.ClearIntercepts();
    const int logins = server.Count("LOGIN");
    server.Disconnect();
    ASSERT_TRUE(StepUntil([&] { return server.Count("LOGIN") > logins; }, 30));
    ExpectTheBattleGoesOn();
}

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
