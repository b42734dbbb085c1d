#include "battle/hud/InterInGame.h"
#include "economy/summon/InterSummon.h"
#include "economy/summon/UISummonResult.h"
#include "economy/summon/UISummonType.h"
#include "engine/render/Display.h"
#include "engine/time/Loop.h"
#include "engine/widgets/Canvas.h"
#include "flow/state/GameData.h"
#include "protocol/packets/RewardItem.h"
#include "protocol/state/player/UserData.h"
#include "support/Bench.h"
#include "support/Frames.h"
#include "support/SamplePlayer.h"
#include "tables/TableManager.h"
#include "tables/rows/items/ItemRows.h"
#include "ui/popups/InterWait.h"

#include <chrono>

namespace {

constexpr int kReopenings = 5;
constexpr int32_t kWeapons = 1;
constexpr int32_t kMostAtOnce = 600;

void ShowHud() {
    UseVirtualTime();
    LoadSampleTables();
    GameData::Inst()->UpdateUserData(ReadSamplePlayer("rich"));
    UGUIManager::LoadManager();
    StepFrames();
    UGUIManager::Open<InterInGame>();
    InterWait::Show(false);
    StepFrames(2);
    Display::Capture();
}

/// From the call up to the end of the frame that has laid it out and prepared its drawing.
double Milliseconds(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    Loop::Step();
    UGUIManager::Inst()->GetCanvas()->Painted();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// What 600 weapon summons give, one reward each, as the request stores them.
UISummonResult::Rewards SixHundredWeapons() {
    auto rewards = UISummonResult::Rewards::Make();
    for (int32_t i = 0; i < kMostAtOnce; ++i) {
        auto reward = MakeShared<Zelqor::Packet::_REWARD_ITEM>();
        reward->nItemID = 10001 + i % 24;
        reward->nCount = 1;
        if (const auto row = TableManager::instance().mTableItem.Find(reward->nItemID))
            reward->gradeMain = static_cast<Zelqor::Enum::eITEMGRADE>(row->dwGradeMain);
        rewards.Add(reward);
    }
    return rewards;
}

} // namespace

// The store is made anew at each opening, so every opening counts.
FIGURE("summon.open_ms") {
    ShowHud();
    double worst = 0;
    for (int i = 0; i < kReopenings; ++i) {
        worst = std::max(worst, Milliseconds([] { UGUIManager::Open<InterSummon>(); }));
        UGUIManager::GetUI<InterSummon>()->OnClose();
        StepFrames(2);
    }
    return worst;
}

FIGURE("summon.reply_ms") {
    ShowHud();
    const Ref<InterSummon> store = UGUIManager::Open<InterSummon>();
    StepFrames(2);
    const Ref<UISummonResult> panel = store->uiSummonResult;
    const auto card = store->Object()->FindDescendant(FormatValue(kWeapons))->GetComponent<UISummonType>();
    panel->SetuiSummonType(card);
    panel->OnOpen();
    const auto show = [&panel] {
        panel->ClearCaches();
        panel->items.clear();
        panel->ShowRewards(0, 0, SixHundredWeapons());
    };
    Milliseconds(show);
    StepFrames(2);
    double best = Milliseconds(show);
    for (int i = 0; i < kReopenings; ++i)
        best = std::min(best, Milliseconds(show));
    return best;
}
