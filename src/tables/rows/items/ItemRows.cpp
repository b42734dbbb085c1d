/*
 * Derives an item's texts, tab, grade check and set groups from its row, other tables and game
 * state. The set lookup goes from item to ability row to buff row and stores its result in the
 * item, so that method is not const.
 */
#include "tables/rows/items/ItemRows.h"

#include "flow/state/GameData.h"
#include "tables/TableHelper.h"
#include "tables/TableManager.h"

std::string _TABLE_ITEM::ItemName() const {
    return TableHelper::GetLocalization(szItemName);
}

std::string _TABLE_ITEM::ItemComment() const {
    return TableHelper::GetLocalization(szItemComment);
}

int32_t _TABLE_ITEM::TabType() const {
    // Type 2 with slot 3 gives tab 2003.
    return WrappingAdd(WrappingMul(dwItemType, 1000), dwEquipItemType);
}

bool _TABLE_ITEM::IsEnableGrade() const {
    // Within a main grade, the sub-grades count down.
    const auto [main, sub] = GameData::GetItemActiveGrade(dwEquipItemType);
    // With an active grade of main 4, sub 2, the grades 4/3 and 3/1 pass but 4/1 does not.
    return dwGradeMain < main || (dwGradeMain == main && dwGradeSub >= sub);
}

SharedList<int32_t> _TABLE_ITEM::GetItemGroup() {
    // Only a list that was found is kept; a failed lookup runs again on the next call.
    if (setGroups)
        return setGroups;
    TableManager& tables = TableManager::instance();
    const auto ability = tables.mTableItemAbility.TryGetValue(dwItemAbilityIndex);
    if (!ability || ability->dwEquipconditionbuff.empty())
        return nullptr;
    if (const auto setEffect = tables.mTableItemBuff.TryGetValue(ability->dwEquipconditionbuff[0]))
        setGroups = setEffect->dwEquipcondition;
    return setGroups;
}

std::string _TABLE_ITEM::ToString() const {
    return Format("{0} {1} {2} {3}", dwID, dwItemType, dwEquipItemType, ItemName());
}

void _TABLE_ITEM_ABILITY::GetRandomAbilityCondition(const Callback<int32_t, int32_t>& action) const {
    // The smaller bound keeps the index inside the list, and skipped zeros do not shift later slot
    // numbers.
    for (int32_t slot = 0; slot < std::min(dwRanAbilityMaxCount, dwRanAbilityconditionID.Count()); ++slot)
        if (const int32_t condition = dwRanAbilityconditionID[slot])
            action(slot, condition);
}

int32_t _TABLE_ITEM_ABILITY::GetExpansionLevel(int32_t index) const {
    return dwRanAbilityconditionID.At(index);
}
