#include "enhance/stars/UIItemGradeUpAccessory.h"

#include "battle/hud/InterInGame.h"
#include "flow/state/GameData.h"
#include "protocol/Enums.h"
#include "protocol/EquipSlotTool.h"
#include "protocol/Extensions_Packet.h"
#include "protocol/Extensions_Struct.h"
#include "protocol/packets/player/ItemPackets.h"
#include "protocol/state/player/UserData.h"
#include "tables/TableHelper.h"
#include "ui/StoreReply.h"

using namespace Zelqor;

namespace {

void MergeItem(Extensions_Struct::ItemList& list, const Shared<Struct::_ITEM_DATA>& item) {
    if (!Extensions_Struct::IsValid(item))
        return;
    item->Safety();
    Extensions_Struct::UpdateItemData(list, item);
}

/// A consumed item's count, where the player keeps it.
void StoreRemainder(const Shared<Struct::_USER_DATA>& player,
                    const Packet::_PACKET_RESPONSE_GRADEUP_ITEM::MaterialData& material) {
    const bool isAccessory = EquipSlotTool::IsAccessory(TableHelper::GetEquipItemType(material.nItemID));
    if (const auto owned = Extensions_Struct::Find(isAccessory ? player->AccData : player->ItemData, material.nItemID))
        owned->nCount = material.nCount;
}

void StoreGradedUp(const Packet::_PACKET_RESPONSE_GRADEUP_ITEM& reply) {
    const auto& player = GameData::Inst()->UserData();
    MergeItem(player->AccData, reply.AccData);
    MergeItem(player->ItemData, reply.ItemData);
    for (const auto& material : reply.Materials)
        if (material && material->nItemID != 0)
            StoreRemainder(player, *material);
    GameData::Inst()->UpdateAbility(reply);
    bool isShownPoint = false;
    Extensions_Packet::UpdatePoint(player, reply.llPoint, [&](const SharedList<int64_t>& changes) {
        for (const int32_t point : {Enum::GOLD, Enum::DIAMOND, Enum::RED_DIAMOND})
            isShownPoint = isShownPoint || changes.At(point) != 0;
    });
    if (isShownPoint)
        InterInGame::RefreshPoints();
}

} // namespace

bool UIItemGradeUpAccessory::Send_GradeupItem(int32_t nItemID,
                                              const SharedList<Shared<Struct::_MATERIAL_DATA>>& materials,
                                              Callback<bool> response) {
    if (Network::Packets().IsAwaiting<Packet::_PACKET_REQUEST_GRADEUP_ITEM>())
        return false;
    const auto sent = materials ? materials : SharedList<Shared<Struct::_MATERIAL_DATA>>::Make();
    Network::Packets().Send_GradeupItem(StoreReply(&StoreGradedUp, std::move(response)), nItemID, sent);
    return true;
}
