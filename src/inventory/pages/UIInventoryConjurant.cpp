#include "inventory/pages/UIInventoryConjurant.h"

#include "flow/state/GameData.h"
#include "inventory/grids/Inventory.h"
#include "protocol/Enums.h"
#include "protocol/state/player/CompanionData.h"
#include "protocol/state/player/UserData.h"
#include "tables/TableManager.h"
#include "tables/rows/hero/GrowthRows.h"
#include "tables/rows/items/ItemRows.h"
#include "tables/rows/world/ZoneRows.h"

DEFINE_TYPE(UIInventoryConjurant);

using namespace Zelqor::Enum;
using namespace Zelqor::Struct;

SharedList<Shared<_TABLE_ITEM>> UIInventoryConjurant::listConjurant;

namespace {

constexpr std::array kKinds{EQUIPSLOT_BATTLE_CONJURANT_RAGE, EQUIPSLOT_BATTLE_CONJURANT_NATURE,
                            EQUIPSLOT_BATTLE_CONJURANT_DARK};
constexpr int32_t kLastLevel = 5;
constexpr int32_t kPerKind = 5;
/// The rage kind's first rescue waits for a zone; the others for a conjurant trained in full.
constexpr uint32_t kRageCondition = 10020;

TableManager& Tables() {
    return TableManager::instance();
}

const _USER_DATA& Player() {
    return *GameData::Inst()->UserData();
}

/// 8001, 8101 and 8201.
constexpr int32_t FirstID(int32_t slot) {
    return slot * 100 + 4701;
}

bool IsKind(int32_t slot) {
    return std::ranges::count(kKinds, slot) > 0;
}

Shared<_BATTLE_CONJURANT_DATA> Group(int32_t slot) {
    return IsKind(slot) ? Player().BattleConjurantData.At(slot - EQUIPSLOT_BATTLE_CONJURANT_RAGE) : nullptr;
}

/// The conjurant among all the kinds, or null if the player has none of that id.
Shared<_CONJURANT_INFO> Held(int32_t itemID) {
    for (const Shared<_BATTLE_CONJURANT_DATA>& group : Player().BattleConjurantData)
        if (group)
            if (const auto found = group->BattleConjurant.Find(
                    [itemID](const Shared<_CONJURANT_INFO>& info) { return info && info->nItemID == itemID; }))
                return found;
    return nullptr;
}

Shared<_TABLE_CONJURANT_ABILITY> AbilityRow(int32_t itemID) {
    const Shared<_TABLE_ITEM> item = Tables().mTableItem.Find(itemID);
    return item ? Tables().mTableConjurantAbility.Find(item->dwItemAbilityIndex) : nullptr;
}

bool FirstRescue(int32_t slot) {
    if (slot == EQUIPSLOT_BATTLE_CONJURANT_RAGE) {
        const Shared<_TABLE_CONDITION> condition = Tables().mTableCondition.Find(kRageCondition);
        return !condition || Player().nMaxZone >= condition->dwCondition_Value;
    }
    const Shared<_TABLE_CONJURANT_ABILITY> first = AbilityRow(FirstID(slot));
    if (!first || !Tables().mTableItem.Find(first->dwOpenCondition))
        return false;
    const Shared<_CONJURANT_INFO> prerequisite = Held(first->dwOpenCondition);
    const Shared<_TABLE_CONJURANT_ABILITY> trained = AbilityRow(first->dwOpenCondition);
    return prerequisite && trained && prerequisite->llExp >= trained->dwTotalEXP;
}

} // namespace

bool UIInventoryConjurant::CheckEnableRescue(int32_t slot, bool enableTrain) {
    const Shared<_BATTLE_CONJURANT_DATA> group = Group(slot);
    if (!group)
        return false;
    const bool ownsAny = group->BattleConjurant.Find(
                             [](const Shared<_CONJURANT_INFO>& info) { return info && info->nItemID != 0; }) != nullptr;
    if (!ownsAny)
        return FirstRescue(slot);
    if (enableTrain)
        return true;
    const int32_t level = group->nExpansionLevel;
    return level != 0 && level != kLastLevel && !Held(FirstID(slot) + level);
}

bool UIInventoryConjurant::CheckEnableOptionChange(int32_t slot) {
    const Shared<_BATTLE_CONJURANT_DATA> group = Group(slot);
    const Shared<_CONJURANT_INFO> first = group ? group->BattleConjurant.At(0) : nullptr;
    const Shared<_TABLE_ITEM> item = first ? Tables().mTableItem.Find(first->nItemID) : nullptr;
    const Shared<_TABLE_ITEM_ABILITY> abilities =
        item ? Tables().mTableItemAbility.Find(item->dwItemAbilityIndex) : nullptr;
    if (!abilities)
        return false;
    const int32_t open = std::min(abilities->dwRanAbilityMaxCount, group->nExpansionLevel);
    for (int32_t i = 0; i < open; ++i) {
        const Shared<_RANDOM_ABILITY> line = group->RandomAbility.At(i);
        if (!line || line->nIndex == 0)
            return true;
    }
    return false;
}

SharedList<Shared<_TABLE_ITEM>> UIInventoryConjurant::GetConjurantList(int32_t type) {
    if (listConjurant.Count() == 0)
        for (const Shared<_TABLE_ITEM>& row : Tables().mTableItem.Values())
            if (row->dwItemType == ITEMTYPE_BATTLE_CONJURANT)
                listConjurant.Add(row);
    if (type == 0)
        return listConjurant;
    SharedList<Shared<_TABLE_ITEM>> rows;
    for (const Shared<_TABLE_ITEM>& row : listConjurant)
        if (row->dwEquipItemType == type)
            rows.Add(row);
    return rows;
}

InvenKey UIInventoryConjurant::GetSelectConjurant(int32_t slot) {
    const Shared<_BATTLE_CONJURANT_DATA> group = Group(slot);
    const int32_t first = FirstID(slot);
    const int32_t level = group ? group->nExpansionLevel : 0;
    if (CheckEnableRescue(slot, false))
        return {first + level, 0};
    if (const int32_t equipped = Player().BattleConjurantEquip; equipped >= first && equipped < first + kPerKind)
        return {equipped, 0};
    return {first + std::min(level, kPerKind - 1), 0};
}

bool UIInventoryConjurant::BadgeCheckConjurantRescue(const BadgeManager::Arguments& /*arguments*/) {
    return std::ranges::any_of(kKinds, [](int32_t slot) { return CheckEnableRescue(slot, false); });
}

bool UIInventoryConjurant::BadgeCheckConjurantOptionChange(const BadgeManager::Arguments& /*arguments*/) {
    return std::ranges::any_of(kKinds, [](int32_t slot) { return CheckEnableOptionChange(slot); });
}
