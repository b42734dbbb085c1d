/*
 * Fills the lookup maps for currencies and item groups from the item table, and links shop rows
 * into chains in both directions. The two map builders clear before filling, so a second run
 * leaves no stale entries.
 */
#include "tables/TableHelper.h"
#include "tables/TableManager.h"
#include "tables/rows/items/ItemRows.h"
#include "tables/rows/items/ShopRows.h"

std::map<int32_t, int32_t> TableHelper::dicPointToItem;
std::map<int32_t, std::pair<int32_t, int32_t>> TableHelper::dicItemToPoint;
std::map<int32_t, SharedList<int32_t>> TableHelper::dicSetGroup;

void TableHelper::InitPointItem() {
    // The item of a currency has this type plus the point type.
    constexpr int32_t kPointItemTypes = 100;

    dicPointToItem.clear();
    dicItemToPoint.clear();
    for (const auto& item : TableManager::instance().mTableItem.Values()) {
        if (item->dwItemType <= kPointItemTypes)
            continue;
        // Type 103 gives point type 3. Should two items share a type, dicPointToItem keeps the one
        // visited last, while dicItemToPoint holds both.
        const int32_t point = item->dwItemType - kPointItemTypes;
        const auto id = static_cast<int32_t>(item->dwID);
        dicPointToItem[point] = id;
        dicItemToPoint[id] = {point, item->dwIconIndex};
    }
}

void TableHelper::InitEquipGroup() {
    dicSetGroup.clear();
    for (const auto& item : TableManager::instance().mTableItem.Values())
        if (item->dwItemGroup != 0)
            dicSetGroup[item->dwItemGroup].Add(static_cast<int32_t>(item->dwID));
}

void TableHelper::LineupNextShop() {
    auto& shop = TableManager::instance().mTableShop;
    for (const auto& product : shop.Values()) {
        // A product whose next id finds no row ends its chain.
        if (const auto next = shop.Find(product->dwNextShopID)) {
            product->SetNext(next);
            next->SetPre(product);
        }
    }
}
