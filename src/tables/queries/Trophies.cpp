/*
 * Reads the level rows of trophies: the abilities at one level beside another, the dungeon factors
 * of the equipped trophies, and the material spent or affordable for raising one. The ability
 * queries go through ReportLevels, which calls back once for each used ability; the forms without
 * a next level pass the same level twice and drop the second value.
 */
#include "protocol/Extensions_Struct.h"
#include "protocol/enums/StatEnums.h"
#include "protocol/state/player/UserData.h"
#include "tables/TableHelper.h"
#include "tables/TableHooks.h"
#include "tables/queries/Sources.h"
#include "tables/rows/items/EnhanceRows.h"

using namespace QuerySources;
using namespace Zelqor::Enum;

namespace {

using TrophyRow = _TABLE_ITEM_INTENSION_TROPHY;

constexpr int32_t kLevelsPerTrophy = 100;

Shared<TrophyRow> FindLevel(int32_t itemID, int64_t enchant) {
    // Trophy 7001 at level 5 has key 700105. Level 100 would run into the keys of trophy 7002, so
    // a trophy's own levels end at 99.
    return Tables().mTableItemIntensionTrophy.Find(LevelKey(itemID, enchant, kLevelsPerTrophy));
}

/// Reports one of the two ability lists of a trophy's level, beside that of another level.
void ReportLevels(SharedList<AbilityInfo> TrophyRow::* list, int32_t itemID, int32_t enchant, int32_t enchantNext,
                  const TableHelper::AbilityNextReport& report) {
    Shared<_TABLE_ITEM> item;
    Shared<_TABLE_ITEM_ABILITY> abilities;
    Shared<TrophyRow> row;
    TableHelper::GetTableTrophy(itemID, enchant, item, abilities, row);
    if (!row)
        return;
    const auto nextRow = FindLevel(itemID, enchantNext);
    const SharedList<AbilityInfo> now = (*row).*list;
    const SharedList<AbilityInfo> next = nextRow ? (*nextRow).*list : nullptr;
    // The next value comes from the same position in the other list, not from a search for the
    // same id.
    for (int32_t slot = 0; slot < now.Count(); ++slot)
        if (now[slot].dwID != 0)
            report(now[slot].dwID, now[slot].dwValue, next.At(slot).dwValue);
}

} // namespace

void TableHelper::GetAbilityTrophy(int32_t nItemID, int32_t nEnchant, const AbilityReport& actionAbility) {
    GetAbilityTrophy(nItemID, nEnchant, nEnchant,
                     [&](int32_t id, double value, double /*next*/) { actionAbility(id, value); });
}

void TableHelper::GetAbilityTrophy(int32_t nItemID, int32_t nEnchant, int32_t nEnchantNext,
                                   const AbilityNextReport& actionAbility) {
    ReportLevels(&TrophyRow::Ability, nItemID, nEnchant, nEnchantNext, actionAbility);
}

void TableHelper::GetAbilityTrophyDG(int32_t nItemID, int32_t nEnchant, const PenalisedReport& actionAbility) {
    GetAbilityTrophyDG(nItemID, nEnchant, nEnchant, [&](bool penalised, int32_t id, double value, double /*next*/) {
        actionAbility(penalised, id, value);
    });
}

void TableHelper::GetAbilityTrophyDG(int32_t nItemID, int32_t nEnchant, int32_t nEnchantNext,
                                     const PenalisedNextReport& actionAbility) {
    // With no value from the hook the factor is 1, which changes nothing and reports the item as
    // not penalised. A factor of 0.5 turns 200 into 100 and reports true.
    const float penalty = TableHooks::dungeonMasterItemPenalty(nItemID).value_or(1);
    ReportLevels(&TrophyRow::DGAbility, nItemID, nEnchant, nEnchantNext, [&](int32_t id, double value, double next) {
        actionAbility(penalty != 1, id, penalty * static_cast<float>(value), penalty * static_cast<float>(next));
    });
}

std::tuple<double, double, double> TableHelper::GetDungeonMasterEquipAbility() {
    constexpr double kWhole = 10000;

    std::map<int32_t, double> sums;
    const auto player = Player();
    // The values arrive with any penalty already applied.
    for (const int32_t slotID : player->nEquipTrophy)
        if (const auto trophy = Zelqor::Extensions_Struct::FindSlotID(player->TrophyData, slotID))
            GetAbilityTrophyDG(trophy->nItemID, trophy->nEnchant,
                               [&](bool, int32_t id, double value) { sums[id] += value; });
    // Unlike elsewhere, the rows hold these enumerators' own values and not 1 more.
    const auto factor = [&](eABILITY ability) { return (kWhole + sums[ability]) / kWhole; };
    // Sums are in ten-thousandths: 1500 gives a factor of 1.15, and an ability that no trophy has
    // gives 1.
    return {factor(RAID2_DUNGEON_ATTACK_PERCENT), factor(RAID2_DUNGEON_HP_PERCENT),
            factor(RAID2_DUNGEON_DEFENCE_PERCENT)};
}

int32_t TableHelper::GetTrophyMaterialCount(int32_t nItemID, int32_t nEnchant) {
    int32_t total = 0;
    // Reaching level 3 costs rows 1, 2 and 3; a level without a row adds nothing.
    for (int32_t level = 1; level <= std::min(nEnchant, kLevelsPerTrophy - 1); ++level)
        if (const auto row = FindLevel(nItemID, level))
            total = WrappingAdd(total, row->dwConsumeCount);
    return total;
}

std::pair<int32_t, int32_t> TableHelper::GetTrophyMaterialMax(int32_t nItemID, int32_t nEnchant) {
    int64_t level = nEnchant;
    int64_t total = 0;
    if (const auto first = FindLevel(nItemID, 1)) {
        // The cap keeps the total within int32_t, so the cast of the total in the result loses
        // nothing.
        const int64_t stock = std::min<int64_t>(OwnedPoint(first->dwConsumeItem), std::numeric_limits<int32_t>::max());
        // Buys level by level while the stock lasts: from level 4, with 25 in stock and 10 for
        // each level, it stops at 6 with 20 spent.
        for (auto next = FindLevel(nItemID, level + 1); next && total + next->dwConsumeCount <= stock;
             next = FindLevel(nItemID, level + 1)) {
            total += next->dwConsumeCount;
            ++level;
        }
    }
    return {static_cast<int32_t>(level % kLevelsPerTrophy), static_cast<int32_t>(total)};
}
