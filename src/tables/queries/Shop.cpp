#include "tables/TableHelper.h"
#include "tables/TableManager.h"
#include "tables/rows/ShopRows.h"

std::pair<Shared<_TABLE_SHOP>, Shared<_TABLE_AURA>> TableHelper::GetShopBuffTable(int32_t shopID) {
    const auto shop = TableManager::instance().mTableShop.Find(shopID);
    const auto aura = shop ? TableManager::instance().mTableAura.Find(shop->dwBuff.At(0)) : nullptr;
    if (!aura)
        return {};
    return {shop, aura};
}
