/*
 * Sends the request to raise an item's grade and stores its reply. The upgraded item, the
 * remaining materials, the abilities and the points are brought up to date in turn, and the HUD's
 * points are refreshed last. One request may be unanswered at a time.
 */
#include "enhance/UIItemGradeUpAccessory.h"

#include "battle/hud/InterInGame.h"
#include "flow/state/GameData.h"
#include "protocol/EquipSlotTool.h"
#include "protocol/Extensions_Packet.h"
#include "protocol/Extensions_Struct.h"
#include "protocol/packets/player/ItemPackets.h"
#include "protocol/state/player/UserData.h"
#include "tables/TableHelper.h"
#include "ui/StoreReply.h"

using namespace Zelqor;

namespace {

// Skips an invalid item, so the reply may leave either list without one.
void MergeItem(Extensions_Struct::ItemList& list, const Shared<Struct::_ITEM_DATA>& item) {
    if (!Extensions_Struct::IsValid(item))
        return;
    item->Safety();
    Extensions_Struct::UpdateItemData(list, item);
}

/// A material that the player holds takes its new count, from the accessories for an accessory.
void StoreMaterial(const Struct::_USER_DATA& player,
                   const Packet::_PACKET_RESPONSE_GRADEUP_ITEM::MaterialData& material) {
    if (material.nItemID == 0)
        return;
    const bool accessory = EquipSlotTool::IsAccessory(TableHelper::GetEquipItemType(material.nItemID));
    // A material without a record is skipped; none is created for it.
    if (const auto held = Extensions_Struct::Find(accessory ? player.AccData : player.ItemData, material.nItemID))
        held->nCount = material.nCount;
}

void StoreGradedUp(const Packet::_PACKET_RESPONSE_GRADEUP_ITEM& reply) {
    const auto& player = GameData::Inst()->UserData();
    MergeItem(player->AccData, reply.AccData);
    MergeItem(player->ItemData, reply.ItemData);
    // Materials come after the merged items, so if an item appears as both, the material's count
    // is the one that stays.
    for (const auto& material : reply.Materials)
        if (material)
            StoreMaterial(*player, *material);
    GameData::Inst()->UpdateAbility(reply);
    Extensions_Packet::UpdatePoint(player, reply.llPoint);
    // Must follow UpdatePoint, or the display would be refreshed with the old points.
    InterInGame::RefreshPoints();
}

} // namespace

bool UIItemGradeUpAccessory::Send_GradeupItem(int32_t nItemID,
                                              const SharedList<Shared<Struct::_MATERIAL_DATA>>& materials,
                                              Callback<bool> response) {
    if (Network::Packets().IsAwaiting<Packet::_PACKET_REQUEST_GRADEUP_ITEM>())
        return false;
    // A null list is replaced by an empty one, so the request carries a list either way.
    const auto sent = materials ? materials : SharedList<Shared<Struct::_MATERIAL_DATA>>::Make();
    Network::Packets().Send_GradeupItem(StoreReply(&StoreGradedUp, std::move(response)), nItemID, sent);
    return true;
}
