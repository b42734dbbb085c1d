/*
 * Wraps the damage in a raid attack request and sends it without a listener.
 */
#include "net/PacketManager.h"
#include "protocol/packets/RaidPackets.h"

using namespace Zelqor::Packet;

namespace Network {

void PacketManager::Send_RaidAttack(int64_t damage) {
    Send(MakeShared<_PACKET_REQUEST_RAID_ATTACK>(_PACKET_REQUEST_RAID_ATTACK{.llDamage = damage}));
}

} // namespace Network
