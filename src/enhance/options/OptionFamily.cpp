/*
 * Sorts records with option lines into families by equip slot and routes lookups and requests to
 * the list or packet of that family. An item id gives the equip slot and Of turns that into a
 * family; FindFresh and Identifier then choose the matching list and key. The three Send functions
 * take the family together with that identifier, so both must come from the same record. Conjurant
 * groups are kept as entries by type rather than as item records, so a record is assembled for
 * them on request.
 */
#include "enhance/options/OptionFamily.h"

#include "enhance/options/UIItemOptionShop.h"
#include "flow/state/GameData.h"
#include "protocol/EquipSlotTool.h"
#include "protocol/Extensions_Struct.h"
#include "protocol/state/player/CompanionData.h"
#include "protocol/state/player/UserData.h"
#include "tables/TableHelper.h"
#include "tables/TableManager.h"
#include "tables/rows/items/ItemRows.h"

using namespace Zelqor;

namespace OptionFamily {

namespace {

/// Pets keep a row for each star, a thousand keys apart above the soul's.
constexpr int64_t kPetStarRows = 1000;

// Keys are added up in 64 bits and checked before they are narrowed. Without the check a key of
// 4294967296 would become 0 and could find some other row; here it gives null.
Shared<_TABLE_ITEM_ABILITY> FindRow(int64_t key) {
    return InRange(key, std::numeric_limits<uint32_t>::max())
               ? TableManager::instance().mTableItemAbility.Find(static_cast<uint32_t>(key))
               : nullptr;
}

} // namespace

// The first match wins, so the order of the tests matters if a slot satisfies two of them. A slot
// that matches none is an Item; there is no failure value, and pets have no test of their own.
Family Of(int32_t equipSlot) {
    using namespace EquipSlotTool;
    if (IsFigure(equipSlot))
        return Figure;
    if (IsGoldCard(equipSlot))
        return GoldCard;
    if (IsGuardianCard(equipSlot))
        return GuardianCard;
    if (IsTrophy(equipSlot))
        return Trophy;
    if (IsConjurant(equipSlot))
        return Conjurant;
    if (IsAccessory(equipSlot))
        return Accessory;
    return Item;
}

Shared<_TABLE_ITEM_ABILITY> AbilityRow(const Struct::_ITEM_DATA& itemData) {
    const auto tbl = TableManager::instance().mTableItem.Find(itemData.nItemID);
    if (!tbl)
        return nullptr;
    const auto row = FindRow(tbl->dwItemAbilityIndex);
    const int32_t equipSlot = tbl->dwEquipItemType;
    // Stays -1 for items whose row does not depend on stars. An accessory adds its stars to its
    // own id: id 500 with 3 stars gives key 503. A pet starts from its soul's id and goes one step
    // further than its stars: soul 7000 with 2 stars gives 7000 + 2000 + 1000 = 10000.
    int64_t starred = -1;
    if (EquipSlotTool::IsAccessory(equipSlot))
        starred = int64_t{itemData.nItemID} + itemData.nStarGradeLevel;
    else if (EquipSlotTool::IsPet(equipSlot))
        starred = int64_t{TableHelper::GetPetSoulItem(itemData.nItemID)} +
                  int64_t{itemData.nStarGradeLevel} * kPetStarRows + kPetStarRows;
    // The row named by the item table is kept when it already is the starred one. Otherwise the
    // starred key decides alone: if no such row exists the result is null, not the unstarred row.
    if (starred >= 0 && (!row || int64_t{row->dwID} != starred))
        return FindRow(starred);
    return row;
}

Shared<Struct::_ITEM_DATA> ConjurantRecord(int32_t itemID, int32_t type) {
    const auto entry = GameData::Inst()->UserData()->BattleConjurantData.Find(
        [&](const auto& conjurant) { return conjurant && conjurant->nType == type; });
    if (!entry)
        return nullptr;
    const auto record = MakeShared<Struct::_ITEM_DATA>();
    record->nItemID = itemID;
    record->nSlotID = type;
    // The number of opened lines is copied and stays as it was at this call, unlike the shared
    // lines.
    record->nExpansionLevel = entry->nExpansionLevel;
    // A missing list is created in the player's entry first, so that the record and the entry hold
    // the same one. Lines that a later reply writes into the entry then show in this record too.
    if (!entry->RandomAbility)
        entry->RandomAbility = decltype(entry->RandomAbility)::Make();
    record->RandomAbility = entry->RandomAbility;
    return record;
}

Shared<Struct::_ITEM_DATA> FindFresh(const Struct::_ITEM_DATA& itemData) {
    const auto& player = GameData::Inst()->UserData();
    // The family comes from the item table by item id, while the search may go by slot id, so the
    // record passed in needs both filled.
    switch (Of(TableHelper::GetEquipItemType(itemData.nItemID))) {
    case Figure: return Extensions_Struct::FindSlotID(player->FigureData, itemData.nSlotID);
    case GoldCard: return Extensions_Struct::FindSlotID(player->GoldCardData, itemData.nSlotID);
    case GuardianCard: return Extensions_Struct::FindSlotID(player->GuardianCardData, itemData.nSlotID);
    case Trophy: return Extensions_Struct::FindSlotID(player->TrophyData, itemData.nSlotID);
    case Conjurant: return ConjurantRecord(itemData.nItemID, itemData.nSlotID);
    // Accessories have their own list but are searched by item id, as plain items are.
    case Accessory: return Extensions_Struct::Find(player->AccData, itemData.nItemID);
    case Item: return Extensions_Struct::Find(player->ItemData, itemData.nItemID);
    }
    // Reached only by a value outside the enum, since each family returns above.
    return nullptr;
}

// Gives the same key by which FindFresh searches. Accessories and plain items take the default
// branch.
int32_t Identifier(const Struct::_ITEM_DATA& itemData) {
    switch (Of(TableHelper::GetEquipItemType(itemData.nItemID))) {
    case Figure:
    case GoldCard:
    case GuardianCard:
    case Trophy:
    case Conjurant: return itemData.nSlotID;
    default: return itemData.nItemID;
    }
}

bool SendChange(Family family, int32_t id, int32_t nAuto, int32_t nGrade, const SharedList<int32_t>& nSelect,
                UIItemOption::Response response) {
    // Only one case runs, so the response is moved once at most. For an accessory the id is an
    // item id, although the request's parameter is called nSlotID.
    switch (family) {
    case Figure: return UIItemOption::Send_FigureOptionChange(id, nAuto, nGrade, nSelect, std::move(response));
    case GoldCard: return UIItemOption::Send_GoldcardOptionChange(id, nAuto, nGrade, nSelect, std::move(response));
    case GuardianCard:
        return UIItemOption::Send_GuardiancardOptionChange(id, nAuto, nGrade, nSelect, std::move(response));
    case Trophy: return UIItemOption::Send_TrophyOptionChange(id, nAuto, nGrade, nSelect, std::move(response));
    case Conjurant: return UIItemOption::Send_ConjurantOptionChange(id, nAuto, nGrade, nSelect, std::move(response));
    case Accessory: return UIItemOption::Send_AccOptionChange(id, nAuto, nGrade, nSelect, std::move(response));
    case Item: return UIItemOption::Send_OptionChange(id, nAuto, nGrade, nSelect, std::move(response));
    }
    return false;
}

bool SendLock(Family family, int32_t id, const SharedList<int32_t>& locks, UIItemOption::Response response) {
    switch (family) {
    case Figure: return UIItemOption::Send_FigureOptionLock(id, locks, std::move(response));
    case GoldCard: return UIItemOption::Send_GoldcardOptionLock(id, locks, std::move(response));
    case GuardianCard: return UIItemOption::Send_GuardiancardOptionLock(id, locks, std::move(response));
    case Trophy: return UIItemOption::Send_TrophyOptionLock(id, locks, std::move(response));
    case Conjurant: return UIItemOption::Send_ConjurantOptionLock(id, locks, std::move(response));
    // Accessories have no lock request of their own. They share the one for items, whose reply has
    // room for either record.
    case Accessory:
    case Item: return UIItemOption::Send_ItemOptionLock(id, locks, std::move(response));
    }
    return false;
}

// Here accessories part from items again and have their own purchase. The locks come before group
// and grade, unlike the selection in SendChange, which comes last.
bool SendBuy(Family family, int32_t id, const SharedList<int32_t>& locks, int32_t nGroup, int32_t nGrade,
             UIItemOption::Response response) {
    switch (family) {
    case Figure: return UIItemOptionShop::Send_FigureOptionBuy(id, locks, nGroup, nGrade, std::move(response));
    case GoldCard: return UIItemOptionShop::Send_GoldcardOptionBuy(id, locks, nGroup, nGrade, std::move(response));
    case GuardianCard:
        return UIItemOptionShop::Send_GuardiancardOptionBuy(id, locks, nGroup, nGrade, std::move(response));
    case Trophy: return UIItemOptionShop::Send_TrophyOptionBuy(id, locks, nGroup, nGrade, std::move(response));
    case Conjurant: return UIItemOptionShop::Send_ConjurantOptionBuy(id, locks, nGroup, nGrade, std::move(response));
    case Accessory: return UIItemOptionShop::Send_AccOptionBuy(id, locks, nGroup, nGrade, std::move(response));
    case Item: return UIItemOptionShop::Send_OptionBuy(id, locks, nGroup, nGrade, std::move(response));
    }
    return false;
}

} // namespace OptionFamily
