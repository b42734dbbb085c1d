/*
 * Reports the abilities of an item through callbacks, with the bonus of its enchant level where
 * its kind has one. The functions by kind first look up the rows and then mostly pass their lists
 * to Report(). Weapons go through EnchantedValue() instead, because their enchant row holds a rate
 * and not a fixed amount. The lists of a row run in parallel: the slot number ties an ability id
 * to its value and its bonus. An enchant row that is missing counts as no bonus.
 */
#include "engine/math/Scalar.h"
#include "tables/TableHelper.h"
#include "tables/queries/Sources.h"
#include "tables/rows/items/EnhanceRows.h"
#include "tables/rows/items/ItemRows.h"
#include "tables/rows/world/MineRows.h"

using namespace QuerySources;

namespace {

/// Calls `visit(slot, ability id)` for the slots that are in use.
void ForEachAbility(const SharedList<int32_t>& ids, auto visit) {
    // An id of 0 marks an unused slot. Later slots are still visited, with their own numbers, so
    // the parallel lists stay aligned.
    for (int32_t slot = 0; slot < ids.Count(); ++slot)
        if (ids[slot] != 0)
            visit(slot, ids[slot]);
}

/// Reports each slot of a row with `bonus(slot)` added to its value.
template <class Count>
void Report(const SharedList<int32_t>& ids, const SharedList<Count>& values, auto bonus,
            const TableHelper::AbilityReport& report) {
    ForEachAbility(ids, [&](int32_t slot, int32_t id) {
        // The sum is made in 64-bit integers and wraps on overflow; only the result becomes a
        // double.
        report(id, static_cast<double>(WrappingAdd<int64_t>(values.At(slot), bonus(slot))));
    });
}

int32_t NoBonus(int32_t /*slot*/) {
    return 0;
}

auto BonusOf(const Shared<_TABLE_ITEM_INTENSION_FIGURE>& enchant) {
    // Holds the row by value, so the function that is returned keeps it alive.
    return [enchant](int32_t slot) { return enchant ? enchant->Ability.At(slot).dwValue : 0; };
}

/// A weapon's value in one slot. The two ways of rounding are the server's.
int64_t EnchantedValue(const _TABLE_ITEM_ABILITY& abilities, const _TABLE_ITEM_INTENSION_WEP& rates, int32_t slot,
                       int32_t enchant) {
    constexpr std::array kRoundedOnce{1, 2, 3, 10, 12};
    const int64_t base = abilities.dwabilitycount.At(slot);
    const float rate = rates.fequipvalue.At(slot);
    // For these ability ids the whole bonus is cut off once, for the others the bonus of a single
    // level is cut off and then multiplied. With base 5, rate 0.5 and enchant 3, the first way
    // gives 5 + 7 = 12 from 7.5, the second 5 + 2 * 3 = 11 from 2.5.
    if (std::ranges::count(kRoundedOnce, abilities.dwabilityIndex[slot]) > 0)
        return WrappingAdd(base, TruncateToInt64(static_cast<double>(base) * rate * enchant));
    // This product is made in float and the one above in double. Changing either type can move a
    // result across a whole number and so change the value shown.
    const float perLevel = rate * static_cast<float>(base);
    return WrappingAdd(base, WrappingMul(TruncateToInt64(perLevel), enchant));
}

/// `value` as its seven significant decimal digits say, times `factor`. A product that is a whole number is exact.
double DecimalProduct(float value, int32_t factor) {
    // Zero has no logarithm, and infinity and NaN have no digits to round.
    if (value == 0 || !std::isfinite(value))
        return value * static_cast<float>(factor);
    // Moves the seven digits in front of the point. For 0.15f the scale is 10^7 and the rounded
    // value 1500000, so a factor of 3 gives 4500000 / 10^7 = 0.45 without the float's error.
    const double scale = std::pow(10.0, 6 - std::floor(std::log10(std::abs(double{value}))));
    // From ten million up the scale is below 1 and itself inexact, such as 0.01, so its rounded
    // inverse, 100, is multiplied instead.
    return scale >= 1 ? std::round(value * scale) * factor / scale
                      : std::round(value * scale) * std::round(1 / scale) * factor;
}

/// Null, and reported as an error, if the row is missing.
template <class Row>
Shared<Row> Require(TableCache<uint32_t, Row>& table, int32_t id, const TableHelper::ErrorReport& reportError) {
    Shared<Row> row = table.Find(id);
    // An empty `reportError` is allowed and makes the lookup silent.
    if (!row && reportError)
        reportError(Format("Table error {0}.{1}", table.TableName(), id));
    return row;
}

Shared<_TABLE_ITEM_ABILITY> RequireAbilities(int32_t itemID, const TableHelper::ErrorReport& reportError) {
    // The item names its ability row. If the item is missing the second lookup is skipped, so one
    // call reports at most one error.
    const auto item = Require(Tables().mTableItem, itemID, reportError);
    return item ? Require(Tables().mTableItemAbility, item->dwItemAbilityIndex, reportError) : nullptr;
}

/// The rows that the lookups by kind fill.
template <class Enchant, class Abilities = _TABLE_ITEM_ABILITY>
struct Rows {
    Shared<_TABLE_ITEM> item;
    Shared<Abilities> abilities;
    Shared<Enchant> enchant;
};

} // namespace

