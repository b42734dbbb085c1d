/*
 * Keeps shop products as rows of data and lets a scroller draw them through reused cells. SetTable
 * fills Items and the list of currencies, LineupShopGroup narrows Items to showItems for the
 * chosen group, and ReloadData sorts those and refreshes the scroller, which asks DrawColumn for
 * each position. ToggleTab runs the last two in that order. OnEnable picks a tab by turning its
 * toggle on, and OnDisable turns the toggles off again.
 */
#include "economy/shop/UIShopView2.h"

#include "economy/passes/InterPopupShop.h"
#include "economy/shop/InterShop.h"
#include "economy/shop/ShopItem.h"
#include "engine/render/devgui/DevGui.h"
#include "engine/widgets/controls/Toggle.h"
#include "flow/startup/StartupServices.h"
#include "flow/state/GameData.h"
#include "protocol/enums/ShopEnums.h"
#include "protocol/state/player/UserData.h"
#include "tables/TableHelper.h"
#include "tables/TableManager.h"
#include "ui/Controls.h"
#include "ui/layout/active/StretchActive.h"
#include "ui/lists/StepScroller.h"

DEFINE_TYPE(ShopCellView);
DEFINE_TYPE(UIShopView2);

using namespace Controls;
using namespace Zelqor::Enum;

namespace {

template <class List, class Value>
bool Contains(const List& list, const Value& value) {
    return std::ranges::find(list, value) != std::ranges::end(list);
}

constexpr int32_t kMileagePoint = 9;
constexpr int32_t kNoCounterItem = 100;

int32_t Today() {
    const Ref<GameData> game = GameData::Get();
    return game ? game->GetToday() : 0;
}

// Turns a price into the item that pays for it: an item price names it directly, other types go
// through PointItem. Advertisements, ids below 2, kNoCounterItem and items already listed add
// nothing.
void AddPriceItem(std::vector<int32_t>& items, const _TABLE_SHOP::_Price& price) {
    if (price.dwPriceType == SHOPPRICETYPE_AD)
        return;
    const int32_t item =
        price.dwPriceType == SHOPPRICETYPE_ITEM ? price.dwPriceItemID : TableHelper::PointItem(price.dwPriceType);
    if (item < 2 || item == kNoCounterItem || Contains(items, item))
        return;
    items.push_back(item);
}

bool Bought(const SharedList<int32_t>& nextShopData, uint32_t id) {
    return Contains(nextShopData, static_cast<int32_t>(id));
}

} // namespace

void ShopCellView::OnCreate() {
    StepCellView::OnCreate();
    if (items.empty() || !items[0])
        return;
    const Ref<SceneObject> first = items[0];
    // Clones the first cell until the row holds step cells. With one cell and a step of 4, the
    // copies are named cell1, cell2 and cell3.
    while (static_cast<int32_t>(items.size()) < step) {
        const Ref<SceneObject> copy = first->Instantiate(first->Parent());
        copy->SetName(Format("cell{0}", items.size()));
        items.push_back(copy);
    }
}

void UIShopView2::OnCreate() {
    std::vector<Ref<StepScroller>> lists = scrollers;
    if (stepScroller && !Contains(lists, stepScroller))
        lists.push_back(stepScroller);
    for (const Ref<StepScroller>& list : lists) {
        if (!list)
            continue;
        list->onCount = [self = Ref(this)] { return self ? static_cast<int32_t>(self->showItems.size()) : 0; };
        list->onDrawColumn = Bind(this, &UIShopView2::DrawColumn);
    }
    if (goButton) {
        goButton->SetActive(false);
        if (const auto stretch = goButton->GetComponent<StretchActive>())
            stretch->UpdateActive(false);
    }
}

