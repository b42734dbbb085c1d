/*
 * Fills the equipment grid and sends the requests that put an item on or take it off. On creation
 * the page gives the grid a hook that marks locked miracle items. The reply to an equip request
 * goes to StoreEquipped, which writes the item into the user data first and then updates the
 * abilities and, for some slots, the hero's parts.
 */
#include "inventory/pages/UIInventoryEquip.h"

#include "battle/actors/entities/EntityManager.h"
#include "battle/actors/entities/EntityMyself.h"
#include "engine/widgets/graphics/Image.h"
#include "flow/state/GameData.h"
#include "inventory/grids/Inventory.h"
#include "inventory/slots/ItemSlot.h"
#include "protocol/Enums.h"
#include "protocol/EquipSlotTool.h"
#include "protocol/packets/player/ItemPackets.h"
#include "protocol/state/player/UserData.h"
#include "tables/TableHelper.h"
#include "tables/rows/items/ItemRows.h"
#include "ui/StoreReply.h"

DEFINE_TYPE(UIInventoryEquip);

using namespace Zelqor::Enum;

namespace {

bool IsLockedMiracle(const _TABLE_ITEM& row) {
    constexpr size_t kMiracleConditions = 1;
    // The sub-grade is also an index into the condition table, so its range is tested before the
    // lookup. A miracle row of sub-grade 3 counts as not locked.
    return row.dwGradeMain == ITEMGRADE_MIRACLE && (row.dwGradeSub == 1 || row.dwGradeSub == 2) &&
           !TableHelper::CheckCondition(GameData::tableWeaponConditionID[kMiracleConditions][row.dwGradeSub]);
}

/// The padlock is the only child of the slot's cover.
void ShowMiracleLock(const Ref<ItemSlot>& slot) {
    // The padlock is only switched on here, never off. A cover with no child or with several is
    // left as it is.
    if (slot->tbl && IsLockedMiracle(*slot->tbl) && slot->notExist && slot->notExist->Object()->ChildCount() == 1)
        slot->notExist->Object()->Child(0)->SetActive(true);
}

bool ShowsOnHero(int32_t slot) {
    return slot == EQUIPSLOT_WEAPON || slot == EQUIPSLOT_SKIN || slot == EQUIPSLOT_POTENTIAL ||
           Zelqor::EquipSlotTool::IsCostume(slot);
}

void StoreEquipped(const Zelqor::Packet::_PACKET_RESPONSE_ITEM_EQUIP& reply) {
    GameData::Inst()->UserData()->nEquipItem.TrySet(reply.nEquipSlot, reply.nItemID);
    GameData::Inst()->UpdateAbility(reply);
    if (const Ref<EntityMyself> hero = EntityManager::FindMyself(); hero && ShowsOnHero(reply.nEquipSlot))
        hero->ChangeParts();
}

} // namespace

void UIInventoryEquip::OnCreate() {
    inventory->onUpdateItemState = &ShowMiracleLock;
}

void UIInventoryEquip::UpdateData() {
    // A tab type of 0 means that no tab has been chosen yet, so the page starts with weapons;
    // later calls keep the chosen tab.
    if (inventory->tabType == 0)
        inventory->tabType = TabTypes::Make(ITEMTYPE_EQUIP_ITEM, EQUIPSLOT_WEAPON);
    inventory->UpdateData(/*scrollReposition=*/true);
}

void UIInventoryEquip::Send_ItemEquip(int32_t nItemID, int32_t equipSlot, Callback<> response) {
    Network::Packets().Send_ItemEquip(StoreReply(&StoreEquipped, IfSucceeded(response)), nItemID, equipSlot);
}
