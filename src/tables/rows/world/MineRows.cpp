/*
 * Translates the names of soldier appearances, workshops and recipes on each call, so no
 * translated text is stored in the rows.
 */
#include "tables/rows/world/MineRows.h"

#include "tables/TableHelper.h"

std::string _TABLE_ARMY_APPEARANCE::ItemName() const {
    return TableHelper::GetLocalization(szItemName);
}

std::string _TABLE_CRAFTFACTORY::FactoryName() const {
    return TableHelper::GetLocalization(szFactoryName);
}

std::string _TABLE_CRAFTRECIPE::FormulaName() const {
    return TableHelper::GetLocalization(szFormulaName);
}
