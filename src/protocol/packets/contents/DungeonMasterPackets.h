/*
 * Declares the messages for dungeon master matches: one request to register for a zone, its reply,
 * and broadcasts about the party that follows. The party id in the reply appears again in every
 * broadcast, which lets a receiver link later news to its registration. The broadcasts have no
 * return code and no request names them as a reply.
 */
#pragma once

#include "engine/Prelude.h"
#include "protocol/PacketIds.h"
#include "protocol/enums/PartyEnums.h"
#include "protocol/state/player/ItemData.h"

namespace Zelqor::Packet {

struct _PACKET_REQUEST_DUNGEON_MASTER_REGIST_MATCH {
    static constexpr int32_t kId = Protocol::_PACKET_REQUEST_DUNGEON_MASTER_REGIST_MATCH_ID;
    static constexpr int32_t kReplyId = Protocol::_PACKET_RESPONSE_DUNGEON_MASTER_REGIST_MATCH_ID;
    int32_t nID = kId;
    // Unsigned here, while nNextZoneID in the party end broadcast is signed. Comparing the two
    // converts the signed one, so -1 would become 4294967295.
    uint32_t nZoneID = 0;
    RECORD(_PACKET_REQUEST_DUNGEON_MASTER_REGIST_MATCH, FIELDS(nID, nZoneID));
};

struct _PACKET_RESPONSE_DUNGEON_MASTER_REGIST_MATCH {
    static constexpr int32_t kId = Protocol::_PACKET_RESPONSE_DUNGEON_MASTER_REGIST_MATCH_ID;
    int32_t nID = kId;
    int32_t nReturnCode = 0;
    int32_t nDungeonMasterPartyID = 0;
    // A 64-bit amount between 32-bit ids, so keep the full width when copying it.
    int64_t RED_DIAMOND = 0;
    int32_t dwPlayerID = 0;
    RECORD(_PACKET_RESPONSE_DUNGEON_MASTER_REGIST_MATCH,
           FIELDS(nID, nReturnCode, nDungeonMasterPartyID, RED_DIAMOND, dwPlayerID));
};

struct _PACKET_BROADCAST_DUNGEON_MASTER_PARTY_END {
    static constexpr int32_t kId = Protocol::_PACKET_BROADCAST_DUNGEON_MASTER_PARTY_END_ID;
    int32_t nID = kId;
    int32_t nDungeonMasterPartyID = 0;
    // The braces zero the state, so an unset state can't be told from an enumerator with the value
    // 0.
    Enum::eDUNGEON_MASTER_PARTY_STATE eState{};
    int32_t nSeeznID = 0;
    Shared<Struct::_ITEM_DATA> TrophyData;
    SharedList<int64_t> llPoint;
    int32_t nNextZoneID = 0;
    // Member details travel as RawJson instead of a typed record, so the compiler can't check the
    // names or types inside. Producer and reader must agree on them separately.
    RawJson MemberData;
    RECORD(_PACKET_BROADCAST_DUNGEON_MASTER_PARTY_END,
           FIELDS(nID, nDungeonMasterPartyID, eState, nSeeznID, TrophyData, llPoint, nNextZoneID, MemberData));
};

struct _PACKET_BROADCAST_DUNGEON_MASTER_PARTY_UPDATE_INFO {
    static constexpr int32_t kId = Protocol::_PACKET_BROADCAST_DUNGEON_MASTER_PARTY_UPDATE_INFO_ID;
    int32_t nID = kId;
    int32_t nDungeonMasterPartyID = 0;
    Enum::eDUNGEON_MASTER_PARTY_STATE eState{};
    int32_t nSeeznID = 0;
    int32_t nMemberCount = 0;
    RECORD(_PACKET_BROADCAST_DUNGEON_MASTER_PARTY_UPDATE_INFO,
           FIELDS(nID, nDungeonMasterPartyID, eState, nSeeznID, nMemberCount));
};

struct _PACKET_BROADCAST_DUNGEON_MASTER_PARTY_BATTLE_INFO {
    static constexpr int32_t kId = Protocol::_PACKET_BROADCAST_DUNGEON_MASTER_PARTY_BATTLE_INFO_ID;
    int32_t nID = kId;
    int32_t nDungeonMasterPartyID = 0;
    Enum::eDUNGEON_MASTER_PARTY_STATE eState{};
    // A float represents whole numbers exactly only up to 16777216, and fractions get coarser as
    // the value grows.
    float fPlayTime = 0;
    RECORD(_PACKET_BROADCAST_DUNGEON_MASTER_PARTY_BATTLE_INFO, FIELDS(nID, nDungeonMasterPartyID, eState, fPlayTime));
};

struct _PACKET_BROADCAST_DUNGEON_MASTER_PARTY_SEEZN_UPDATE_INFO {
    static constexpr int32_t kId = Protocol::_PACKET_BROADCAST_DUNGEON_MASTER_PARTY_SEEZN_UPDATE_INFO_ID;
    int32_t nID = kId;
    int32_t nDungeonMasterPartyID = 0;
    // Both the old and the new id are sent, so a receiver can check that its stored value matches
    // the old one before replacing it.
    int32_t nOldSeeznID = 0;
    int32_t nSeeznID = 0;
    RECORD(_PACKET_BROADCAST_DUNGEON_MASTER_PARTY_SEEZN_UPDATE_INFO,
           FIELDS(nID, nDungeonMasterPartyID, nOldSeeznID, nSeeznID));
};

} // namespace Zelqor::Packet
