#pragma once

#include "battle/stage/StageManager.h"
#include "flow/state/GameData.h"
#include "hostile/HostileRecords.h"
#include "net/transport/ProtocolProcessor.h"
#include "support/OnlineTest.h"

#include <map>
#include <mutex>
#include <random>
#include <set>

// A server that keeps to the format and to nothing else: the client in an online battle, and ways to hand it records
// in hostile forms through the live connection's receive path. The client must neither fail nor log an exception,
// and must go on playing afterwards.
//
// ZELQOR_HOSTILE_SEED picks other mutations, and ZELQOR_HOSTILE_MIXES (4 by default) sets how many random mixtures
// each record gets on top of the fixed ones. ZELQOR_HOSTILE_PLAY (2) is the seconds of battle after each hostile
// log-in, and ZELQOR_HOSTILE_PLAYER the preset of the player (by default the test's own). ZELQOR_HOSTILE_DUMP=ID
// prints each document of that id as it is sent. ZELQOR_HOSTILE_ASKING=TEXT|TEXT keeps only the feature requests
// whose description holds one of the texts, ZELQOR_HOSTILE_ROAM is the seconds of the roam in each window (30), and
// ZELQOR_HOSTILE_MOVES=1 prints the roam's moves.

namespace Hostile {

int EnvNumber(const char* name, int fallback);

/// One hostile form of one record.
struct Mutation {
    std::string what;
    Plan plan;
};

/// For each kind: every place that it fits at once, and three single places; then random mixtures.
std::vector<Mutation> MutationsOf(int32_t id, const TypeInfo& type, std::mt19937_64& random, int mixes,
                                  const Samples& samples, uint64_t seed);

/// What an ordinary server would send.
Mutation Ordinary();

} // namespace Hostile

class HostileTest : public OnlineTest {
protected:
    HostileTest();
    ~HostileTest() override;

    /// Logs in with the preset, unless ZELQOR_HOSTILE_PLAYER names another, and waits for the battle.
    void Begin(std::string_view preset = "mid-game");

    std::string Compose(int32_t id, const Hostile::Mutation& mutation) const;
    std::vector<Hostile::Mutation> MutationsOf(int32_t id, std::mt19937_64& random) const;

    /// The connection is up, and a won zone leads to the next one with the server.
    void ExpectTheBattleGoesOn();
    bool Reach(StageManager::State state, double seconds = 60);
    /// Steps until the server has had more requests of that name than `before`. Each look is a round trip to the
    /// server, so it looks only every `kServerLookPause` game seconds.
    bool AwaitRequest(std::string_view request, int before, double seconds);
    static constexpr double kServerLookPause = 0.1;
    /// Hangs up, and waits until the client has logged in again and the battle runs.
    void LogInAgain();
    /// Leaves whatever covers the battle as a player would, and clears the popups that the replies left.
    void BackToBattle();

    /// Through the codec into the connection's queue, as if it had come off the wire.
    void Inject(const std::string& payload);

    void SetCurrent(std::string what);
    std::string Current();

    /// The registered windows that have a class.
    static const std::vector<std::string_view>& Windows();
    /// Opens `count` of the windows that have a class, beginning at the `first`, in turn.
    void OpenWindow(size_t first, size_t count);
    /// Holds back the answers to every game request that the client has made so far.
    void DelayReplies();
    /// Taps the first match of a script's target that can be tapped, once it shows, and again if something came over it
    /// during the tap; false if none is tapped in time, and then `obstacle` says what kept it from the tap.
    bool Tap(std::string_view target, double seconds = 5);
    /// While it is set and holds, a tap that something came over is not tried again: what it was for has gone out.
    Delegate<bool()> tapsDone;
    /// Prints the warnings heard, by how often.
    void PrintWarnings();

    const Ref<StageManager>& stage = StageManager::Inst;
    const Ref<GameData> game = GameData::Inst();
    const int seed = Hostile::EnvNumber("ZELQOR_HOSTILE_SEED", 11);
    const int mixes = Hostile::EnvNumber("ZELQOR_HOSTILE_MIXES", 4);
    const int play = Hostile::EnvNumber("ZELQOR_HOSTILE_PLAY", 2);
    Hostile::Samples samples;
    int sent = 0;
    int unsent = 0;
    /// Why the last tap that failed reached nothing, such as "is covered by Root/Wait".
    std::string obstacle;

private:
    /// From any thread.
    void Heard(LogLevel level, std::string_view message);
    uint64_t Seed(int32_t id) const;

    Network::ProtocolProcessor codec;
    const int dump = Hostile::EnvNumber("ZELQOR_HOSTILE_DUMP", 0);
    std::mutex heardMutex;
    std::string current = "before the first packet";
    std::set<std::string> delayed;
    std::map<std::string, int> warnings;
};
