/*
 * Describes the members of a raid in layers. The base record identifies a member and its rank; one
 * branch adds damage and then the rewards, the other adds the profile, equipment and skills.
 * GetPlayerData leads from that second branch to a general player record.
 */
#pragma once

#include "engine/Prelude.h"
#include "protocol/state/contents/PvpData.h"
#include "protocol/state/player/ItemData.h"
#include "protocol/state/player/SkillData.h"

namespace Zelqor::Struct {

struct _RAID_MEMBER_INFO {
    uint32_t nMemberID = 0; ///< A player id.
    bool bClose = false;
    uint32_t nZoneID = 0;
    int32_t nRank = 0; ///< The result windows renumber it.
    RECORD(_RAID_MEMBER_INFO, FIELDS(nMemberID, bClose, nZoneID, nRank));
};

struct _RAID_BATTLE_INFO : _RAID_MEMBER_INFO {
    int64_t llDamage = 0;
    DERIVED_RECORD(_RAID_BATTLE_INFO, _RAID_MEMBER_INFO, FIELDS(llDamage));
};

// Contains the damage and member fields too, so a reward entry can be read wherever a
// _RAID_BATTLE_INFO is expected.
struct _RAID_REWARD_INFO : _RAID_BATTLE_INFO {
    SharedList<Shared<_ITEM_REWARD>> RewardData;
    DERIVED_RECORD(_RAID_REWARD_INFO, _RAID_BATTLE_INFO, FIELDS(RewardData));
};

struct _RAID_PLAYER_INFO : _RAID_MEMBER_INFO {
    std::string szNickName;
    int32_t nProfileID = 0;
    int32_t nServerID = 0;
    SharedList<int32_t> EquipItem; ///< By `eEQUIPSLOT`.
    SharedList<uint32_t> EquipSkill;
    SharedList<Shared<_SKILL_DATA>> SkillData;
    SharedList<int64_t> llAbility;
    SharedList<std::string> LastAbility;

    /// The result shares this record's arrays.
    Shared<_PLAYER_DATA> GetPlayerData() const;

    // Names the direct base and lists just the fields added here.
    DERIVED_RECORD(_RAID_PLAYER_INFO, _RAID_MEMBER_INFO,
                   FIELDS(szNickName, nProfileID, nServerID, EquipItem, EquipSkill, SkillData, llAbility, LastAbility));
};

} // namespace Zelqor::Struct
