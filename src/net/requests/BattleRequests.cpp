/*
 * Fills the request packets for zones, PvP, raids and dungeon master matches and sends them.
 * SendRequest takes the packet together with the caller's listener for the reply, while raid
 * damage goes out through Send without one. The values are neither checked nor clamped on the way,
 * so the caller answers for their range.
 */
#include "flow/state/GameData.h"
#include "net/PacketManager.h"
#include "protocol/packets/contents/DungeonMasterPackets.h"
#include "protocol/packets/contents/PvpPackets.h"
#include "protocol/packets/contents/RaidPackets.h"
#include "protocol/packets/contents/ZonePackets.h"

using namespace Zelqor::Packet;

namespace Network {

void PacketManager::Send_ChangeReapeat(const ReplyListener<_PACKET_RESPONSE_CHANGE_REAPEAT>& action, int32_t repeat) {
    SendRequest(action, _PACKEET_REQUEST_CHAGNE_REAPEAT{.nReapeat = repeat});
}

void PacketManager::Send_ZoneStart(const ReplyListener<_PACKET_RESPONSE_ZONE_START>& action, int32_t dwID,
                                   float realTime) {
    SendRequest(action, _PACKET_REQUEST_ZONE_START{.nZoneID = dwID, .fRealTime = realTime});
}

// The kill count is no parameter: it is read from GameData's nDieCount at the moment of the call,
// which must therefore still hold the count of the zone that ended. `nDie` is a separate figure
// from the caller. The play time, real time and real play time are all floats, so arguments in the
// wrong order would still compile.
void PacketManager::Send_ZoneEnd(const ReplyListener<_PACKET_RESPONSE_ZONE_END>& action, int32_t dwID, int32_t nDie,
                                 float fPlayTime, uint32_t frame, float realTime, float realPlayTime) {
    SendRequest(action, _PACKET_REQUEST_ZONE_END{.nZoneID = dwID,
                                                 .nDie = nDie,
                                                 .nKillCount = GameData::Inst()->nDieCount,
                                                 .fPlayTime = fPlayTime,
                                                 .nFrame = frame,
                                                 .fRealTime = realTime,
                                                 .fRealPlayTime = realPlayTime});
}

// The listener must be typed for _PACKET_RESPONSE_SKIP_ZONE_CLEAR_END, whose name matches neither
// this method nor the request exactly.
void PacketManager::Send_DungeonSweep(const ReplyListener<_PACKET_RESPONSE_SKIP_ZONE_CLEAR_END>& action,
                                      int32_t nZoneID, int32_t nCount) {
    SendRequest(action, _PACKET_REQUEST_SKIP_ZONE_CLEAR{.nZoneID = nZoneID, .nCount = nCount});
}

void PacketManager::Send_PvpMatch(const ReplyListener<_PACKET_RESPONSE_PVP_MATCH>& action, int32_t count) {
    SendRequest(action, _PACKET_REQUEST_PVP_MATCH{.nCount = count});
}

void PacketManager::Send_PvpReward(const ReplyListener<_PACKET_RESPONSE_PVP_REWARD>& action, uint32_t league) {
    SendRequest(action, _PACKET_REQUEST_PVP_REWARD{.nLeague = league});
}

// `team` travels in the packet's nType field.
void PacketManager::Send_RaidRegistMatch(const ReplyListener<_PACKET_RESPONSE_RAID_REGIST_MATCH>& action,
                                         uint32_t zoneid, int32_t count, int32_t team) {
    SendRequest(action, _PACKET_REQUEST_RAID_REGIST_MATCH{.nZoneID = zoneid, .nCount = count, .nType = team});
}

// Carries the zone ID alone, without the count and team that were given at registration.
void PacketManager::Send_RaidUnregistMatch(const ReplyListener<_PACKET_RESPONSE_RAID_UNREGIST_MATCH>& action,
                                           uint32_t zoneid) {
    SendRequest(action, _PACKET_REQUEST_RAID_UNREGIST_MATCH{.nZoneID = zoneid});
}

// With no listener, the caller learns nothing of the outcome here. The damage is 64 bits wide, so
// a hit of 3,000,000,000, too large for int32_t, passes whole.
void PacketManager::Send_RaidAttack(int64_t damage) {
    Send(MakeShared<_PACKET_REQUEST_RAID_ATTACK>(_PACKET_REQUEST_RAID_ATTACK{.llDamage = damage}));
}

void PacketManager::Send_DungeonMasterRegistMatch(
    const ReplyListener<_PACKET_RESPONSE_DUNGEON_MASTER_REGIST_MATCH>& action, uint32_t nZoneID,
    const DebugAction& actionDebug) {
    SendRequest(action, _PACKET_REQUEST_DUNGEON_MASTER_REGIST_MATCH{.nZoneID = nZoneID}, actionDebug);
}

} // namespace Network