void TableHelper::GetAbility(int32_t nItemID, const AbilityReport& actionAbility, const ErrorReport& actionError) {
    GetAbility(RequireAbilities(nItemID, actionError), actionAbility);
}

void TableHelper::GetAbility(const Shared<_TABLE_ITEM_ABILITY>& tblAbility, const AbilityReport& actionAbility) {
    // Accepts null, so that callers can pass on the result of a lookup that failed.
    if (tblAbility)
        Report(tblAbility->dwabilityIndex, tblAbility->dwabilitycount, NoBonus, actionAbility);
}

void TableHelper::GetAbilityWeapon(int32_t nItemID, int32_t nEnchant, const AbilityReport& actionAbility) {
    Rows<_TABLE_ITEM_INTENSION_WEP> rows;
    GetTableWeapon(nItemID, rows.item, rows.abilities, rows.enchant);
    // Without an enchant row there is no rate to apply, and the plain values are reported.
    if (rows.enchant)
        GetAbilityEnchantWep(rows.abilities, rows.enchant, nEnchant, actionAbility);
    else
        GetAbility(rows.abilities, actionAbility);
}

void TableHelper::GetAbilityEnchantWep(const Shared<_TABLE_ITEM_ABILITY>& tblAbility,
                                       const Shared<_TABLE_ITEM_INTENSION_WEP>& tblIntension, int32_t nEnchant,
                                       const AbilityReport& actionAbility) {
    // Asks for the same level twice and drops the second value, so that both functions share one
    // calculation.
    GetAbilityEnchantWepNext(tblAbility, tblIntension, nEnchant, nEnchant,
                             [&](int32_t id, double value, double /*next*/) { actionAbility(id, value); });
}

void TableHelper::GetAbilityEnchantWepNext(const Shared<_TABLE_ITEM_ABILITY>& tblAbility,
                                           const Shared<_TABLE_ITEM_INTENSION_WEP>& tblIntension, int32_t nEnchant,
                                           int32_t nEnchantNext, const AbilityNextReport& actionAbility) {
    // Reports nothing unless both rows are there. A caller that wants the plain values then has to
    // ask for them, as GetAbilityWeapon() does.
    if (!tblAbility || !tblIntension)
        return;
    ForEachAbility(tblAbility->dwabilityIndex, [&](int32_t slot, int32_t id) {
        actionAbility(id, static_cast<double>(EnchantedValue(*tblAbility, *tblIntension, slot, nEnchant)),
                      static_cast<double>(EnchantedValue(*tblAbility, *tblIntension, slot, nEnchantNext)));
    });
}

void TableHelper::GetAbilityAccessory(int32_t nItemID, int32_t nStarGradeLevel, int32_t nEnchant,
                                      const AbilityReport& actionAbility) {
    Rows<_TABLE_ITEM_INTENSION_ACC> rows;
    GetTableAccessory(nItemID, nStarGradeLevel, nEnchant, rows.item, rows.abilities, rows.enchant);
    // The enchant row was already looked up for this level, so its amount is added once and not
    // multiplied by `nEnchant`.
    const auto bonus = [&](int32_t slot) { return rows.enchant ? rows.enchant->dwabilitycount.At(slot) : 0; };
    if (rows.abilities)
        Report(rows.abilities->dwabilityIndex, rows.abilities->dwabilitycount, bonus, actionAbility);
}

void TableHelper::GetAbilityFigure(int32_t nItemID, int32_t nEnchant, const AbilityReport& actionAbility) {
    Rows<_TABLE_ITEM_INTENSION_FIGURE> rows;
    GetTableFigure(nItemID, nEnchant, rows.item, rows.abilities, rows.enchant);
    if (rows.abilities)
        Report(rows.abilities->dwabilityIndex, rows.abilities->dwabilitycount, BonusOf(rows.enchant), actionAbility);
}

void TableHelper::GetAbilityGoldCard(int32_t nItemID, int32_t nEnchant, const AbilityReport& actionAbility) {
    Rows<_TABLE_ITEM_INTENSION_FIGURE> rows;
    GetTableGoldCard(nItemID, nEnchant, rows.item, rows.abilities, rows.enchant);
    if (rows.abilities)
        Report(rows.abilities->dwabilityIndex, rows.abilities->dwabilitycount, BonusOf(rows.enchant), actionAbility);
}

