/*
 * Carries a raid from match registration to the end of a zone. A player registers for a zone and
 * gets back a party id; the broadcasts then report that party's progress, each with nPartyID and
 * eState, so a receiver can pick out its own party and follow its state. Requests are paired with
 * responses through kReplyId, and the broadcasts stand alone.
 */
#pragma once

#include "engine/Prelude.h"
#include "protocol/PacketIds.h"
#include "protocol/enums/PartyEnums.h"
#include "protocol/state/contents/RaidData.h"

namespace Zelqor::Packet {

struct _PACKET_REQUEST_RAID_REGIST_MATCH {
    static constexpr int32_t kId = Protocol::_PACKET_REQUEST_RAID_REGIST_MATCH_ID;
    static constexpr int32_t kReplyId = Protocol::_PACKET_RESPONSE_RAID_REGIST_MATCH_ID;
    int32_t nID = kId;
    uint32_t nZoneID = 0;
    int32_t nCount = 0;
    int32_t nType = 0;
    RECORD(_PACKET_REQUEST_RAID_REGIST_MATCH, FIELDS(nID, nZoneID, nCount, nType));
};

struct _PACKET_RESPONSE_RAID_REGIST_MATCH {
    static constexpr int32_t kId = Protocol::_PACKET_RESPONSE_RAID_REGIST_MATCH_ID;
    int32_t nID = kId;
    int32_t nReturnCode = 0;
    // Links this answer to the later broadcasts, which identify the party by the same uint32_t. It
    // stays 0 if the responder doesn't fill it in.
    uint32_t nPartyID = 0;
    RECORD(_PACKET_RESPONSE_RAID_REGIST_MATCH, FIELDS(nID, nReturnCode, nPartyID));
};

// Withdraws by zone, not by party, so the caller needs the nZoneID it registered with rather than
// the nPartyID it got back.
struct _PACKET_REQUEST_RAID_UNREGIST_MATCH {
    static constexpr int32_t kId = Protocol::_PACKET_REQUEST_RAID_UNREGIST_MATCH_ID;
    static constexpr int32_t kReplyId = Protocol::_PACKET_RESPONSE_RAID_UNREGIST_MATCH_ID;
    int32_t nID = kId;
    uint32_t nZoneID = 0;
    RECORD(_PACKET_REQUEST_RAID_UNREGIST_MATCH, FIELDS(nID, nZoneID));
};

struct _PACKET_RESPONSE_RAID_UNREGIST_MATCH {
    static constexpr int32_t kId = Protocol::_PACKET_RESPONSE_RAID_UNREGIST_MATCH_ID;
    int32_t nID = kId;
    int32_t nReturnCode = 0;
    RECORD(_PACKET_RESPONSE_RAID_UNREGIST_MATCH, FIELDS(nID, nReturnCode));
};

struct _PACKET_BROADCAST_RAID_PARTY_ZONE_START {
    static constexpr int32_t kId = Protocol::_PACKET_BROADCAST_RAID_PARTY_ZONE_START_ID;
    int32_t nID = kId;
    uint32_t nPartyID = 0;
    Enum::eRAID_PARTY_STATE eState{};
    // Three broadcasts have a MemberData list, each with its own element type: player info at zone
    // start, battle info during the fight and reward info at zone end.
    SharedList<Shared<Struct::_RAID_PLAYER_INFO>> MemberData;
    RECORD(_PACKET_BROADCAST_RAID_PARTY_ZONE_START, FIELDS(nID, nPartyID, eState, MemberData));
};

struct _PACKET_BROADCAST_RAID_PARTY_ATTACK_START {
    static constexpr int32_t kId = Protocol::_PACKET_BROADCAST_RAID_PARTY_ATTACK_START_ID;
    int32_t nID = kId;
    uint32_t nPartyID = 0;
    // The zone start broadcast doesn't name its zone; this one does.
    uint32_t nZoneID = 0;
    Enum::eRAID_PARTY_STATE eState{};
    RECORD(_PACKET_BROADCAST_RAID_PARTY_ATTACK_START, FIELDS(nID, nPartyID, nZoneID, eState));
};

struct _PACKET_REQUEST_RAID_ATTACK {
    static constexpr int32_t kId = Protocol::_PACKET_REQUEST_RAID_ATTACK_ID;
    static constexpr int32_t kReplyId = Protocol::_PACKET_RESPONSE_RAID_ATTACK_ID;
    int32_t nID = kId;
    // Sent without a party or zone id, so the receiver has to know which raid the sender is in.
    // The type is signed, so it doesn't rule out a negative value.
    int64_t llDamage = 0;
    RECORD(_PACKET_REQUEST_RAID_ATTACK, FIELDS(nID, llDamage));
};

struct _PACKET_RESPONSE_RAID_ATTACK {
    static constexpr int32_t kId = Protocol::_PACKET_RESPONSE_RAID_ATTACK_ID;
    int32_t nID = kId;
    int32_t nReturnCode = 0;
    RECORD(_PACKET_RESPONSE_RAID_ATTACK, FIELDS(nID, nReturnCode));
};

struct _PACKET_BROADCAST_RAID_PARTY_UPDATE_INFO {
    static constexpr int32_t kId = Protocol::_PACKET_BROADCAST_RAID_PARTY_UPDATE_INFO_ID;
    int32_t nID = kId;
    uint32_t nPartyID = 0;
    Enum::eRAID_PARTY_STATE eState{};
    // Gives only the number of members, not who joined or left.
    int32_t nMemberCount = 0;
    RECORD(_PACKET_BROADCAST_RAID_PARTY_UPDATE_INFO, FIELDS(nID, nPartyID, eState, nMemberCount));
};

struct _PACKET_BROADCAST_RAID_PARTY_BATTLE_INFO {
    static constexpr int32_t kId = Protocol::_PACKET_BROADCAST_RAID_PARTY_BATTLE_INFO_ID;
    int32_t nID = kId;
    uint32_t nPartyID = 0;
    Enum::eRAID_PARTY_STATE eState{};
    float fPlayTime = 0;
    SharedList<Shared<Struct::_RAID_BATTLE_INFO>> MemberData;
    RECORD(_PACKET_BROADCAST_RAID_PARTY_BATTLE_INFO, FIELDS(nID, nPartyID, eState, fPlayTime, MemberData));
};

struct _PACKET_BROADCAST_RAID_PARTY_ZONE_END {
    static constexpr int32_t kId = Protocol::_PACKET_BROADCAST_RAID_PARTY_ZONE_END_ID;
    int32_t nID = kId;
    uint32_t nPartyID = 0;
    Enum::eRAID_PARTY_STATE eState{};
    int64_t RaidTicket = 0;
    // Left at 0 when the sender sets no next zone, so a reader should check it before using it as
    // an id.
    uint32_t nNextZoneID = 0;
    SharedList<Shared<Struct::_RAID_REWARD_INFO>> MemberData;
    RECORD(_PACKET_BROADCAST_RAID_PARTY_ZONE_END, FIELDS(nID, nPartyID, eState, RaidTicket, nNextZoneID, MemberData));
};

} // namespace Zelqor::Packet
