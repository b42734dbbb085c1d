/*
 * Applies pushes about buffs and abilities, pass progress and the arcana to the player record,
 * then raises the hooks that refresh what depends on them.
 */
#include "flow/state/GameData.h"
#include "net/pushes/PushSupport.h"
#include "protocol/Extensions_Packet.h"
#include "protocol/packets/contents/MinePackets.h"
#include "protocol/packets/contents/ShopPackets.h"
#include "protocol/packets/player/SkillPackets.h"

using namespace Zelqor;
using namespace Zelqor::Enum;
using namespace Zelqor::Packet;

namespace Network {

int32_t PacketManager::Recv_AURA_INFO(_PACKET_BROADCAST_AURA_INFO& data) {
    const auto player = Player();
    if (!player)
        return kHandled;
    // Empty entries are dropped here, so readers of player->BuffData need not expect nulls from
    // this push.
    player->BuffData = WithoutNulls(data.BuffData).ToVector();
    GameData::Inst()->UpdateAbility(data.llAbility, data.LastAbility, data.fPenetRate, data.fHitRate, false);
    PushHooks::adBuffsChanged();
    RaiseNextSecond<PushHooks::pickPowerChanged>();
    return kHandled;
}

int32_t PacketManager::Recv_PassUpdate(_PACKET_SEND_PASS_UPDATE& data) {
    const auto player = Player();
    // A missing player and an unknown pass ID both give a null step, and then no hook is raised.
    if (const auto step = player ? Extensions_Packet::Find(player->Pass, data.nPassID) : nullptr) {
        step->nNormal = data.nNormal;
        step->nPremium = data.nPremium;
        PushHooks::passChanged(data.nPassID);
        RaiseNextSecond<PushHooks::passesChanged>();
    }
    return kHandled;
}

int32_t PacketManager::Recv_ActiveArcana(_PACKET_BROADCAST_ACTIVE_ARCANA& data) {
    const auto player = Player();
    // Return codes of 0 and below count as failure and change nothing. On success the mine hook is
    // raised even if the record has no Arcana.
    if (!player || data.nReturnCode <= 0)
        return kHandled;
    if (player->Arcana)
        player->Arcana->nState = eARCANA_STATE_ACTIVE;
    PushHooks::mineUnlocked();
    return kHandled;
}

} // namespace Network
