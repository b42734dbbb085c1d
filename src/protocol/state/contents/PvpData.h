#pragma once

#include "engine/Prelude.h"
#include "engine/base/Random.h"
#include "protocol/state/player/SkillData.h"

namespace Zelqor::Struct {

/// Another player as the battle needs them: an opponent or a fellow raider.
struct _PLAYER_DATA {
    uint32_t nPlayerID = 0;
    std::string szNickName;
    int32_t nProfileID = 0;
    SharedList<int64_t> llAbility;
    SharedList<std::string> LastAbility;
    SharedList<int32_t> EquipItem;
    SharedList<uint32_t> EquipSKill;
    SharedList<Shared<_SKILL_DATA>> SkillData;
    RECORD(_PLAYER_DATA,
           FIELDS(nPlayerID, szNickName, nProfileID, llAbility, LastAbility, EquipItem, EquipSKill, SkillData));
};

/// The client's own state of a match.
struct _PVP_INFO {
    Shared<_PLAYER_DATA> targetInfo;
    bool bAutoPvp = false;
    float skillDownValue = 0; ///< Factor on skill damage.
    /// The duel's own numbers, from both fighters' stats to the last hit, seeded by the match that granted it: how many
    /// of the logic's draws came before it does not change its outcome.
    Shared<RandomStream> duelRandom;
};

struct _PVP_REWARD {
    uint32_t nID = 0;
    int32_t eReward = 0;
    RECORD(_PVP_REWARD, FIELDS(nID, eReward));
};

/// The player's standing in the league.
struct _PVP_DATA {
    uint32_t nLeague = 0;
    int32_t nLeaguePoint = 0;
    int32_t nWin = 0;
    int32_t nLose = 0;
    SharedList<Shared<_PVP_REWARD>> PvpReward;
    RECORD(_PVP_DATA, FIELDS(nLeague, nLeaguePoint, nWin, nLose, PvpReward));
};

} // namespace Zelqor::Struct