void UIShopView2::OnEnable() {
    if (Items.empty())
        SetTable();
    // Still empty after loading means no product qualifies; toggleClear is used then, and also
    // when the first product has no group.
    if (Items.empty()) {
        SetActive(goTabs2, false);
        toggleClear->SetIsOn(true);
    } else if (Items[0]->dwShopGroup != 0 && !tabs2.empty()) {
        SetActive(goTabs2, true);
        tabs2[0]->SetIsOn(true);
    } else {
        SetActive(goTabs2, false);
        toggleClear->SetIsOn(true);
    }
    // InterShop holds a single list, so the page enabled last sets it.
    InterShop::priceItems = priceItems;
}

void UIShopView2::OnDisable() {
    // Left off so that the next OnEnable makes a real change from off to on.
    for (const Ref<Toggle>& toggle : tabs2)
        if (toggle)
            toggle->SetIsOn(false);
    if (toggleClear)
        toggleClear->SetIsOn(false);
}

void UIShopView2::SetTable(int32_t /*notuse*/) {
    priceItems.clear();
    // The mileage item comes first and bypasses the filter in AddPriceItem, so it is present even
    // when no product is listed.
    priceItems.push_back(TableHelper::PointItem(kMileagePoint));
    Items.clear();
    // The build's own market, whatever store the drop-down shows.
    const StartupServices::Service* service = StartupServices::Current();
    const int32_t today = Today();
    for (const Shared<_TABLE_SHOP>& row : TableManager::instance().mTableShop.Values()) {
        if (row->dwShopType != shopType || !InterShop::ConditionShopItem(service, row, today))
            continue;
        Items.push_back(row);
        AddPriceItem(priceItems, row->Price.At(0));
        AddPriceItem(priceItems, row->Price.At(1));
    }
    if (onTable)
        onTable(Items.empty() ? nullptr : Items[0]);
}

// Products outside any chain are shown directly. A chain shows the members whose predecessor is in
// NextShopData, or else its top: in a chain 10, 20, 30, no purchase shows 10, and a purchase of 10
// shows 20. The result is unsorted, with the fallback tops at the end.
void UIShopView2::LineupShopGroup() {
    showItems.clear();
    const Ref<GameData> game = GameData::Get();
    const SharedList<int32_t> bought = game && game->UserData() ? game->UserData()->NextShopData : nullptr;
    // Chain tops in the order first met, with the product of the chain shown (0 while none is).
    std::vector<std::pair<Shared<_TABLE_SHOP>, uint32_t>> tops;
    std::unordered_map<const _TABLE_SHOP*, size_t> topIndex;
    for (const Shared<_TABLE_SHOP>& row : Items) {
        // Index 0 takes every group; otherwise the last digit decides, so group 12 is on tab 2.
        if (shopGroupIndex != 0 && row->dwShopGroup % 10 != shopGroupIndex)
            continue;
        if (row->dwhide == 1 && row->GetLimitLock() != _TABLE_SHOP::kUnlocked)
            continue;
        const Shared<_TABLE_SHOP> pre = row->pre();
        if (!pre && !row->next()) {
            showItems.push_back(row);
            continue;
        }
        const Shared<_TABLE_SHOP> top = row->top();
        // The current size of tops is the index the new entry will get, so this insertion and the
        // emplace_back must stay together. tops also keeps the rows alive behind the raw pointer
        // keys.
        const auto [entry, added] = topIndex.try_emplace(top.Get(), tops.size());
        if (added)
            tops.emplace_back(top, 0);
        if (pre && Bought(bought, pre->dwID)) {
            showItems.push_back(row);
            tops[entry->second].second = row->dwID;
        }
    }
    for (const auto& [top, shown] : tops)
        if (shown == 0 && top)
            showItems.push_back(top);
}

