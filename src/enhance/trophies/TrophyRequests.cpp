// The trophies' requests and red dot, which need none of their windows.

#include "battle/hud/InterInGame.h"
#include "enhance/trophies/InterTrophy.h"
#include "enhance/trophies/UIInventoryTrophy.h"
#include "enhance/trophies/UIItemEnchantTrophy.h"
#include "flow/state/GameData.h"
#include "flow/state/inventory/InventoryData.h"
#include "modes/master/InterDungeonMaster.h"
#include "protocol/ErrorCode.h"
#include "protocol/Extensions_Packet.h"
#include "protocol/Extensions_Struct.h"
#include "protocol/packets/player/TrophyPackets.h"
#include "protocol/state/player/ItemData.h"
#include "protocol/state/player/UserData.h"
#include "tables/TableHelper.h"
#include "ui/StoreReply.h"

using namespace Zelqor;
using namespace Zelqor::Packet;
using Network::Packets;

namespace {

/// The trophies open to the player.
constexpr uint32_t kTrophiesOpen = 30009;

Struct::_USER_DATA& Player() {
    return *GameData::Inst()->UserData();
}

void StoreEquip(const _PACKET_RESPONSE_TROPHY_EQUIP& reply) {
    // A place that the row does not have is the server's mistake: the trophies worn stay as they are.
    Player().nEquipTrophy.TrySet(reply.nEquipSlot, reply.nSlotID);
    GameData::Inst()->UpdateAbility(reply);
    InterDungeonMaster::SetLastAbility(reply.DungeonMasterLastAbility);
}

/// Every answer to a roll carries the trophy and the points spent on it. Only a level gained changes the stats: a
/// failed roll leaves them, whatever ability arrays its reply carries.
void StoreEnchant(const _PACKET_RESPONSE_ENCHANT_TROPHY& reply, bool levelled) {
    if (reply.TrophyData) {
        reply.TrophyData->Safety();
        Extensions_Struct::UpdateItemData(Player().TrophyData, reply.TrophyData);
    }
    if (levelled) {
        GameData::Inst()->UpdateAbility(reply);
        InterDungeonMaster::SetLastAbility(reply.DungeonMasterLastAbility);
    }
    Extensions_Packet::UpdatePoint(GameData::Inst()->UserData(), reply.llPoint);
    InterInGame::RefreshPoints();
}

} // namespace

void UIInventoryTrophy::Send_TrophyEquip(int32_t nSlotID, int32_t nEquipSlot, Callback<> response) {
    Packets().Send_TrophyEquip(StoreReply(&StoreEquip, IfSucceeded(std::move(response))), nSlotID, nEquipSlot);
}

bool UIItemEnchantTrophy::Send_EnchantTrophy(int32_t nSlotID, int32_t nCount, Callback<bool> response) {
    if (Packets().IsAwaiting<_PACKET_REQUEST_ENCHANT_TROPHY>())
        return false;
    bDirty = true;
    const auto answer = HandleReply([response](const _PACKET_RESPONSE_ENCHANT_TROPHY& reply) {
        if (reply.nReturnCode > 0 || reply.nReturnCode == ErrorCode::ERROR_ENCHANT_FAIL)
            StoreEnchant(reply, reply.nReturnCode > 0);
        else
            UIPlayerInfo::ErrorSign(1);
        response(reply.nReturnCode > 0);
    });
    // A roll that failed is no error: nothing is counted or shown for it.
    Packets().Send_EnchantTrophy(
        [answer](_PACKET_RESPONSE_ENCHANT_TROPHY& reply) {
            const int32_t code = answer(reply);
            return code == ErrorCode::ERROR_ENCHANT_FAIL ? 0 : code;
        },
        nSlotID, nCount);
    return true;
}

bool InterTrophy::BadgeCheckInven(const BadgeManager::Arguments& arguments) {
    if (!TableHelper::CheckCondition(kTrophiesOpen))
        return false;
    bool found = false;
    for (size_t i = 0; i < arguments.size() && !found; ++i)
        if (const std::optional<int32_t> tabType = BadgeManager::IntArgument(arguments, i))
            InventoryData::GetItemNode(*tabType, [&](const auto& node) {
                found = found || (Extensions_Struct::IsValid(node->itemData) && TableHelper::isRedDot(node->itemData));
            });
    return found;
}
