/*
 * Ties the auction panel to its views: opening it sends the buy view for the market, and the day's
 * two counters are written from the player data into the views' own texts. CountsReset reaches the
 * panel through UGUIManager, so it does nothing while none is open.
 */
#include "economy/auction/InterExchange.h"

#include "economy/auction/UIExchangeBuy.h"
#include "economy/auction/UIExchangeDiaPopup.h"
#include "economy/auction/UIExchangeRecord.h"
#include "economy/auction/UIExchangeSell.h"
#include "engine/widgets/controls/Toggle.h"
#include "engine/widgets/graphics/Text.h"
#include "flow/state/GameData.h"
#include "protocol/state/player/UserData.h"
#include "tables/Localize.h"
#include "ui/panels/UGUIManager.h"

DEFINE_TYPE(InterExchange);

void InterExchange::OnOpen() {
    InterBase::OnOpen();
    uiExchangeBuy->UpdateList();
}

void InterExchange::UpdateAuctionCount() {
    const auto& player = GameData::Inst()->UserData();
    // A hidden view is passed over; the buy view writes its counter again when listings arrive.
    if (uiExchangeBuy->Object()->ActiveInHierarchy())
        uiExchangeBuy->textDailyLimit->SetText(Localize("IG_Auction_66", player->nAuctionBuyCount));
    if (uiExchangeSell->Object()->ActiveInHierarchy())
        uiExchangeSell->textExchangeCount->SetText(Localize("IG_Auction_67", player->nAuctionSellCount));
}

void InterExchange::CountsReset() {
    if (const Ref<InterExchange> panel = UGUIManager::GetOpened<InterExchange>())
        panel->UpdateAuctionCount();
}

void InterExchange::OnDiaExchange() {
    if (uiExchangeDiaPopup)
        uiExchangeDiaPopup->OnOpen();
}
