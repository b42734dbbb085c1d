/*
 * Lists the special offers through a shop view and shows when they end. The window hangs two
 * callbacks on the view: one receives the product whose end date is shown, the other the product
 * whose details are opened. UpdateTable does the whole redraw and serves both the opening and the
 * wallet's callback. Both callbacks test their reference to the window before they use it.
 */
#include "economy/passes/InterSpecialShop.h"

#include "economy/passes/StoreChoices.h"
#include "economy/shop/InterShop.h"
#include "economy/shop/UIShopPackageDetail.h"
#include "economy/shop/UIShopView2.h"
#include "economy/wallet/WalletDeepLinkMng.h"
#include "engine/widgets/controls/DropDown.h"
#include "engine/widgets/graphics/Text.h"
#include "flow/state/GameData.h"
#include "tables/Localize.h"
#include "tables/rows/items/ShopRows.h"
#include "ui/Controls.h"

DEFINE_TYPE(InterSpecialShop);

using namespace Controls;

void InterSpecialShop::OnCreate() {
    SetActive(btnProbabilityInfo, GameData::ShowProbabilityInfo());
    uiShopView->onDetail = [self = Ref(this)](const Shared<_TABLE_SHOP>& tbl) {
        if (self)
            self->OpenPackageDetail(tbl);
    };
}

void InterSpecialShop::OnOpen() {
    InterBase::OnOpen();
    UpdateTable();
    StoreChoices::Show(dropdownStore);
    // The list is already drawn by now, so the wallet only brings a second redraw; without a
    // wallet the first one stands.
    if (const Ref<WalletDeepLinkMng> wallet = WalletDeepLinkMng::instance())
        wallet->InitPurchaseCoin(Bind(this, &InterSpecialShop::UpdateTable));
}

void InterSpecialShop::OnClose() {
    InterBase::OnClose();
    BadgeManager::InstanceCheck("InterSpecialShop.BadgeSpecialShop");
    UGUIManager::RemoveUI<InterSpecialShop>();
}

void InterSpecialShop::UpdateTable() {
    // Hidden first because ShowEndDate can only turn the date on: a list that reports no valid end
    // date would otherwise keep the previous one.
    SetActive(goDate, false);
    Controls::SetText(textDate, "");
    // Both handlers are set ahead of the three calls below, so a product reported during those
    // calls finds its handler.
    uiShopView->onTable = [self = Ref(this)](const Shared<_TABLE_SHOP>& tbl) {
        if (self)
            self->ShowEndDate(tbl);
    };
    uiShopView->onDetail = [self = Ref(this)](const Shared<_TABLE_SHOP>& tbl) {
        if (self)
            self->OpenPackageDetail(tbl);
    };
    uiShopView->SetTable();
    uiShopView->LineupShopGroup();
    uiShopView->ReloadData(true, true);
}

void InterSpecialShop::ShowEndDate(const Shared<_TABLE_SHOP>& tbl) {
    if (!tbl)
        return;
    // An end period of 20240315 gives the pair 3 and 15; one that is no date leaves the label
    // hidden.
    const auto date = EndDate(tbl->dwEndperiod);
    if (!date)
        return;
    Controls::SetText(textDate, Localize("IG_string_szText_245", date->first, date->second));
    SetActive(goDate, true);
}

void InterSpecialShop::OpenPackageDetail(const Shared<_TABLE_SHOP>& tbl) {
    UIShopPackageDetail::OpenUnder(*this, uiShopPackageDetail, tbl);
}

void InterSpecialShop::OnStoreChanged(int32_t index) {
    // The drop-down counts from 0 and testStore from 1, so the third entry, index 2, is stored as
    // 3.
    InterShop::testStore = index + 1;
    uiShopView->SetTable();
    uiShopView->LineupShopGroup();
    uiShopView->ReloadData(true, true);
    UpdateTable();
}

void InterSpecialShop::OnProbabilityInfo() {
    GameData::OpenProbabilityInformation();
}