void TableHelper::GetAbilityGuardianCard(int32_t nItemID, int32_t nStarGradeLevel, int32_t nEnchant,
                                         const AbilityReport& actionAbility) {
    Rows<_TABLE_ITEM_INTENSION_FIGURE, _TABLE_ITEM_SENTINEL_ABILITY> rows;
    // The ability row is read without a test of its own, so a true result has to mean that it was
    // found.
    if (GetTableGuardianCard(nItemID, nStarGradeLevel, nEnchant, rows.item, rows.abilities, rows.enchant))
        Report(rows.abilities->dwAbilityIndex, rows.abilities->dwAbilityCount, BonusOf(rows.enchant), actionAbility);
}

void TableHelper::GetAbilityPet(int32_t nItemID, int32_t nStarGradeLevel, const AbilityReport& actionAbility) {
    Shared<_TABLE_ITEM> item;
    Shared<_TABLE_ITEM_ABILITY> abilities;
    GetTablePet(nItemID, nStarGradeLevel, item, abilities);
    // Pets have no enchant row here; the star grade goes into the lookup of the ability row.
    GetAbility(abilities, actionAbility);
}

void TableHelper::GetAbilitySeal(int32_t nItemID, const AbilityReport& actionAbility) {
    Shared<_TABLE_ITEM> item;
    Shared<_TABLE_SEAL> seal;
    GetTableSeal(nItemID, item, seal);
    // A seal has a single ability id, which goes with the first of its values.
    if (seal && seal->dwabilityIndex != 0)
        actionAbility(seal->dwabilityIndex, static_cast<double>(seal->dwabilitycount.At(0)));
}

void TableHelper::GetAbilityLootReward(int32_t nItemID, const AbilityReport& actionAbility) {
    // This table is searched by the item's own id, not through its ability row.
    if (const auto reward = Tables().mTablePlunderAbility.Find(nItemID))
        actionAbility(reward->dwAbilityIndex, reward->dwAbilityCount);
}

void TableHelper::GetAbilityBuff(int32_t nItemID, const AbilityReport& actionAbility) {
    // The empty error report makes a missing item or ability row pass silently.
    const auto abilities = RequireAbilities(nItemID, {});
    if (const auto buff = abilities ? Tables().mTableItemBuff.Find(abilities->dwKeepAbilityID) : nullptr)
        Report(buff->dwabilityIndex, buff->dwabilitycount, NoBonus, actionAbility);
}

void TableHelper::GetSetAbility(int32_t nItemID, const Callback<int32_t, int32_t, double>& actionAbility,
                                const ErrorReport& actionError) {
    const auto abilities = RequireAbilities(nItemID, actionError);
    if (!abilities)
        return;
    // A missing buff is reported and skipped, and the others still follow. Slots count from 0
    // again in each buff, so `actionAbility` can get the same slot more than once.
    for (const int32_t buffID : abilities->dwEquipconditionbuff)
        if (const auto buff = Require(Tables().mTableItemBuff, buffID, actionError))
            ForEachAbility(buff->dwabilityIndex,
                           [&](int32_t slot, int32_t id) { actionAbility(slot, id, buff->dwabilitycount.At(slot)); });
}

// Logs where cutting off fractions makes a weapon's bonus differ from the plain decimal product,
// for enchant levels 0 to 250.
void TableHelper::LogAbilityWeapon(int32_t nItemID) {
    constexpr int32_t kHighestEnchant = 250;

    Rows<_TABLE_ITEM_INTENSION_WEP> rows;
    GetTableWeapon(nItemID, rows.item, rows.abilities, rows.enchant);
    if (!rows.enchant)
        return;
    std::string text = Format("nItemID: {0}\n", nItemID);
    for (int32_t enchant = 0; enchant <= kHighestEnchant; ++enchant) {
        ForEachAbility(rows.abilities->dwabilityIndex, [&](int32_t slot, int32_t /*id*/) {
            const int64_t base = rows.abilities->dwabilitycount.At(slot);
            // Subtracting the base with wrapping leaves the bonus alone, even where adding it had
            // overflowed.
            const double bonus =
                static_cast<double>(WrappingSub(EnchantedValue(*rows.abilities, *rows.enchant, slot, enchant), base));
            // With base 5, rate 0.5 and enchant 3 the product is 7.5. The bonus is 7 or 6,
            // depending on the way of rounding, so 0.5 or 1.5 is logged. DecimalProduct() takes
            // out float noise, which would otherwise show up as differences of its own.
            const double difference =
                DecimalProduct(rows.enchant->fequipvalue.At(slot) * static_cast<float>(base), enchant) - bonus;
            if (difference != 0)
                text += Format("{0} [{1}] {2}\n", enchant, slot, static_cast<float>(difference));
        });
    }
    Log::Write(LogLevel::Info, text);
}
