#include "economy/summon/InterSummon.h"
#include "economy/summon/SummonCost.h"
#include "economy/summon/UISummonResult.h"
#include "economy/summon/UISummonType.h"
#include "engine/input/Input.h"
#include "engine/render/Display.h"
#include "engine/time/Loop.h"
#include "engine/widgets/layout/UIRect.h"
#include "flow/state/GameData.h"
#include "protocol/Enums.h"
#include "protocol/packets/RewardItem.h"
#include "protocol/packets/player/SummonPackets.h"
#include "protocol/state/player/UserData.h"
#include "support/Bench.h"
#include "support/Frames.h"
#include "support/Replies.h"
#include "support/Screens.h"
#include "tables/TableManager.h"
#include "tables/rows/items/ItemRows.h"

#include <stdexcept>

namespace {

constexpr int kReopenings = 5;
constexpr int32_t kWeapons = 1;
constexpr int32_t kMostAtOnce = 600;

void ShowHud() {
    ShowRichPlayerOverHud();
    Display::Capture();
}

/// The reply to 600 weapon summons, one reward each, as the server sends it: the items' grades are the client's to
/// find.
Shared<Zelqor::Packet::_PACKET_RESPONSE_SUMMON_OPEN> SixHundredWeapons() {
    const auto reply = Replies::Answered<Zelqor::Packet::_PACKET_RESPONSE_SUMMON_OPEN>();
    for (int32_t i = 0; i < kMostAtOnce; ++i) {
        auto reward = MakeShared<Zelqor::Packet::_REWARD_ITEM>();
        reward->nItemID = 10001 + i % 24;
        reward->nCount = 1;
        reply->RewardItem.Add(reward);
    }
    const auto& player = GameData::Inst()->UserData();
    reply->llPoint = player->llPoint;
    reply->nSummonExp = player->nSummonExp;
    reply->SummonADReward = player->SummonADReward;
    reply->nMaxRuby = player->nMaxRuby;
    reply->nGainRuby = player->nGainRuby;
    return reply;
}

void Inject(InputEvent::Type type, Vec2 at) {
    Input::Inject({.type = type, .position = at});
}

Vec2 CentreOf(std::string_view name) {
    return UGUIManager::Inst()->Object()->FindDescendant(name)->GetComponent<UIRect>()->WorldRect().Center();
}

} // namespace

// From the release of a tap on the HUD's summon button. The store is made anew at each opening, so every opening
// counts.
FIGURE("summon.open_ms") {
    ShowHud();
    const Vec2 button = CentreOf("buttonSummon");
    double worst = 0;
    for (int i = 0; i < kReopenings; ++i) {
        Inject(InputEvent::Type::PointerDown, button);
        StepFrames();
        worst = std::max(worst, MillisecondsToFrame([button] { Inject(InputEvent::Type::PointerUp, button); }));
        const Ref<InterSummon> store = UGUIManager::GetOpened<InterSummon>();
        if (!store || !store->Object()->FindDescendant(FormatValue(kWeapons)))
            throw std::runtime_error("the tap opened no store with its cards");
        store->OnClose();
        StepFrames(2);
    }
    return worst;
}

// A press of the 600 button sends its request; from the reply's arrival to its laid-out slots, which the display
// step lays out on the frame after the reply, with the reply's handling and the reward order on the way. The first
// reply makes the slots; the second, which reuses them, is measured.
FIGURE("summon.reply_ms") {
    ShowHud();
    GameData::Inst()->UserData()->llPoint.TrySet(Zelqor::Enum::DIAMOND, 100'000'000);
    const Ref<InterSummon> store = UGUIManager::Open<InterSummon>();
    StepFrames(2);
    const Ref<UISummonResult> panel = store->uiSummonResult;
    const auto card = store->Object()->FindDescendant(FormatValue(kWeapons))->GetComponent<UISummonType>();
    panel->SetuiSummonType(card);
    panel->OnOpen();
    const Ref<SummonCost> most = panel->summonCosts.back();
    double second = 0;
    for (int i = 0; i < 2; ++i) {
        panel->OnButtonSummon(most);
        StepFrames(2);
        second = MillisecondsToFrame([] {
            Replies::Deliver(SixHundredWeapons());
            Loop::Step();
        });
        if (panel->items.size() != static_cast<size_t>(kMostAtOnce))
            throw std::runtime_error("the reply laid out no slots for its summons");
        StepSeconds(4);
    }
    return second;
}
