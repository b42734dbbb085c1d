/*
 * Builds a page of shop cells from the product table and decides which of them are visible.
 * SetTable only raises a flag; OnLateUpdate then runs Lineup, which makes or refreshes cells,
 * sorts them, links products that follow one another into chains and picks the tab. ToggleTab
 * filters by group. UpdateNextShop has to run after either, since it reduces each chain to the
 * cells that are due.
 */
#include "economy/shop/UIShopView.h"

#include "economy/shop/InterShop.h"
#include "economy/shop/ShopItem.h"
#include "engine/widgets/controls/ScrollView.h"
#include "engine/widgets/controls/Toggle.h"
#include "flow/startup/StartupServices.h"
#include "flow/state/GameData.h"
#include "protocol/state/player/UserData.h"
#include "tables/TableHelper.h"
#include "tables/TableManager.h"
#include "ui/Controls.h"

DEFINE_TYPE(UIShopView);

using namespace Controls;

namespace {

// A row with the hide flag set appears only once its lock is open.
bool Hidden(const _TABLE_SHOP& tbl) {
    return tbl.dwhide == 1 && tbl.GetLimitLock() != _TABLE_SHOP::kUnlocked;
}

// A chain that runs in a circle ends where it began.
constexpr size_t kLongestChain = 10000;

} // namespace

void UIShopView::SetTable(int32_t type) {
    shopType = type;
    SetTable();
}

void UIShopView::SetTable() {
    bDirty = true;
}

void UIShopView::OnLateUpdate() {
    if (!bDirty)
        return;
    // Cleared before listing, so a SetTable call made from a callback inside Lineup is kept for
    // another pass.
    bDirty = false;
    Lineup();
}

void UIShopView::Lineup() {
    if (!baseShopItem)
        return;
    listLockItems.clear();
    // Every cell is presumed unlisted until the table loop below meets its product again; those
    // still marked afterwards are hidden but keep their place in the map.
    for (const auto& [id, cell] : dicShopItem)
        if (cell)
            cell->expiry = true;
    scrollRect->SetNormalizedPosition({0, 1});
    const Ref<SceneObject> content = scrollRect->Content() ? scrollRect->Content()->Object() : scrollRect->Object();

    const StartupServices::Service* service = StartupServices::Current();
    const Ref<GameData> game = GameData::Get();
    const int32_t today = game ? game->GetToday() : 0;
    Shared<_TABLE_SHOP> last;
    for (const Shared<_TABLE_SHOP>& row : TableManager::instance().mTableShop.Values()) {
        if (row->dwShopType != shopType || !InterShop::ConditionShopItem(service, row, today))
            continue;
        Ref<ShopItem>& cell = dicShopItem[row->dwID];
        if (cell) {
            cell->UpdateData();
        } else {
            cell = Instantiate(baseShopItem, content);
            cell->SetTable(row);
            // Callbacks are handed over only when the cell is made, so they must be set on the
            // page before its first listing.
            cell->onDetail = onDetail;
            cell->onBuyShopResponse = onBuyShopResponse;
        }
        cell->Object()->SetActive(true);
        cell->Object()->SetName(TableHelper::GetShopSortName(row, true));
        cell->expiry = false;
        if (row->dwLimit != 0 || row->dwLimitlevel != 0)
            listLockItems.push_back(row->dwID);
        last = row;
    }

    std::vector<Ref<ShopItem>> cells;
    for (const auto& [id, cell] : dicShopItem)
        if (cell)
            cells.push_back(cell);
    std::ranges::sort(cells, {},
                      [](const Ref<ShopItem>& cell) -> const std::string& { return cell->Object()->Name(); });
    for (size_t i = 0; i < cells.size(); ++i) {
        // Positions start at 1, so no cell is given sibling 0.
        cells[i]->Object()->SetSiblingIndex(static_cast<int32_t>(i) + 1);
        if (cells[i]->expiry)
            cells[i]->Object()->SetActive(false);
    }
    if (onTable)
        onTable(last);

    // Linked in table order, not in the order shown: a chain's first cell must be linked before the cells after it,
    // whatever their names say, or it is taken for a chain of its own.
    tops.clear();
    for (const auto& [id, p] : dicShopItem) {
        if (!p)
            continue;
        const auto q = p->nextShopID != 0 ? dicShopItem.find(static_cast<uint32_t>(p->nextShopID)) : dicShopItem.end();
        if (q == dicShopItem.end() || !q->second)
            continue;
        p->next = q->second;
        // For a chain 1, 2, 3, cell 1 links 2 and becomes the top, then cell 2 links 3 and finds
        // the same top, so tops holds 1 once. If the follower is the top itself, the chain is a
        // circle, and setting its pre would close the walk back.
        const Ref<ShopItem> top = p->Top();
        if (q->second != top)
            q->second->pre = p;
        if (std::ranges::find(tops, top) == tops.end())
            tops.push_back(top);
    }
    for (const Ref<ShopItem>& top : tops)
        top->pre = {};

    shownGroup = -1;
    if (last) {
        if (last->dwShopGroup != 0) {
            SetActive(goTabs2, true);
            // A first tab that is already on gets its group applied directly, without going
            // through the toggle.
            if (!tabs2.empty() && tabs2[0]->IsOn())
                ToggleTab(1);
            else if (!tabs2.empty())
                tabs2[0]->SetIsOn(true);
        } else {
            SetActive(goTabs2, false);
        }
        SetActive(goNoContent, false);
    } else {
        SetActive(goTabs2, false);
        SetActive(goNoContent, true);
    }
    UpdateNextShop();
    if (const Ref<InterShop> shop = UGUIManager::GetOpened<InterShop>())
        shop->UpdatePoint();
}

