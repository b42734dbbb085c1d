/*
 * Stages the festival window on its exchange, raffle and dice tabs, with the player partway
 * through each. OpenOn() fills the player's coins and event records, opens the window and then
 * chooses the tab; the views build on the window it returns. The data has to be in place before
 * the window opens, and the frames stepped around the choice let the window and the tab's board
 * come up.
 */
#include "economy/shop/UIBuyQuantity.h"
#include "flow/startup/StartupServices.h"
#include "flow/state/GameData.h"
#include "gallery/Gallery.h"
#include "protocol/Enums.h"
#include "protocol/state/contents/EventData.h"
#include "protocol/state/player/UserData.h"
#include "quests/events/InterEvent.h"
#include "quests/events/UIDiceBoard.h"
#include "quests/events/UIExchangeBoard.h"
#include "support/Frames.h"
#include "tables/TableManager.h"

namespace {

using namespace Zelqor::Enum;
using namespace Zelqor::Struct;

// Ids under which EventOf() looks up the raffle and the dice event.
constexpr int32_t kRaffle = 2;
constexpr int32_t kDice = 3;
constexpr int32_t kCandyStones = 20002;

// Gives the first event with that id, or null if the player has none. Callers test for null and
// then leave that board as it is.
Shared<_EventGacha> EventOf(int32_t eventID) {
    for (const auto& event : GameData::Inst()->UserData()->EventData->Event)
        if (event->nEventID == eventID)
            return event;
    return nullptr;
}

/// A festival under way: coins of each board, 13 slots drawn, the marker on the seventh cell after two laps with
/// the first lap's reward claimed.
Ref<InterEvent> OpenOn(std::string_view tab) {
    StartupServices::instance()->SetServices({.defaults = {{.store = Market::PlayStore}}});
    const auto& player = GameData::Inst()->UserData();
    player->llPoint.TrySet(EVENT_COIN_1, 260);
    player->llPoint.TrySet(EVENT_COIN_2_GACHA, 1450);
    player->llPoint.TrySet(EVENT_COIN_3_DICE, 12);
    if (const auto raffle = EventOf(kRaffle)) {
        // Both of the rarest prize, and some of the others.
        const int32_t prizes[] = {201, 201, 202, 203, 204, 204, 205, 205, 206, 206, 207, 207, 207};
        std::vector<Shared<_EventGacha_RewardData>> drawn;
        int32_t slot = 0;
        // Pairs each prize with a slot three further on, so the 13 draws are scattered over slots
        // 0, 3, 6 and so on up to 36 instead of filling the first rows.
        for (const int32_t prize : prizes) {
            drawn.push_back(
                MakeShared<_EventGacha_RewardData>(_EventGacha_RewardData{.nID = slot, .nEventItemID = prize}));
            slot += 3;
        }
        raffle->EventGacha = drawn;
    }
    if (const auto dice = EventOf(kDice)) {
        dice->nDiceIndex = 307;
        dice->nDiceLap = 2;
        // Replaces the whole list, so that this one reward is the only claimed one, whatever the
        // sample player had.
        dice->EventReward = {MakeShared<_EventReward>(_EventReward{.nEventRewardID = 351, .nComplete = 1})};
    }
    const Ref<InterEvent> window = UGUIManager::Open<InterEvent>();
    // The tab's toggle is looked up by name in the next line, so the window gets a frame first.
    StepFrames();
    Gallery::Choose(window->Object(), tab);
    StepFrames(2);
    return window;
}

} // namespace

GALLERY_OPENS(InterEvent) {
    OpenOn("tabExchange");
}

GALLERY_VIEW(InterEvent_Raffle) {
    OpenOn("tabRaffle");
}

GALLERY_VIEW(InterEvent_Dice) {
    OpenOn("tabDice");
}

GALLERY_VIEW(InterEvent_DiceAuto) {
    const Ref<InterEvent> window = OpenOn("tabDice");
    // The search doesn't ask for inactive objects, so the dice tab has to be the chosen one by
    // now.
    const Ref<UIDiceBoard> board = window->Object()->GetComponentInChildren<UIDiceBoard>();
    // Auto is switched on before play, so that the game starts in that mode.
    board->OnClickAuto();
    board->OnClickPlay();
    StepFrames(2);
}

GALLERY_VIEW(InterEvent_BuyQuantity) {
    const Ref<InterEvent> window = OpenOn("tabExchange");
    const Ref<UIExchangeBoard> board = window->Object()->GetComponentInChildren<UIExchangeBoard>();
    // Opens the popup straight on one good's shop row, without a tap on the board.
    board->uiBuyQuantity->OnOpen(TableManager::instance().mTableShop.Find(kCandyStones), 0, {});
    StepFrames(2);
}
