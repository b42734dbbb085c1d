/*
 * Turns the flat opponent fields of a PvP match response into a player record.
 */
#include "protocol/packets/contents/PvpPackets.h"

namespace Zelqor::Packet {

Shared<Struct::_PLAYER_DATA> _PACKET_RESPONSE_PVP_MATCH::GetPlayerData() const {
    // Designated initializers must follow the declaration order of _PLAYER_DATA, so reordering its
    // members breaks this call. Members not named here keep that type's own defaults.
    return MakeShared<Struct::_PLAYER_DATA>(Struct::_PLAYER_DATA{.nPlayerID = playerid,
                                                                 .szNickName = szNickName,
                                                                 .nProfileID = nProfileID,
                                                                 .llAbility = llAbility,
                                                                 .LastAbility = LastAbility,
                                                                 .EquipItem = nEquipItem,
                                                                 .EquipSKill = nEquipSKill,
                                                                 .SkillData = SkillData});
}

} // namespace Zelqor::Packet
