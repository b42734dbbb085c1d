/*
 * Lists the buff products on sale in the current store today, as cells in a scrolling strip.
 * Opening collects the product IDs once into a static list; each rebuild filters them, makes the
 * cells and orders them by object name. Store changes and the wallet's callback run the same
 * rebuild, so it starts by clearing the strip.
 */
#include "economy/passes/InterBuffList.h"

#include "core/GameUtils.h"
#include "economy/passes/StoreChoices.h"
#include "economy/shop/InterShop.h"
#include "economy/shop/ShopItem.h"
#include "economy/shop/UIRefund.h"
#include "economy/wallet/WalletDeepLinkMng.h"
#include "engine/widgets/controls/DropDown.h"
#include "engine/widgets/controls/ScrollView.h"
#include "engine/widgets/graphics/Text.h"
#include "flow/startup/StartupServices.h"
#include "flow/state/GameData.h"
#include "tables/TableHelper.h"
#include "tables/TableManager.h"
#include "tables/rows/items/ShopRows.h"
#include "ui/Controls.h"
#include "ui/hints/InterWhy.h"

DEFINE_TYPE(InterBuffList);

using namespace Controls;

namespace {

constexpr int32_t kInBuffList = 1;

bool HasText(const Ref<Text>& text) {
    return text && !text->GetText().empty();
}

} // namespace

void InterBuffList::OnOpen() {
    baseShopItem->Object()->SetActive(false);
    // An engaged but empty list counts as collected, so the table is walked once per run even when
    // no product matches.
    if (!listBuffShopID) {
        listBuffShopID.emplace();
        for (const Shared<_TABLE_SHOP>& tbl : TableManager::instance().mTableShop.Values())
            if (tbl && tbl->dwList == kInBuffList)
                listBuffShopID->push_back(tbl->dwID);
    }
    InterBase::OnOpen();
    UpdateTable();
    StoreChoices::Show(dropdownStore);
    if (const Ref<WalletDeepLinkMng> wallet = WalletDeepLinkMng::instance())
        wallet->InitPurchaseCoin(Bind(this, &InterBuffList::UpdateTable));
}

void InterBuffList::UpdateTable() {
    const Ref<SceneObject> content = scrollRect->Content()->Object();
    GameUtils::DestroyActiveChild(content);
    scrollRect->SetHorizontalNormalizedPosition(0);
    const StartupServices::Service* service = StartupServices::Current();
    const int32_t today = GameData::Inst()->GetToday();
    std::vector<Ref<ShopItem>> cells;
    for (const uint32_t shopID : listBuffShopID.value_or(std::vector<uint32_t>{})) {
        const Shared<_TABLE_SHOP> tbl = TableManager::instance().mTableShop.TryGetValue(shopID);
        if (!tbl || !InterShop::ConditionShopItem(service, tbl, today))
            continue;
        const Ref<ShopItem> cell = Instantiate(baseShopItem, content);
        cell->Object()->SetActive(true);
        cell->SetTable(tbl);
        SetActive(cell->TextRemain(), HasText(cell->TextRemain()));
        // The object name doubles as the sort key used below, where it is compared as text.
        cell->Object()->SetName(TableHelper::GetShopSortName(tbl, false));
        cell->onBuyShopResponse = [self = Ref(this), cell = Ref(cell)](int32_t /*shopID*/) {
            if (self && cell)
                self->OnBought(cell);
        };
        cells.push_back(cell);
    }
    std::ranges::sort(cells, {}, [](const Ref<ShopItem>& cell) { return cell->Object()->Name(); });
    // Moving each cell to the end in sorted order leaves the siblings sorted: made as B, A, C,
    // they end as A, B, C.
    for (const Ref<ShopItem>& cell : cells)
        cell->Object()->SetAsLastSibling();
    SetActive(textNoContent, cells.empty());
}

void InterBuffList::OnBought(const Ref<ShopItem>& cell) {
    const Ref<Text>& remain = cell->TextRemain();
    // The purchase may have changed the label's text, so its visibility is decided again.
    SetActive(remain, HasText(remain));
    if (remain)
        InterWhy::Show(remain->Object());
}

void InterBuffList::OnRefund() {
    // A failed load leaves the reference null, so the next call tries again.
    if (!uiRefund)
        uiRefund = LoadUI<UIRefund>(UIRefund::fileName);
    if (uiRefund)
        uiRefund->OpenRefund();
}

void InterBuffList::OnStoreChanged(int32_t index) {
    // The index counts from 0 and testStore from 1: the first entry stores 1.
    InterShop::testStore = index + 1;
    UpdateTable();
}