void UIShopView::UpdateData() {
    for (const auto& [id, cell] : dicShopItem)
        if (cell)
            cell->UpdateData();
}

bool UIShopView::OnPage(const ShopItem& cell) const {
    if (cell.expiry)
        return false;
    if (shownGroup < 0)
        return true;
    // Only the last digit selects the tab: group 23 belongs to tab 3.
    return cell.shopGroup % 10 == shownGroup && !(cell.Table() && Hidden(*cell.Table()));
}

// A cell no longer listed stays hidden, and a chain shows its current goods only, whichever tab is chosen.
void UIShopView::ToggleTab(int32_t shopGroupIndex) {
    shownGroup = shopGroupIndex;
    for (const auto& [id, cell] : dicShopItem)
        if (cell)
            cell->Object()->SetActive(OnPage(*cell));
    UpdateNextShop();
    scrollRect->SetNormalizedPosition({0, 1});
}

// Turning a tab off is ignored, so switching tabs filters the page once.
void UIShopView::OnToggle1(bool on) {
    if (on)
        ToggleTab(1);
}

void UIShopView::OnToggle2(bool on) {
    if (on)
        ToggleTab(2);
}

void UIShopView::OnToggle3(bool on) {
    if (on)
        ToggleTab(3);
}

void UIShopView::OnToggle4(bool on) {
    if (on)
        ToggleTab(4);
}

void UIShopView::OnToggle5(bool on) {
    if (on)
        ToggleTab(5);
}

void UIShopView::UpdateNextShop() {
    // Starts the chains hidden, then shows the follower of each id in NextShopData: with 1 listed
    // there and a chain 1, 2, 3, cell 2 appears.
    for (const Ref<ShopItem>& top : tops)
        if (top)
            top->GetNextShop([](const Ref<ShopItem>& cell) { cell->Object()->SetActive(false); });
    const Ref<GameData> game = GameData::Get();
    if (game && game->UserData()) {
        for (const int32_t id : game->UserData()->NextShopData) {
            const auto found = dicShopItem.find(static_cast<uint32_t>(id));
            if (found != dicShopItem.end() && found->second && found->second->next && OnPage(*found->second->next))
                found->second->next->Object()->SetActive(true);
        }
    }
    // A chain with no visible cell falls back to its top, provided the top belongs on the chosen
    // tab.
    for (const Ref<ShopItem>& top : tops) {
        if (!top)
            continue;
        bool any = false;
        size_t walked = 0;
        top->GetNextShop([&any, &walked](const Ref<ShopItem>& cell) {
            any = any || (++walked < kLongestChain && cell->Object()->ActiveSelf());
        });
        if (!any && OnPage(*top))
            top->Object()->SetActive(true);
    }
}

void UIShopView::GetShopItems(const Callback<Ref<ShopItem>>& action) const {
    for (const auto& [id, cell] : dicShopItem)
        if (cell)
            action(cell);
}

// The next Lineup finds no cells in the map and makes new ones.
void UIShopView::ClearShopItem() {
    dicShopItem.clear();
}
