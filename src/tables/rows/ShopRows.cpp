/*
 * Supplies a shop row's texts and walks the chain of shop rows through their `pre` and `next`
 * links.
 */
#include "tables/rows/ShopRows.h"

#include "tables/TableHelper.h"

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

std::string _TABLE_SHOP::ToString() const {
    // Row 5 followed by 6 prints "5 ->6"; a row with no successor keeps the trailing space.
    return Format("{0} {1}", dwID, dwNextShopID != 0 ? Format("->{0}", dwNextShopID) : "");
}

Shared<_TABLE_SHOP> _TABLE_SHOP::top() {
    // A chain comes from downloaded rows, and may run in a circle.
    std::set<const _TABLE_SHOP*> seen{this};
    // Stops at the last row not yet seen. If A leads back to C, C to B and B to A, a walk from A
    // ends at B.
    Shared<_TABLE_SHOP> row = shared_from_this();
    while (row->pre() && seen.insert(row->pre().Get()).second)
        row = row->pre();
    return row;
}

void _TABLE_SHOP::GetNextShop(const Callback<Shared<_TABLE_SHOP>>& action) {
    std::set<const _TABLE_SHOP*> seen{this};
    Shared<_TABLE_SHOP> row = shared_from_this();
    // This row is always reported, even alone. A later one must have a `pre` and be new, or the
    // walk ends.
    do {
        action(row);
        row = row->next();
    } while (row && row->pre() && seen.insert(row.Get()).second);
}
