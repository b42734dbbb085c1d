// What the special offers have on sale, for the HUD's button and the red dot, which need no window.

#include "economy/passes/InterSpecialShop.h"
#include "economy/shop/InterShop.h"
#include "flow/startup/StartupServices.h"
#include "flow/state/GameData.h"
#include "protocol/state/player/TimedData.h"
#include "protocol/state/player/UserData.h"
#include "tables/TableManager.h"
#include "tables/rows/items/ShopRows.h"

#include <chrono>

// Gives two answers that can differ: with three offers on sale and one of them sold out, it
// returns true and counts 2; with all three sold out, still true, but 0. The caller's value in
// `shopCount` is overwritten.
bool InterSpecialShop::CheckSpecialShop(int32_t& shopCount) {
    shopCount = 0;
    const StartupServices::Service* service = StartupServices::Current();
    const int32_t today = GameData::Inst()->GetToday();
    const auto& purchases = GameData::Inst()->UserData()->LimitShopData;
    bool onSale = false;
    for (const Shared<_TABLE_SHOP>& tbl : TableManager::instance().mTableShop.Values()) {
        // The null test has to stay first, since the tests after it read the row.
        if (!tbl || tbl->dwShopType != shopType || tbl->GetLimitLock() != _TABLE_SHOP::kUnlocked ||
            !InterShop::ConditionShopItem(service, tbl, today))
            continue;
        onSale = true;
        // Without a purchase record the whole limit is left. A limit of 3 with 2 bought leaves 1
        // and counts; with 3 bought it leaves 0 and does not.
        int32_t left = tbl->dwTimeLimit_Count;
        const auto bought = std::ranges::find_if(purchases, [&](const auto& record) {
            return record && record->nShopID == static_cast<int32_t>(tbl->dwID);
        });
        if (bought != purchases.end())
            left -= (*bought)->nCount;
        if (left > 0)
            ++shopCount;
    }
    return onSale;
}

// Goes by the count and not by the returned value, so offers that are on sale but sold out leave
// the dot dark.
bool InterSpecialShop::BadgeSpecialShop(const BadgeManager::Arguments& /*arguments*/) {
    int32_t shopCount = 0;
    CheckSpecialShop(shopCount);
    return shopCount > 0;
}

std::optional<std::pair<int32_t, int32_t>> InterSpecialShop::EndDate(int32_t period) {
    // Eight digits, of a year from 1 on.
    if (period < 10000 || period > 99991231)
        return std::nullopt;
    // The year is not returned but decides whether the day exists: 20240229 gives 2 and 29, while
    // 20230229 gives nothing.
    const std::chrono::year_month_day date{std::chrono::year{period / 10000},
                                           std::chrono::month{static_cast<unsigned>(period / 100 % 100)},
                                           std::chrono::day{static_cast<unsigned>(period % 100)}};
    if (!date.ok())
        return std::nullopt;
    // Month and day convert explicitly to unsigned only, hence the double casts.
    return std::pair{static_cast<int32_t>(static_cast<unsigned>(date.month())),
                     static_cast<int32_t>(static_cast<unsigned>(date.day()))};
}
