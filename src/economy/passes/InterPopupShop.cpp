/*
 * Offers newly unlocked packages in a paged popup. A check hands its finds to OnOpen a second
 * later, which appends those not yet listed; the paging buttons and the wallet's callback redraw
 * the current page from list and index. Closing resets both, so pages gather only while the popup
 * stays open.
 */
#include "economy/passes/InterPopupShop.h"

#include "core/CoroutineAgent.h"
#include "economy/shop/InterShop.h"
#include "economy/shop/ShopItem.h"
#include "economy/wallet/WalletDeepLinkMng.h"
#include "engine/widgets/graphics/Text.h"
#include "tables/Localize.h"
#include "tables/TableHelper.h"
#include "tables/TableManager.h"
#include "tables/rows/items/ShopRows.h"
#include "ui/Controls.h"
#include "ui/badges/BadgeManager.h"
#include "ui/hints/InterWhy.h"

DEFINE_TYPE(InterPopupShop);

using namespace Controls;

// FindNewGoods marks what it returns as already offered, so its result has to reach the popup;
// asking again would not bring the same products back.
void InterPopupShop::CheckAndShow() {
    std::vector<uint32_t> found = FindNewGoods();
    if (found.empty())
        return;
    CoroutineAgent::DelaySecondsRoutine(
        [found = std::move(found)] {
            if (const Ref<InterPopupShop> popup = UGUIManager::GetUI<InterPopupShop>())
                popup->OnOpen(found);
            if (const Ref<InterShop> shop = UGUIManager::GetOpened<InterShop>())
                shop->UpdateData(true, false);
        },
        1);
}

void InterPopupShop::ResetLimitGoods() {
    listLimitGoods.clear();
    CheckAndShow();
}

void InterPopupShop::OnOpen(const std::vector<uint32_t>& ids) {
    // Read before the base opens the window, so that it tells a first opening from an addition to
    // an open popup.
    const bool wasOpen = IsOpened();
    InterBase::OnOpen();
    bool added = false;
    for (const uint32_t id : ids)
        if (std::ranges::find(list, id) == list.end()) {
            list.push_back(id);
            added = true;
        }
    UpdateShopItem();
    if (wasOpen && added && textPage)
        InterWhy::Show(textPage->Object());
    if (const Ref<WalletDeepLinkMng> wallet = WalletDeepLinkMng::instance())
        wallet->InitPurchaseCoin(Bind(this, &InterPopupShop::UpdateShopItem));
}

void InterPopupShop::UpdateShopItem() {
    shopItem->Clear();
    Controls::SetText(textTitle, "");
    Controls::SetText(textPosition, "");
    Controls::SetText(textPage, "");
    SetActive(preBtn, index > 0);
    // Adding 1 on the left avoids list.size() - 1, which would wrap to a huge number for an empty
    // list.
    SetActive(nextBtn, static_cast<size_t>(index) + 1 < list.size());
    if (index < 0 || static_cast<size_t>(index) >= list.size())
        return;
    Controls::SetText(textPage, Format("{0}/{1}", index + 1, list.size()));
    const Shared<_TABLE_SHOP> tbl = TableManager::instance().mTableShop.TryGetValue(list[index]);
    if (!tbl)
        return;
    shopItem->SetTable(tbl);
    const std::vector<std::string_view> path = TabPath(*tbl);
    // With fewer than two entries there is no tab to name, so the title and position stay blank
    // while the product is still shown.
    if (path.size() < 2)
        return;
    std::string where;
    for (size_t i = 0; i < path.size(); ++i)
        where += (i == 0 ? "" : " > ") + TableHelper::GetLocalization(path[i]);
    Controls::SetText(textPosition, Localize("UI_PopupShop_where", where));
    Controls::SetText(textTitle, TableHelper::GetLocalization(path[1]));
}

void InterPopupShop::OnPre() {
    index = std::max(index - 1, 0);
    UpdateShopItem();
}

void InterPopupShop::OnNext() {
    // In a list of 3, index 2 stays at min(3, 2) = 2; an empty list gives a limit of max(-1, 0) =
    // 0.
    index = std::min(index + 1, std::max(static_cast<int32_t>(list.size()) - 1, 0));
    UpdateShopItem();
}

void InterPopupShop::OnClose() {
    InterBase::OnClose();
    index = 0;
    list.clear();
    BadgeManager::InstanceCheck("InterSpecialShop.BadgeSpecialShop");
}
