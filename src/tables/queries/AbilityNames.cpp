/*
 * Turns ability ids into text through a cached row lookup. The name functions reach a row through
 * FindAbilityOrder, which keeps found rows in the shared dicAbilityOrder map. Without a row they
 * return a number or an empty string.
 */
#include "tables/TableHelper.h"
#include "tables/TableManager.h"
#include "tables/rows/hero/AbilityRows.h"

std::map<int32_t, Shared<_TABLE_ABILITY_ORDER>> TableHelper::dicAbilityOrder;

Shared<_TABLE_ABILITY_ORDER> TableHelper::FindAbilityOrder(int32_t abilityID) {
    if (abilityID == 0)
        return nullptr;
    if (const auto cached = dicAbilityOrder.find(abilityID); cached != dicAbilityOrder.end())
        return cached->second;
    // The search compares row by row, which is why hits are cached. Misses are not, so an id
    // without a row is searched for again on the next call.
    const auto order = TableManager::instance().mTableAbilityOrder.Values().Find(
        [abilityID](const auto& row) { return row->abilityID == abilityID; });
    if (order)
        dicAbilityOrder.emplace(abilityID, order);
    return order;
}

std::string TableHelper::GetAbilityName(int32_t abilityID) {
    const auto order = FindAbilityOrder(abilityID);
    return order ? order->AbilityName() : std::to_string(abilityID);
}

std::string TableHelper::GetLastAbilityName(int32_t eLastAbility) {
    // eLastAbility is a position in tableLastAbility, not an ability id, so the range test has to
    // come before the indexing. On failure the text is that position.
    const auto order =
        InRange(eLastAbility, tableLastAbility.size()) ? FindAbilityOrder(tableLastAbility[eLastAbility]) : nullptr;
    return order ? order->AbilityName() : std::to_string(eLastAbility);
}

std::string TableHelper::AbilityNameValue(int32_t ability, double value) {
    const auto order = FindAbilityOrder(ability);
    return order ? order->AbilityName() + " " + order->GetString(value) : "";
}

std::string TableHelper::AbilityNameValue(int32_t ability, int64_t value) {
    return AbilityNameValue(ability, static_cast<double>(value));
}
