/*
 * Keeps the raid record in GameData in step with the server's raid pushes and announces the
 * changes through PushHooks. The party push creates the record if there is none, and the zone
 * start is refused unless the record exists and its party matches. An attack start opens the next
 * battle step, and the zone end clears the party ID and reports rewards and damage. The record is
 * written before the hooks run, so that listeners find the new values.
 */
#include "core/CoroutineAgent.h"
#include "flow/state/GameData.h"
#include "net/pushes/PushSupport.h"
#include "protocol/packets/contents/RaidPackets.h"
#include "protocol/state/contents/RaidInfo.h"

using namespace Zelqor;
using namespace Zelqor::Enum;
using namespace Zelqor::Packet;

namespace Network {
namespace {

/// Below zero, yet no code that has an error text.
constexpr int32_t kRejected = -1;
constexpr float kRaidEntryDelay = 1;

// Runs after the delay and so reads the record anew: it may be gone by then, or an attack start
// may have changed its zone.
void EnterRaidZone() {
    if (const auto raid = GameData::Inst()->RaidInfo())
        PushHooks::raidZoneDue(static_cast<int32_t>(raid->nZoneID));
}

} // namespace

int32_t PacketManager::Recv_RaidPartyInfo(_PACKET_BROADCAST_RAID_PARTY_UPDATE_INFO& data) {
    const Ref<GameData> game = GameData::Inst();
    if (!game->RaidInfo())
        game->SetRaidInfo(MakeShared<Struct::_RAID_INFO>());
    const auto raid = game->RaidInfo();
    raid->nPartyID = data.nPartyID;
    raid->eState = data.eState;
    raid->nMemberCount = data.nMemberCount;
    PushHooks::raidPartyChanged();
    PushHooks::raidStateChanged();
    return kHandled;
}

int32_t PacketManager::Recv_RaidZoneStart(_PACKET_BROADCAST_RAID_PARTY_ZONE_START& data) {
    const Ref<GameData> game = GameData::Inst();
    const auto raid = game->RaidInfo();
    // Checked before anything is written, so that a start meant for another party leaves the
    // record as it was.
    if (!raid || raid->nPartyID != data.nPartyID) {
        Log::Error("Raid Info is Null or Party ID is invalid");
        return kRejected;
    }
    raid->eState = data.eState;
    raid->MemberData = WithoutNulls(data.MemberData);
    raid->battleStep = 0;
    // The player's own entry names the zone to enter. Without one, the record keeps its earlier
    // zone ID.
    if (const auto own = raid->GetMemberInfo(static_cast<uint32_t>(game->playerID)))
        raid->nZoneID = own->nZoneID;
    PushHooks::raidPartyChanged();
    PushHooks::raidZoneReserved(static_cast<int32_t>(raid->nZoneID));
    CoroutineAgent::DelaySecondsRoutine(&EnterRaidZone, kRaidEntryDelay);
    PushHooks::raidStateChanged();
    return kHandled;
}

int32_t PacketManager::Recv_RaidAttackStart(_PACKET_BROADCAST_RAID_PARTY_ATTACK_START& data) {
    if (const auto raid = GameData::Inst()->RaidInfo()) {
        raid->nPartyID = data.nPartyID;
        raid->nZoneID = data.nZoneID;
        raid->eState = data.eState;
        // The zone start sets the step to 0, so the first attack after it makes it 1 and the
        // second 2.
        ++raid->battleStep;
        raid->InitCountDamage();
    }
    PushHooks::raidStateChanged();
    return kHandled;
}

int32_t PacketManager::Recv_RaidBattleInfo(_PACKET_BROADCAST_RAID_PARTY_BATTLE_INFO& data) {
    PushHooks::raidDamageReported(WithoutNulls(data.MemberData));
    return kHandled;
}

int32_t PacketManager::Recv_RaidZoneEnd(_PACKET_BROADCAST_RAID_PARTY_ZONE_END& data) {
    if (const auto raid = GameData::Inst()->RaidInfo()) {
        raid->nPartyID = 0;
        raid->eState = data.eState;
    }
    const auto& members = WithoutNulls(data.MemberData);
    PushHooks::raidRewardsReported(members);
    PushHooks::raidStateChanged();
    // The damage hook is given a new list, typed as plain battle entries and filled from the same
    // members, whose nulls are already gone.
    PushHooks::raidDamageReported(std::vector<Shared<Struct::_RAID_BATTLE_INFO>>(members.begin(), members.end()));
    return kHandled;
}

} // namespace Network