void UIShopView2::ReloadData(bool sort, bool keepPosition) {
    if (sort && bNameSort) {
        // The sort key is stored on the row because the projection returns a reference, which must
        // outlive the call.
        for (const Shared<_TABLE_SHOP>& row : showItems)
            row->orderText = TableHelper::GetShopSortName(row, true);
        // Every sort name ends with the product's id, so no two tie.
        std::ranges::sort(showItems, {},
                          [](const Shared<_TABLE_SHOP>& row) -> const std::string& { return row->orderText; });
    }
    if (!stepScroller)
        return;
    if (keepPosition)
        stepScroller->ReloadDataKeepPosition();
    else
        stepScroller->ReloadData();
}

void UIShopView2::ToggleTab(int32_t groupIndex) {
    // Tabs count from 1 and scrollers from 0, so tab 3 activates scrollers[2]. Tab 0 or one past
    // the end leaves the current scroller in use.
    if (!scrollers.empty() && groupIndex >= 1 && groupIndex <= static_cast<int32_t>(scrollers.size())) {
        for (size_t i = 0; i < scrollers.size(); ++i)
            SetActive(scrollers[i], static_cast<int32_t>(i) == groupIndex - 1);
        stepScroller = scrollers[groupIndex - 1];
    }
    shopGroupIndex = groupIndex;
    LineupShopGroup();
    // Runs before the sort, so the product passed is the first in lineup order, not necessarily
    // the first on screen.
    if (onTab)
        onTab(groupIndex, showItems.empty() ? nullptr : showItems[0]);
    ReloadData(true, false);
}

void UIShopView2::OnToggle0(bool on) {
    if (on)
        ToggleTab(0);
}

void UIShopView2::OnToggle1(bool on) {
    if (on)
        ToggleTab(1);
}

void UIShopView2::OnToggle2(bool on) {
    if (on)
        ToggleTab(2);
}

void UIShopView2::OnToggle3(bool on) {
    if (on)
        ToggleTab(3);
}

void UIShopView2::OnToggle4(bool on) {
    if (on)
        ToggleTab(4);
}

void UIShopView2::OnToggle5(bool on) {
    if (on)
        ToggleTab(5);
}

void UIShopView2::DrawColumn(const Ref<StepCellView>& cellView, int32_t /*step*/, int32_t column, int32_t index) {
    const Ref<ShopItem> cell = cellView->Item<ShopItem>(column);
    if (!cell)
        return;
    if (InRange(index, showItems.size())) {
        const Shared<_TABLE_SHOP>& row = showItems[index];
        cell->Object()->SetActive(true);
        // Named after the product it shows, for the scripts that play the game.
        cell->Object()->SetName(Format("product{0}", row->dwID));
        cell->SetTable(row);
        cell->onDetail = onDetail;
        cell->onBuyShopResponse = onBuyShopResponse;
        cell->Select(SelectID == row->dwID);
    } else {
        // Cells are reused, so a position past the last product must be emptied: 10 products in
        // rows of 4 leave two such positions in the third row.
        cell->Object()->SetActive(false);
        cell->Clear();
        cell->onDetail = {};
        cell->onBuyShopResponse = {};
    }
}

void UIShopView2::DrawUI() {
    // Works on copies, so a change to either list during drawing cannot upset the loop. Products
    // in showItems are boxed; a limit at chapter 2, stage 5 reads 2-5.
    const std::vector<Shared<_TABLE_SHOP>> listed = Items;
    const std::vector<Shared<_TABLE_SHOP>> shown = showItems;
    for (const Shared<_TABLE_SHOP>& row : listed) {
        const auto line = [&row] {
            std::string zone = " ";
            if (row->dwLimit != 0) {
                const auto [chapter, stage] = TableHelper::GetChapterStage(row->dwLimit);
                zone = Format("{0}-{1}", chapter, stage);
            }
            const bool offered = InterPopupShop::IsLimitGoods(row->dwID);
            DevGui::Label(offered ? Format("{0} {1} Popup", row->dwID, zone) : Format("{0} {1}", row->dwID, zone));
        };
        if (Contains(shown, row))
            DevGui::Box(line);
        else
            line();
    }
}
