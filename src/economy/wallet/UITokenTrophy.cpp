/*
 * Joins the NFT grid to the details panel and loads the wallet's list when the tab opens. The grid
 * reports a choice, which fills or clears the panel; requestItems spares a second load until the
 * page is disabled.
 */
#include "economy/wallet/UITokenTrophy.h"

#include "economy/wallet/InterCoinExchange.h"
#include "economy/wallet/UIInventoryTokenTrophy.h"
#include "economy/wallet/UIItemInfoTokenTrophy.h"
#include "economy/wallet/WalletDeepLinkMng.h"
#include "ui/badges/BadgeManager.h"

DEFINE_TYPE(UITokenTrophy);

void UITokenTrophy::OnCreate() {
    uiInventoryTokenTrophy->onClickSlot = [self = Ref(this)](const WalletDeepLinkMng::NftList& list, int32_t index) {
        if (!self)
            return;
        // The grid sends -1 when it has nothing to choose, which empties the panel.
        if (index < 0 || index >= list.Count())
            self->uiItemInfoTokenTrophy->Clear();
        else
            self->uiItemInfoTokenTrophy->SetNFTItem(list[index]);
    };
}

void UITokenTrophy::OnOpen() {
    Object()->SetActive(true);
    if (requestItems) {
        Refresh(true);
        return;
    }
    if (const Ref<WalletDeepLinkMng> wallet = WalletDeepLinkMng::instance())
        wallet->GetNFTItems(Bind(this, &UITokenTrophy::OnItemsLoaded));
}

void UITokenTrophy::OnItemsLoaded() {
    // Set once the answer is in, so opening the tab again before that asks again.
    requestItems = true;
    Refresh(true);
    BadgeManager::InstanceCheck(InterCoinExchange::kBadgeNftItems);
}

void UITokenTrophy::Refresh(bool selectFirst) {
    uiInventoryTokenTrophy->Refresh(selectFirst);
}

void UITokenTrophy::OnDisable() {
    requestItems = false;
}
