/*
 * Looks up the comment text of an item collection.
 */
#include "tables/rows/LootRows.h"

#include "tables/TableHelper.h"

std::string _TABLE_ITEM_COLLECTION::CollComment() const {
    return TableHelper::GetLocalization(szCollComment);
}
