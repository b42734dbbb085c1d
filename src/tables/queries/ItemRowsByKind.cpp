/*
 * Fetches the table rows that belong to an item of a given kind: the item itself, its abilities
 * and its enhancement. Most functions test the kind through FindItem and then build the
 * enhancement key from id and level. The out parameters are overwritten on each call and may be
 * null. For most kinds, true means that the item exists and has the right kind, even if its other
 * rows are missing.
 */
#include "protocol/EquipSlotTool.h"
#include "protocol/state/player/UserData.h"
#include "tables/TableHelper.h"
#include "tables/queries/Sources.h"
#include "tables/rows/items/EnhanceRows.h"
#include "tables/rows/items/ItemRows.h"

using namespace QuerySources;
using namespace Zelqor::EquipSlotTool;

namespace {

using KindTest = bool (*)(int32_t slot);

/// `item` is set for an item of any kind.
bool FindItem(int64_t id, KindTest isKind, Shared<_TABLE_ITEM>& item) {
    item = Tables().mTableItem.Find(id);
    return item && isKind(item->dwEquipItemType);
}

bool FindItem(int64_t id, KindTest isKind, Shared<_TABLE_ITEM>& item, Shared<_TABLE_ITEM_ABILITY>& abilities) {
    const bool found = FindItem(id, isKind, item);
    // The abilities are found by the item's ability index, not by its id. They stay null for a
    // wrong kind, so a set ability row also proves that the item is set and of the right kind; the
    // functions below rely on this.
    abilities = found ? Tables().mTableItemAbility.Find(item->dwItemAbilityIndex) : nullptr;
    return found;
}

} // namespace

bool TableHelper::GetTableWeapon(int32_t nItemID, Shared<_TABLE_ITEM>& tbl, Shared<_TABLE_ITEM_ABILITY>& tblAbility,
                                 Shared<_TABLE_ITEM_INTENSION_WEP>& tblIntensionWep) {
    const bool found = FindItem(nItemID, IsEquipment, tbl, tblAbility);
    // Reading tbl->dwID needs no test of its own, because tblAbility is set only together with
    // tbl.
    tblIntensionWep = tblAbility ? Tables().mTableItemIntensionWep.Find(tbl->dwID) : nullptr;
    return found;
}

bool TableHelper::GetTableAccessory(int32_t nItemID, int32_t nStarGradeLevel, int32_t nEnchant,
                                    Shared<_TABLE_ITEM>& tbl, Shared<_TABLE_ITEM_ABILITY>& tblAbility,
                                    Shared<_TABLE_ITEM_INTENSION_ACC>& tblIntension) {
    // Each star grade of an accessory is an item of its own: id 5001 with 2 stars reads item 5003.
    // Widening to 64 bits first keeps the sum from overflowing.
    const bool found = FindItem(int64_t{nItemID} + nStarGradeLevel, IsAccessory, tbl, tblAbility);
    // The enchant level goes into both parts of the key, and the stars into neither: id 5001 at
    // enchant 3 asks for LevelKey(5004, 3, 1000).
    const int64_t key = LevelKey(int64_t{nItemID} + nEnchant, nEnchant, 1000);
    tblIntension = tblAbility && nEnchant > 0 ? Tables().mTableItemIntensionAcc.Find(key) : nullptr;
    return found;
}

bool TableHelper::GetTableFigure(int32_t nItemID, int32_t nEnchant, Shared<_TABLE_ITEM>& tbl,
                                 Shared<_TABLE_ITEM_ABILITY>& tblAbility,
                                 Shared<_TABLE_ITEM_INTENSION_FIGURE>& tblIntension) {
    const bool found = FindItem(nItemID, IsFigure, tbl, tblAbility);
    // Enchant level 0 has no enhancement row to look up, so tblIntension is null for a figure that
    // is not enchanted.
    tblIntension =
        tblAbility && nEnchant > 0 ? Tables().mTableItemIntensionFigure.Find(LevelKey(nItemID, nEnchant)) : nullptr;
    return found;
}

