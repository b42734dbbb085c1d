// The opening of boxes, which needs no popup: the use-all popup sends through it too.

#include "battle/hud/InterInGame.h"
#include "flow/state/GameData.h"
#include "flow/state/inventory/InventoryData.h"
#include "inventory/boxes/UISuppliesUse.h"
#include "protocol/Extensions_Packet.h"
#include "protocol/Extensions_Struct.h"
#include "protocol/packets/player/ItemPackets.h"
#include "protocol/state/player/UserData.h"
#include "tables/rows/items/ItemRows.h"
#include "ui/StoreReply.h"

using namespace Zelqor;
using Packet::_PACKET_REQUEST_BOX_OPEN;
using Packet::_PACKET_RESPONSE_BOX_OPEN;

namespace {

// Writes what the boxes gave into the player's own data, each kind of reward into its own list.
void StoreOpened(const _PACKET_RESPONSE_BOX_OPEN& reply) {
    const Extensions_Struct::User& player = GameData::Inst()->UserData();
    // A reply without the points leaves them as they were.
    Extensions_Packet::UpdatePoint(player, reply.llPoint);
    InterInGame::RefreshPoints();
    // Taken over when the reply has both the number and the ability data; with either one missing,
    // the stored ability stays.
    if (reply.llAbility && reply.LastAbility)
        GameData::Inst()->UpdateAbility(reply);
    for (const Shared<Packet::_REWARD_ITEM>& figure : reply.FigureData)
        if (figure)
            Extensions_Struct::UpdateItemDataCount(player->FigureData, figure);
    for (const Shared<Packet::_REWARD_ITEM>& entry : reply.ItemData) {
        // A null entry gets a null node. The node's row is needed to choose the list below, so an
        // entry without one is passed over.
        const auto node = entry ? InventoryData::FindItemNode({entry->nItemID, entry->nSlotID}) : nullptr;
        if (!node || !node->tbl)
            continue;
        const bool pack = Extensions_Struct::IsPackItem(node->tbl->dwItemType);
        Extensions_Struct::UpdateItemDataCount(pack ? player->Inventory : player->ItemData, entry);
    }
    for (const Shared<Packet::_REWARD_ITEM>& entry : reply.AccData)
        if (entry && InventoryData::FindItemNode({entry->nItemID, entry->nSlotID}))
            Extensions_Struct::UpdateItemDataCount(player->AccData, entry);
}

} // namespace

bool UISuppliesUse::IsSending() {
    return Network::Packets().IsAwaiting<_PACKET_REQUEST_BOX_OPEN>();
}

bool UISuppliesUse::Send_BoxOpen(int32_t nItemID, int64_t nCount, int32_t nReward, Opened callback) {
    // One opening is out at a time. On false nothing was sent and the callback will not run; a
    // count equal to kMostAtOnce still passes.
    if (nCount <= 0 || nCount > kMostAtOnce || IsSending())
        return false;
    const auto handle = [callback](const _PACKET_RESPONSE_BOX_OPEN& reply) {
        // Zero counts as a failure too: the callback gets the code with an empty reward, and
        // nothing is stored.
        if (reply.nReturnCode <= 0) {
            callback(reply.nReturnCode, {});
            UIPlayerInfo::ErrorSign(1);
            return;
        }
        // Stored before the callback, so that a popup reading the player's data there finds the
        // new counts.
        StoreOpened(reply);
        callback(reply.nReturnCode, reply.RewardItem);
    };
    Network::Packets().Send_BoxOpen(HandleReply(handle), nItemID, nCount, nReward);
    return true;
}
