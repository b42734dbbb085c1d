/*
 * Prices enchant levels and looks up step materials, with an empty optional standing for no
 * material or condition, and a multi-level price summed from the single-level one.
 */
#include "tables/rows/items/EnhanceRows.h"

#include "engine/math/Scalar.h"
#include "tables/TableHelper.h"

std::optional<_MATERIAL_DATA> _TABLE_ITEM_INTENSION_FIGURE::GetSecondMaterial() const {
    const _MATERIAL_DATA second = Material.At(1);
    return second.dwItemID != 0 ? std::optional(second) : std::nullopt;
}

int64_t _TABLE_ITEM_INTENSION_WEP::GetEnchantCost(int32_t enchantLevel) const {
    // Single precision on purpose: a wider exponent would change the prices.
    const float exponent = static_cast<float>(enchantLevel) * 0.01f + 1;
    // At level 0 the exponent is 1, so an increase cost of 20 and a start cost of 50 give 1000.
    return TruncateToInt64(std::pow(static_cast<double>(dwincreasecost), static_cast<double>(exponent)) * dwstartcost);
}

int64_t _TABLE_ITEM_INTENSION_WEP::GetEnchantCost(int32_t enchantLevel, int32_t step, int32_t max) const {
    // The 64-bit sum cannot overflow; level 8, step 5 and max 10 price levels 8 and 9.
    const int64_t end = std::min<int64_t>(int64_t{enchantLevel} + step, max);
    int64_t total = 0;
    // Starting at or past the end costs 0, and an overflowing total is capped at the largest
    // int64_t.
    for (int32_t level = enchantLevel; level < end; ++level)
        if (__builtin_add_overflow(total, GetEnchantCost(level), &total))
            return std::numeric_limits<int64_t>::max();
    return total;
}

std::optional<_TABLE_ITEM_INTENSION_WEP::Condition>
_TABLE_ITEM_INTENSION_WEP::GetExpansionItem(int32_t expansionLevel) const {
    return condition.Has(expansionLevel) ? std::optional(condition[expansionLevel]) : std::nullopt;
}

bool _TABLE_ITEM_INTENSION_TROPHY::IsMaterial() const {
    return TableHelper::OwnedPoint(dwConsumeItem) >= dwConsumeCount;
}