bool TableHelper::GetTableGoldCard(int32_t nItemID, int32_t nEnchant, Shared<_TABLE_ITEM>& tbl,
                                   Shared<_TABLE_ITEM_ABILITY>& tblAbility,
                                   Shared<_TABLE_ITEM_INTENSION_FIGURE>& tblIntension) {
    const bool found = FindItem(nItemID, IsGoldCard, tbl, tblAbility);
    // Gold cards share the row type of figures but have a table of their own.
    tblIntension =
        tblAbility && nEnchant > 0 ? Tables().mTableItemIntensionGoldCard.Find(LevelKey(nItemID, nEnchant)) : nullptr;
    return found;
}

bool TableHelper::GetTableGuardianCard(int32_t nItemID, int32_t nStarGradeLevel, int32_t nEnchant,
                                       Shared<_TABLE_ITEM>& tbl, Shared<_TABLE_ITEM_SENTINEL_ABILITY>& tblAbility,
                                       Shared<_TABLE_ITEM_INTENSION_FIGURE>& tblIntension) {
    // Here the stars select the ability row and leave the item id alone, unlike accessories, where
    // they select another item.
    tblAbility = FindItem(nItemID, IsGuardianCard, tbl)
                     ? Tables().mTableItemSentinelAbility.Find(LevelKey(tbl->dwItemAbilityIndex, nStarGradeLevel))
                     : nullptr;
    tblIntension =
        tblAbility && nEnchant > 0 ? Tables().mTableItemIntensionSentinel.Find(LevelKey(nItemID, nEnchant)) : nullptr;
    // Stricter than the other kinds: a guardian card without an ability row for its stars gives
    // false, although tbl is set.
    return static_cast<bool>(tblAbility);
}

bool TableHelper::GetTableTrophy(int32_t nItemID, int32_t nEnchant, Shared<_TABLE_ITEM>& tbl,
                                 Shared<_TABLE_ITEM_ABILITY>& tblAbility,
                                 Shared<_TABLE_ITEM_INTENSION_TROPHY>& tblIntension) {
    const bool found = FindItem(nItemID, IsTrophy, tbl, tblAbility);
    // Level 0 is looked up as well, unlike for figures and gold cards.
    tblIntension = tblAbility ? Tables().mTableItemIntensionTrophy.Find(LevelKey(nItemID, nEnchant)) : nullptr;
    return found;
}

// Accepts the pet's id at any star level, since GetPetSoulItem keeps only the number below 1000.
// Both 101007 and 103007 with 2 stars lead to 100007 + 3 * 1000, which is 103007.
bool TableHelper::GetTablePet(int32_t nItemID, int32_t nStarGradeLevel, Shared<_TABLE_ITEM>& tbl,
                              Shared<_TABLE_ITEM_ABILITY>& tblAbility) {
    // A pet without stars lies one step above its soul.
    return FindItem(GetPetSoulItem(nItemID) + (int64_t{nStarGradeLevel} + 1) * 1000, IsPet, tbl, tblAbility);
}

bool TableHelper::GetTableSeal(int32_t nItemID, Shared<_TABLE_ITEM>& tbl, Shared<_TABLE_SEAL>& tblSeal) {
    tbl = Tables().mTableItem.Find(nItemID);
    const auto relics = Player()->RelicData;
    // Seals are matched by group, with nItemID as the group number, and the level comes from the
    // player's own seal. Without such a seal tblSeal is null.
    const auto seal =
        relics ? relics->Seal.Find([&](const auto& owned) { return owned && owned->nSealGroup == nItemID; }) : nullptr;
    tblSeal = seal ? Tables().mTableSeal.Find(LevelKey(nItemID, seal->nSealLevel, 1000)) : nullptr;
    // The result does not tell whether anything was found, so callers have to test tbl and
    // tblSeal.
    return true;
}
