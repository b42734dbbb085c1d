/*
 * Looks up the table rows and owned records of mercenaries and conjurants, and works out from them
 * how far a companion is trained and what it is worth. Most lookups go from an item id to its item
 * row, from there to an ability index, and then to the ability row; a gap on the way ends in null,
 * 0 or false rather than an error. Only RowsOfKind() keeps anything, in a cache that the caller
 * owns. The player's record must be loaded before the functions that read it are called.
 */
#include "inventory/pages/CompanionRows.h"

#include "flow/state/GameData.h"
#include "protocol/Extensions_Struct.h"
#include "protocol/state/player/CompanionData.h"
#include "protocol/state/player/UserData.h"
#include "tables/TableManager.h"
#include "tables/rows/hero/GrowthRows.h"
#include "tables/rows/items/ItemRows.h"
#include "tables/rows/world/ZoneRows.h"

namespace CompanionRows {
namespace {

TableManager& Tables() {
    return TableManager::instance();
}

const Zelqor::Struct::_USER_DATA& Player() {
    return *GameData::Inst()->UserData();
}

template <class Row, class Table>
Growth<Row> GrowthOf(Table& table, int32_t abilityIndex) {
    // For index 100 the base is row 100, the increment row 101 and the bonuses rows 102 to 105.
    // Without a base the neighbours aren't looked up, since they would belong to something else.
    Growth<Row> growth{.base = table.Find(abilityIndex)};
    if (!growth.base)
        return growth;
    // The sum is made in 64 bits, so an index near the top of the 32-bit range can't overflow.
    growth.increment = table.Find(int64_t{abilityIndex} + 1);
    for (int32_t i = 0; i < kBonusRows; ++i)
        growth.bonuses[static_cast<size_t>(i)] = table.Find(int64_t{abilityIndex} + 2 + i);
    return growth;
}

// Gives 0 for an unknown item, which callers treat as having no ability row.
int32_t AbilityIndex(int32_t itemID) {
    const Shared<_TABLE_ITEM> item = Tables().mTableItem.Find(itemID);
    return item ? item->dwItemAbilityIndex : 0;
}

int64_t ValueAt(const Shared<_TABLE_MERCENARY_ABILITY>& row, int32_t index) {
    return row ? row->Ability.At(index).dwValue : 0;
}

} // namespace

Growth<_TABLE_MERCENARY_ABILITY> MercenaryGrowth(int32_t abilityIndex) {
    return GrowthOf<_TABLE_MERCENARY_ABILITY>(Tables().mTableMercenaryAbility, abilityIndex);
}

Growth<_TABLE_CONJURANT_ABILITY> ConjurantGrowth(int32_t abilityIndex) {
    return GrowthOf<_TABLE_CONJURANT_ABILITY>(Tables().mTableConjurantAbility, abilityIndex);
}

Shared<_TABLE_MERCENARY_ABILITY> MercenaryRow(int32_t itemID) {
    const int32_t index = AbilityIndex(itemID);
    return index != 0 ? Tables().mTableMercenaryAbility.Find(index) : nullptr;
}

Shared<_TABLE_CONJURANT_ABILITY> ConjurantRow(int32_t itemID) {
    const int32_t index = AbilityIndex(itemID);
    return index != 0 ? Tables().mTableConjurantAbility.Find(index) : nullptr;
}

Shared<Zelqor::Struct::_ITEM_DATA> OwnedMercenary(int32_t itemID) {
    return Zelqor::Extensions_Struct::Find(Player().ItemData, itemID);
}

Shared<Zelqor::Struct::_CONJURANT_INFO> HeldConjurant(int32_t itemID) {
    // The id is checked before the cast, which would turn -1 into 4294967295.
    return itemID > 0 ? Zelqor::Extensions_Struct::Find(Player().BattleConjurantData, static_cast<uint32_t>(itemID))
                      : nullptr;
}

bool IsTrainedMercenary(int32_t itemID) {
    const Shared<_TABLE_MERCENARY_ABILITY> row = MercenaryRow(itemID);
    const Shared<Zelqor::Struct::_ITEM_DATA> owned = OwnedMercenary(itemID);
    // Reaching the total exactly is enough. A missing ability row counts as untrained, however
    // much experience there is.
    return row && owned && owned->nItemExp >= row->dwTotalEXP;
}

bool IsTrainedConjurant(int32_t itemID) {
    const Shared<_TABLE_CONJURANT_ABILITY> row = ConjurantRow(itemID);
    const Shared<Zelqor::Struct::_CONJURANT_INFO> held = HeldConjurant(itemID);
    return row && held && held->llExp >= row->dwTotalEXP;
}

// A line that starts at 201 stands at 201 on level 0 and at 203 on level 2, so the ids of its
// stages must follow one another.
int32_t NextStage(int32_t firstID, int32_t level) {
    if (level == kLastLevel)
        return 0;
    // A level from the record may be anything; the sum wraps, and names no item.
    return WrappingAdd(firstID, level);
}

bool IsZoneAhead(int32_t zoneID) {
    const Shared<_TABLE_ZONE> zone = Tables().mTableZone.Find(zoneID);
    // With a condition of 30, a player who has reached zone 29 still has it ahead, and one at 30
    // doesn't.
    return zone && Player().nMaxZone < zone->dw_Condition;
}

// With a base of 100, an increment of 7, 12 experience and a bonus of 20, training adds 12 * 7 / 5
// = 16 and the result is 136. Dividing first would add only 14.
int64_t MercenaryValue(const Growth<_TABLE_MERCENARY_ABILITY>& growth, int32_t index, int64_t experience,
                       const Shared<_TABLE_MERCENARY_ABILITY>& bonus) {
    // Experience from the record may be anything, so the sums wrap rather than overflow.
    const int64_t trained = WrappingMul(experience, ValueAt(growth.increment, index)) / kMercenaryStep;
    return WrappingAdd(WrappingAdd(ValueAt(growth.base, index), trained), ValueAt(bonus, index));
}

bool HasEmptyOpenLine(int32_t itemID, const SharedList<Shared<Zelqor::Struct::_RANDOM_ABILITY>>& lines,
                      int32_t expansionLevel) {
    const Shared<_TABLE_ITEM> item = Tables().mTableItem.Find(itemID);
    const Shared<_TABLE_ITEM_ABILITY> abilities =
        item ? Tables().mTableItemAbility.Find(item->dwItemAbilityIndex) : nullptr;
    if (!abilities)
        return false;
    const int32_t open = std::min(abilities->dwRanAbilityMaxCount, expansionLevel);
    for (int32_t i = 0; i < open; ++i)
        if (const Shared<Zelqor::Struct::_RANDOM_ABILITY> line = lines.At(i); !line || line->nIndex == 0)
            return true;
    return false;
}

SharedList<Shared<_TABLE_ITEM>> RowsOfKind(SharedList<Shared<_TABLE_ITEM>>& cache, bool (*isKind)(const _TABLE_ITEM&),
                                           int32_t type) {
    // `isKind` is asked only while the cache is empty, so each kind needs a cache of its own.
    if (cache.Count() == 0)
        for (const Shared<_TABLE_ITEM>& row : Tables().mTableItem.Values())
            if (isKind(*row))
                cache.Add(row);
    // This is the cache itself, so a caller that changes the result changes later answers too.
    if (type == 0)
        return cache;
    SharedList<Shared<_TABLE_ITEM>> rows;
    for (const Shared<_TABLE_ITEM>& row : cache)
        if (row->dwEquipItemType == type)
            rows.Add(row);
    return rows;
}

} // namespace CompanionRows
