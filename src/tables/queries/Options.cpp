/*
 * Answers how many option lines an item has and whether a line is out of step with the item's
 * level. The line count comes from the item's expansion level, its ability row or a mercenary's
 * record, depending on the slot. The two checks on lines share AnyGatedLine and differ in the
 * predicate they pass: one looks for filled lines above the item's level, the other for empty
 * lines already within reach.
 */
#include "protocol/EquipSlotTool.h"
#include "protocol/Extensions_Struct.h"
#include "protocol/enums/SlotEnums.h"
#include "protocol/state/player/UserData.h"
#include "tables/TableHelper.h"
#include "tables/queries/Sources.h"
#include "tables/rows/items/ItemRows.h"

using namespace QuerySources;
using namespace Zelqor::Enum;
using namespace Zelqor::EquipSlotTool;

namespace {

/// A company shares its option lines, which are kept with its first mercenary.
int32_t CompanyLineCount(int32_t slot) {
    const auto first = Tables().mTableItem.Values().Find([slot](const Shared<_TABLE_ITEM>& item) {
        return item->dwEquipItemType == slot &&
               (item->dwItemType == ITEMTYPE_MERCENARY || item->dwItemType == ITEMTYPE_ELITE_MERCENARY);
    });
    // With no mercenary row for the slot, or one that the player does not own, the count is 0.
    const auto owned =
        first ? Zelqor::Extensions_Struct::Find(Player()->ItemData, static_cast<int32_t>(first->dwID)) : nullptr;
    return owned ? owned->nExpansionLevel : 0;
}

bool OpensLinesByExpansion(int32_t slot) {
    return IsEquipment(slot) || IsAccessory(slot) || IsFigure(slot) || IsGoldCard(slot) || IsGuardianCard(slot) ||
           IsPet(slot) || IsSlate(slot) || IsConjurant(slot) || slot == EQUIPSLOT_SEAL || slot == EQUIPSLOT_TROPHY;
}

/// Whether `matches(level that opens it, whether it holds an ability)` for any line that has such a level.
bool AnyGatedLine(const Zelqor::Struct::_ITEM_DATA& item, const _TABLE_ITEM_ABILITY& abilities, auto matches) {
    // The smaller bound keeps the index inside the condition list when that is shorter than the
    // line maximum. A required level of 0 marks a line without a gate, which is skipped.
    for (int32_t i = 0; i < std::min(abilities.dwRanAbilityMaxCount, abilities.dwRanAbilityconditionID.Count()); ++i) {
        const int32_t requiredLevel = abilities.dwRanAbilityconditionID[i];
        const auto line = item.RandomAbility.At(i);
        if (requiredLevel != 0 && matches(requiredLevel, line && line->nIndex != 0))
            return true;
    }
    return false;
}

} // namespace

int32_t TableHelper::GetRandomAbilityCount(const OwnedItem& itemData) {
    const auto item = GetTable(itemData);
    if (!item)
        return 0;
    const int32_t slot = item->dwEquipItemType;
    if (OpensLinesByExpansion(slot))
        return itemData->nExpansionLevel;
    if (IsSkin(slot)) {
        const auto abilities = Tables().mTableItemAbility.Find(item->dwItemAbilityIndex);
        return abilities ? abilities->dwRanAbilityMaxCount : 0;
    }
    return IsMercenary(slot) ? CompanyLineCount(slot) : 0;
}

std::pair<int32_t, int32_t> TableHelper::GetRandomAbility(int32_t group, int32_t grade) {
    const auto row = Tables().mTableRandomAbility.Find(group);
    if (!row || grade <= 0)
        return {};
    // Grades count from 1, so grade 3 reads element 2; the check above keeps the index from going
    // negative.
    return {row->dwabilityIndex, row->dwabilitycount.At(grade - 1)};
}

bool TableHelper::IsProblemItemData(const OwnedItem& itemData, const Shared<_TABLE_ITEM>& tbl,
                                    Shared<_TABLE_ITEM_ABILITY> tblItemAbility) {
    if (!tbl || !itemData)
        return true;
    if (!tblItemAbility)
        tblItemAbility = Tables().mTableItemAbility.Find(tbl->dwItemAbilityIndex);
    // A missing ability row counts as a problem, just like a missing item.
    if (!tblItemAbility)
        return true;
    const bool byStars = IsAccessory(tbl->dwEquipItemType) || IsPet(tbl->dwEquipItemType);
    // With level 3, a filled line that requires 5 makes the item a problem; an empty one does not.
    const int32_t level = byStars ? itemData->nStarGradeLevel : itemData->nEnchant;
    return AnyGatedLine(*itemData, *tblItemAbility,
                        [&](int32_t required, bool filled) { return filled && level < required; });
}

bool TableHelper::RedDotSealOption(const OwnedItem& itemData) {
    const auto item = GetTable(itemData);
    const auto abilities = item ? Tables().mTableItemAbility.Find(item->dwItemAbilityIndex) : nullptr;
    return abilities && AnyGatedLine(*itemData, *abilities, [&](int32_t required, bool filled) {
               return !filled && itemData->nEnchant >= required;
           });
}
