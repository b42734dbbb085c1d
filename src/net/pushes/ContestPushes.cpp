/*
 * Applies pushes about PvP and the dungeon master contest to the player record, then tells the
 * windows through PushHooks and badge checks. Handlers that write to the record leave early while
 * there is no player, and each one returns kHandled whether or not it changed something.
 */
#include "net/pushes/PushSupport.h"
#include "protocol/Extensions_Packet.h"
#include "protocol/Extensions_Struct.h"
#include "protocol/packets/RewardItem.h"
#include "protocol/packets/contents/DungeonMasterPackets.h"
#include "protocol/packets/contents/PvpPackets.h"
#include "tables/TableHelper.h"
#include "ui/badges/BadgeManager.h"

using namespace Zelqor;
using namespace Zelqor::Enum;
using namespace Zelqor::Packet;

namespace Network {
namespace {

// The tally and the popup share one reward object. The message is set last, after the popup has
// been opened.
void PresentTrophy(const Struct::_ITEM_DATA& trophy) {
    const auto reward = MakeShared<_REWARD_ITEM>();
    reward->nItemID = trophy.nItemID;
    reward->nCount = trophy.nCount;
    PushHooks::rewardsTallied({reward});
    PushHooks::openRewardPopup(eUI_NONE, {reward}, 0);
    PushHooks::setRewardPopupMessage(TableHelper::GetLocalization("UI_InterDungeon_022"));
}

} // namespace

int32_t PacketManager::Recv_PvpInfo(_PACKET_BROADCAST_PVP_INFO& data) {
    const auto player = Player();
    if (!player || !data.PvpData)
        return kHandled;
    // The hook runs before the record is replaced, so during the call player->PvpData still holds
    // the previous result.
    PushHooks::pvpResultReceived(data.PvpData);
    player->PvpData = data.PvpData;
    BadgeManager::InstanceCheck("InterPVP.BadgeCheckPVPReward");
    return kHandled;
}

int32_t PacketManager::Recv_DungeonMasterPartyUpdateInfo(_PACKET_BROADCAST_DUNGEON_MASTER_PARTY_UPDATE_INFO& data) {
    PushHooks::dungeonMasterPartyChanged(data.eState, data.nMemberCount);
    return kHandled;
}

int32_t PacketManager::Recv_DungeonMasterPartyBattleInfo(_PACKET_BROADCAST_DUNGEON_MASTER_PARTY_BATTLE_INFO& /*data*/) {
    return kHandled;
}

int32_t PacketManager::Recv_DungeonMasterPartyEnd(_PACKET_BROADCAST_DUNGEON_MASTER_PARTY_END& data) {
    const auto player = Player();
    if (!player)
        return kHandled;
    player->nDunGeonMasterPartyID = data.nDungeonMasterPartyID;
    player->nSeeznID = data.nSeeznID;
    if (data.TrophyData)
        Extensions_Struct::UpdateItemData(player->TrophyData, data.TrophyData);
    Extensions_Packet::UpdatePoint(player, data.llPoint);
    PushHooks::pointsChanged();
    PushHooks::dungeonMasterMatchEnded(data.eState);
    PushHooks::trophiesChanged();
    // The popup waits until the record and the hooks are done. A push without TrophyData still
    // updates points and badges.
    if (data.TrophyData)
        PresentTrophy(*data.TrophyData);
    BadgeManager::InstanceCheckMethodName("InterTrophy.BadgeCheckInven");
    BadgeManager::Show("InterDungeonMaster.BadgeStateChange", true);
    return kHandled;
}

int32_t
PacketManager::Recv_DungeonMasterPartySeeznUpdateInfo(_PACKET_BROADCAST_DUNGEON_MASTER_PARTY_SEEZN_UPDATE_INFO& data) {
    const auto player = Player();
    if (!player)
        return kHandled;
    player->nSeeznID = data.nSeeznID;
    // The season number is stored either way, but the party is left only on a change: 7 to 7 stops
    // here, while 7 to 8 clears the party ID and raises both hooks.
    if (data.nOldSeeznID == data.nSeeznID)
        return kHandled;
    player->nDunGeonMasterPartyID = 0;
    PushHooks::dungeonMasterZoneClosed();
    PushHooks::dungeonMasterSeasonChanged();
    return kHandled;
}

} // namespace Network
