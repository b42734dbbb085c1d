/*
 * Decides whether a shop row can be bought and walks the chains that link shop rows. Buying
 * depends on the row's own price and limits and on the current player's zone, level, items and
 * purchase counts. Both chain walks remember the rows they have visited, so they end even on
 * circular links.
 */
#include "tables/rows/items/ShopRows.h"

#include "protocol/Enums.h"
#include "protocol/Extensions_Struct.h"
#include "protocol/state/player/UserData.h"
#include "tables/TableHelper.h"
#include "tables/rows/CurrentPlayer.h"

std::string _TABLE_SHOP::ShopName() const {
    return TableHelper::GetLocalization(szShopName);
}

std::string _TABLE_SHOP::Description() const {
    return TableHelper::GetLocalization(szDescription);
}

std::string _TABLE_SHOP::MailShopName() const {
    return TableHelper::GetLocalization(szMailShopName);
}

std::string _TABLE_SHOP::MailDescription() const {
    return TableHelper::GetLocalization(szMailDescription);
}

std::string _TABLE_SHOP::GetProductID() const {
    return std::string(Strings::Trim(szProductID));
}

// A limit of 0 is switched off; if both limits fail, the zone lock is the one reported.
int32_t _TABLE_SHOP::GetLimitLock() const {
    if (dwLimit != 0 && CurrentPlayer().nMaxZone < dwLimit)
        return kLockedByZone;
    if (dwLimitlevel != 0 && CurrentPlayerLevel() < dwLimitlevel)
        return kLockedByLevel;
    return kUnlocked;
}

bool _TABLE_SHOP::IsCanBuy() const {
    using Zelqor::Extensions_Struct::Find;

    // Price type 0 means no price, and a row without any price passes only if it has a free type.
    const bool hasPrice = Price.At(0).dwPriceType != 0 || Price.At(1).dwPriceType != 0;
    if ((dwFreeType == 0 && !hasPrice) || GetLimitLock() != kUnlocked)
        return false;
    if (dwShopType == Zelqor::Enum::SHOPTYPE_COSTUME && !Buy.empty() &&
        Find(CurrentPlayer().ItemData, Buy[0].dwBuyValue))
        return false;
    if (dwTimeLimitType == 0)
        return true;
    // No purchase record counts as 0 bought; with a limit of 3, two purchases still allow another
    // and three do not.
    const auto purchases = Find(CurrentPlayer().LimitShopData, static_cast<int32_t>(dwID));
    return dwTimeLimit_Count > (purchases ? purchases->nCount : 0);
}

std::string _TABLE_SHOP::ToString() const {
    return Format("{0} {1}", dwID, dwNextShopID != 0 ? Format("->{0}", dwNextShopID) : "");
}

Shared<_TABLE_SHOP> _TABLE_SHOP::top() {
    // A chain comes from downloaded rows, and may run in a circle.
    std::set<const _TABLE_SHOP*> seen{this};
    Shared<_TABLE_SHOP> row = shared_from_this();
    // In a circle this stops before re-entering a visited row, so the result then depends on where
    // the walk began.
    while (row->pre() && seen.insert(row->pre().Get()).second)
        row = row->pre();
    return row;
}

void _TABLE_SHOP::GetNextShop(const Callback<Shared<_TABLE_SHOP>>& action) {
    std::set<const _TABLE_SHOP*> seen{this};
    Shared<_TABLE_SHOP> row = shared_from_this();
    // The starting row is reported before any check; the walk then ends at a missing next row, one
    // without a predecessor or one already seen.
    do {
        action(row);
        row = row->next();
    } while (row && row->pre() && seen.insert(row.Get()).second);
}
