/*
 * Registers the Recv_ methods of PacketManager as handlers for what the server sends unasked. The
 * methods themselves are grouped by topic, such as contests, daily resets and guilds, and meet in
 * this one list.
 */
#include "net/PacketManager.h"
#include "protocol/Packets.h"

namespace Network {

// A new push needs both a Recv_ method and a line here; without the line this function does not
// connect it. The method pointer is the sole argument, so the packet a handler serves follows from
// its parameter type: changing that type changes which push it gets.
void PacketManager::AddBroadcastPck() {
    AddPushHandler(&PacketManager::Recv_DATETIME_UPDATE);
    AddPushHandler(&PacketManager::Recv_DAILY_INFO);
    AddPushHandler(&PacketManager::Recv_CHAT);
    AddPushHandler(&PacketManager::Recv_PREVIOUS_CHAT);
    AddPushHandler(&PacketManager::Recv_CHATBLOCK_PERMISSION);
    AddPushHandler(&PacketManager::Recv_PLAYER_REWARD);
    AddPushHandler(&PacketManager::Recv_ATTEND_UPDATE);
    AddPushHandler(&PacketManager::Recv_AttendInfo);
    AddPushHandler(&PacketManager::Recv_CLOSE);
    AddPushHandler(&PacketManager::Recv_Notice);
    AddPushHandler(&PacketManager::Recv_AURA_INFO);
    AddPushHandler(&PacketManager::Recv_PassUpdate);
    AddPushHandler(&PacketManager::Recv_ActiveArcana);
    AddPushHandler(&PacketManager::Recv_PvpInfo);
    AddPushHandler(&PacketManager::Recv_RaidZoneStart);
    AddPushHandler(&PacketManager::Recv_RaidAttackStart);
    AddPushHandler(&PacketManager::Recv_RaidZoneEnd);
    AddPushHandler(&PacketManager::Recv_RaidPartyInfo);
    AddPushHandler(&PacketManager::Recv_RaidBattleInfo);
    AddPushHandler(&PacketManager::Recv_QUEST_UPDATE);
    AddPushHandler(&PacketManager::Recv_QUEST_REWARD);
    AddPushHandler(&PacketManager::Recv_TITLE_QUEST_UPDATE);
    AddPushHandler(&PacketManager::Recv_TITLE_REWARD);
    AddPushHandler(&PacketManager::Recv_GuideQuestUpdate);
    AddPushHandler(&PacketManager::Recv_ArcanaQuestUpdate);
    AddPushHandler(&PacketManager::Recv_DungeonMasterPartyEnd);
    AddPushHandler(&PacketManager::Recv_DungeonMasterPartyUpdateInfo);
    // This handler just returns kHandled, so the push is accepted without effect.
    AddPushHandler(&PacketManager::Recv_DungeonMasterPartyBattleInfo);
    AddPushHandler(&PacketManager::Recv_DungeonMasterPartySeeznUpdateInfo);
    AddPushHandler(&PacketManager::Recv_GuildInfo);
    AddPushHandler(&PacketManager::Recv_ApplyGuildList);
    AddPushHandler(&PacketManager::Recv_GuildPlayerInfo);
    AddPushHandler(&PacketManager::Recv_Relic2MissionUpdate);
}

} // namespace Network
