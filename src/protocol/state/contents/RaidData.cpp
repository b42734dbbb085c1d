/*
 * Turns a raid member's record into the player record that PvpData.h supplies.
 */
#include "protocol/state/contents/RaidData.h"

namespace Zelqor::Struct {

// Designated initializers must follow the order in which _PLAYER_DATA declares its fields. The
// close flag, zone, rank and server id are left behind.
Shared<_PLAYER_DATA> _RAID_PLAYER_INFO::GetPlayerData() const {
    return MakeShared<_PLAYER_DATA>(_PLAYER_DATA{.nPlayerID = nMemberID,
                                                 .szNickName = szNickName,
                                                 .nProfileID = nProfileID,
                                                 .llAbility = llAbility,
                                                 .LastAbility = LastAbility,
                                                 .EquipItem = EquipItem,
                                                 .EquipSKill = EquipSkill,
                                                 .SkillData = SkillData});
}

} // namespace Zelqor::Struct
