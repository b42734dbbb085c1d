/*
 * Turns a tab type into an equip slot: each merged tab listed here stands for one fixed slot, and
 * any other type gives its remainder by 1000, so 2005 gives 5.
 */
#include "inventory/grids/TabTypes.h"

#include "flow/state/inventory/InventoryData.h"
#include "protocol/enums/SlotEnums.h"

int32_t TabTypes::EquipType(int32_t tabType) {
    using namespace Zelqor::Enum;
    switch (tabType) {
    case InventoryData::kAccessoryTab: return EQUIPSLOT_COMB1;
    case InventoryData::kPetTab:
    case InventoryData::kPetSoulStoneTab: return EQUIPSLOT_PET;
    case InventoryData::kFigureTab: return EQUIPSLOT_MONSTER_FIGURE;
    case InventoryData::kGoldCardTab: return EQUIPSLOT_GOLDCARD_WING;
    case InventoryData::kGuardianCardTab: return EQUIPSLOT_GUARDIANCARD_MONARCH;
    default: return tabType % kPerItemType;
    }
}
