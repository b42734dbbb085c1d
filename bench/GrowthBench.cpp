#include "battle/hud/InterInGame.h"
#include "enhance/options/UIItemOptionAuto.h"
#include "flow/state/GameData.h"
#include "growth/blesses/InterBlessOption.h"
#include "net/PacketManager.h"
#include "protocol/Enums.h"
#include "protocol/packets/player/GrowthPackets.h"
#include "protocol/state/player/GrowthData.h"
#include "protocol/state/player/UserData.h"
#include "support/Bench.h"
#include "support/Frames.h"
#include "support/SamplePlayer.h"
#include "ui/popups/InterWait.h"

#include <chrono>
#include <numeric>
#include <stdexcept>

// The blessing option window.

namespace {

constexpr uint32_t kFirstBless = 1110001;
constexpr int kAutomaticChanges = 200;
constexpr int kCompared = 20;
/// Frames that the next request of the series may take at most: the gap between two is 0.4 s.
constexpr int kMostFramesBetween = 600;

/// The first blessing at +20, with two open lines of a low grade from the equipment's option group.
Shared<Zelqor::Struct::_BLESS_DATA> LowBless() {
    auto bless = MakeShared<Zelqor::Struct::_BLESS_DATA>();
    bless->nBlessID = kFirstBless;
    bless->nEnchant = 20;
    bless->nStarGrade = 4;
    bless->nExpansionLevel = 2;
    for (int i = 0; i < 5; ++i) {
        auto line = MakeShared<Zelqor::Struct::_RANDOM_ABILITY>();
        if (i < 2) {
            line->nGroup = 101 + i;
            line->nIndex = 1 + i;
            line->nPoint = 100;
            line->nGrade = Zelqor::Enum::ITEMGRADE_GREEN;
        }
        bless->RandomAbility.Add(line);
    }
    return bless;
}

/// Without a connection no request is awaited, but the window's own flag says that its change went out.
bool ChangeAwaited() {
    return InterBlessOption::sendOptionChange;
}

/// Steps until the series has sent its next change; false if it has stopped.
bool AwaitChange() {
    for (int i = 0; i < kMostFramesBetween && !ChangeAwaited(); ++i)
        StepFrames();
    return ChangeAwaited();
}

} // namespace

// The client's own time for each change of an automatic run that never reaches its target, each answered at once:
// the reply stored and drawn, and the frames until the next change goes out. The last changes of a long run must
// take no longer than its first.
FIGURE("growth.bless_auto_ratio") {
    UseVirtualTime();
    LoadSampleTables();
    const auto player = ReadSamplePlayer("mid-game");
    if (!player->GrowthData)
        player->GrowthData = MakeShared<Zelqor::Struct::_GROWTH_DATA>();
    player->GrowthData->nEmblemIndex = 110048;
    player->GrowthData->Bless.Clear();
    player->GrowthData->Bless.Add(LowBless());
    player->llPoint.TrySet(Zelqor::Enum::OPTION_SMITHING_STONE, 1'000'000'000);
    GameData::Inst()->UpdateUserData(player);
    UGUIManager::LoadManager();
    StepFrames();
    UGUIManager::Open<InterInGame>();
    StepFrames(2);
    const auto window = UGUIManager::Open<InterBlessOption>(kFirstBless);
    InterWait::Show(false);
    StepFrames(2);

    // Any ability at the highest grade, which the replies never give.
    window->OnButtonAuto();
    const Ref<UIItemOptionAuto> settings = window->Object()->GetComponentInChildren<UIItemOptionAuto>();
    settings->OnGradeChanged(6);
    settings->OnButtonAuto();

    std::vector<double> times;
    bool sent = AwaitChange();
    while (sent && std::ssize(times) < kAutomaticChanges) {
        const auto reply = MakeShared<Zelqor::Packet::_PACKET_RESPONSE_GROWTH_BLESS_OPTION_CHANGE>();
        reply->nReturnCode = 1;
        reply->BlessData = LowBless();
        reply->OPTION_SMITHING_STONE = 1'000'000'000 - std::ssize(times);
        const auto start = std::chrono::steady_clock::now();
        Network::Packets().RunEvent(reply->nID, reply);
        sent = AwaitChange();
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    if (std::ssize(times) < kAutomaticChanges)
        throw std::runtime_error(Format("the automatic change stopped after {0} changes", times.size()));
    const double first = std::accumulate(times.begin(), times.begin() + kCompared, 0.0);
    const double last = std::accumulate(times.end() - kCompared, times.end(), 0.0);
    return last / first;
}
