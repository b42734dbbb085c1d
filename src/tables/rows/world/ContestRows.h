#pragma once

#include "core/numbers/BigNumber.h"
#include "engine/Prelude.h"
#include "engine/math/Color.h"

/// A PvP league.
struct _TABLE_PVP {
    struct _ABILITY_INFO {
        int32_t Index = 0; ///< Ability id.
        int32_t count = 0;
        RECORD(_ABILITY_INFO, FIELDS(Index, count));
    };

    uint32_t dwID = 0;
    std::string szLeagueName;
    int32_t dwSeason = 0;
    int32_t dwIcon = 0;
    int32_t dwLeague_Point = 0;
    int32_t dwWin_RewardPoint = 0;
    int32_t dwLose_RewardPoint = 0;
    SharedList<_ABILITY_INFO> dwAbility;
    uint32_t dwLeague_Add_Reward1 = 0; ///< Into IG_PVP_Reward.

    std::string LeagueName() const;

    RECORD(_TABLE_PVP, FIELDS(dwID, szLeagueName, dwSeason, dwIcon, dwLeague_Point, dwWin_RewardPoint,
                              dwLose_RewardPoint, dwAbility, dwLeague_Add_Reward1));
};

struct _TABLE_PVP_REWARD {
    struct _REWARD_INFO {
        int32_t dwIndex = 0;
        int32_t dwValue = 0;
        RECORD(_REWARD_INFO, FIELDS(dwIndex, dwValue));
    };

    uint32_t dwID = 0;
    SharedList<_REWARD_INFO> Reward;
    RECORD(_TABLE_PVP_REWARD, FIELDS(dwID, Reward));
};

/// The base stats of both fighters of a PvP match.
struct _TABLE_PVP_PLAYER {
    uint32_t dwID = 0;
    int32_t dwType = 0;
    uint32_t dwCalc_Damage = 0;
    uint32_t dwCalc_Def = 0;
    uint32_t dwCalc_Hp = 0;
    uint32_t fCalc_Critical1_Damage = 0; ///< These three are integers, whatever their prefix says.
    uint32_t fCalc_Critical2_Damage = 0;
    uint32_t fCalc_Critical3_Damage = 0;
    float fEnemy_StateRate_Min = 0;
    float fEnemy_StateRate_Max = 0;
    float fPlayer_StateRate_Min = 0;
    float fPlayer_StateRate_Max = 0;
    float fSkillDownValue = 0;

    /// Rolls the six final stats of one side, creating the list if it is absent.
    bool GetLastAbility(SharedList<std::string>& ability, bool enemy) const;

    RECORD(_TABLE_PVP_PLAYER,
           FIELDS(dwID, dwType, dwCalc_Damage, dwCalc_Def, dwCalc_Hp, fCalc_Critical1_Damage, fCalc_Critical2_Damage,
                  fCalc_Critical3_Damage, fEnemy_StateRate_Min, fEnemy_StateRate_Max, fPlayer_StateRate_Min,
                  fPlayer_StateRate_Max, fSkillDownValue));
};

/// The fixed stats of a party-raid fighter.
struct _TABLE_RAID_PLAYER {
    uint32_t dwID = 0;
    int64_t dwCalc_ATK = 0;
    int64_t dwCalc_Critical1_DMG = 0;
    int64_t dwCalc_Critical2_DMG = 0;
    int64_t dwCalc_Critical3_DMG = 0;
    float fSkillDownValue = 0;

    /// Fills the six final stats, creating the list if it is absent. A raid fighter cannot die.
    bool GetLastAbility(SharedList<std::string>& ability) const;

    RECORD(_TABLE_RAID_PLAYER,
           FIELDS(dwID, dwCalc_ATK, dwCalc_Critical1_DMG, dwCalc_Critical2_DMG, dwCalc_Critical3_DMG, fSkillDownValue));
};

/// A season of the dungeon-master contest.
struct _TABLE_RAID2_SCHEDULE {
    uint32_t dwID = 0;
    std::string szTitle;
    int32_t dwStartDate = 0; ///< yyyyMMdd
    int32_t dwStartTime = 0; ///< HHmmss
    int32_t dwEndDate = 0;
    int32_t dwEndTime = 0;
    SharedList<uint32_t> dwMatch;
    int32_t dwMatchTime = 0;
    uint32_t dwDungeonIndex = 0;
    int32_t dwItemIndex = 0;
    int32_t dwItemIndexValue = 0;
    int32_t dwTicketItemIndex = 0;
    SharedList<int32_t> dwTrophy; ///< Item ids; 0 marks an unused entry.

    std::string Title() const;

    /// Works out `startTime` and `endTime`, which the operations below rely on.
    void UpdateDateTime();
    bool IsGoingOn(DateTime now) const { return startTime < now && now < endTime; }
    TimeSpan RemainTime(DateTime now) const { return endTime - now; }
    /// Whether the player owns a trophy of this season.
    bool CheckTrophy() const;
    std::string ToString() const;

    DateTime startTime;
    DateTime endTime;

    RECORD(_TABLE_RAID2_SCHEDULE,
           FIELDS(dwID, szTitle, dwStartDate, dwStartTime, dwEndDate, dwEndTime, dwMatch, dwMatchTime, dwDungeonIndex,
                  dwItemIndex, dwItemIndexValue, dwTicketItemIndex, dwTrophy));
};

/// The rules for a dungeon-master team.
struct _TABLE_RAID2_TEAMCREATE {
    uint32_t dwID = 0;
    int32_t dwType = 0;
    SharedList<int32_t> dwTypeValue;
    int32_t dwRaidPlayerAbilityID = 0; ///< Into IG_Raid2_Player.
    int32_t dwTeamMemberMin = 0;
    int32_t dwTeamMemberMax = 0;
    SharedList<uint32_t> dwRankReward;
    SharedList<uint32_t> dwFallReward;

    RECORD(_TABLE_RAID2_TEAMCREATE, FIELDS(dwID, dwType, dwTypeValue, dwRaidPlayerAbilityID, dwTeamMemberMin,
                                           dwTeamMemberMax, dwRankReward, dwFallReward));
};

/// The dungeon-master fighter.
struct _TABLE_RAID2_PLAYER {
    uint32_t dwID = 0;
    float fGameAbilityValue = 0;
    float fSkillDownValue = 0;
    int32_t dwCalc_Damage = 0;
    int32_t dwCalc_Def = 0;
    int32_t dwCalc_Hp = 0;
    float fCalc_Critical1_Damage = 0; ///< Times attack.
    float fCalc_Critical2_Damage = 0; ///< Times the first critical damage.
    float fCalc_Critical3_Damage = 0; ///< Times the second.

    /// Works out `abilitys` from the player's progress and the factors of their equipment.
    void UpdateAbility(int32_t maxZone, double equipAttack, double equipHp, double equipDef);
    /// Spells that calculation out for developers, in rich text.
    std::string ToString(int32_t maxZone, double equipAttack, double equipHp, double equipDef) const;

    /// A number in a colour tag.
    static std::string CSn(int32_t value, Color color);
    static std::string CSf(float value, Color color);
    static std::string CSbn(const BigNumber& value, Color color);

    /// The final stats: attack, three critical damages, hit points, defence.
    std::array<BigNumber, 6> abilitys;

    RECORD(_TABLE_RAID2_PLAYER, FIELDS(dwID, fGameAbilityValue, fSkillDownValue, dwCalc_Damage, dwCalc_Def, dwCalc_Hp,
                                       fCalc_Critical1_Damage, fCalc_Critical2_Damage, fCalc_Critical3_Damage));
};

/// A bonus to the dungeon-master fighter, keyed by the zone from which it applies.
struct _TABLE_RAID2_PLAYERABILLITY {
    uint32_t dwID = 0;
    int32_t dwDamage = 0;
    int32_t dwDef = 0;
    int32_t dwHp = 0;
    RECORD(_TABLE_RAID2_PLAYERABILLITY, FIELDS(dwID, dwDamage, dwDef, dwHp));
};

/// Dungeon-master rewards by rank.
struct _TABLE_RAID2_REWARD {
    uint32_t dwID = 0;
    SharedList<int32_t> dwRank;
    SharedList<int32_t> dwItemID;
    SharedList<int32_t> dwValue;
    RECORD(_TABLE_RAID2_REWARD, FIELDS(dwID, dwRank, dwItemID, dwValue));
};

struct _TABLE_RAID2_DUNGEONREWARD {
    struct Reward {
        int32_t ItemId = 0; ///< 0 marks an unused entry.
        int32_t count = 0;
        RECORD(Reward, FIELDS(ItemId, count));
    };

    uint32_t dwID = 0;
    SharedList<Reward> dwReward;

    /// Reports (position, item id, count) for each entry in use.
    void GetRewards(const Callback<int32_t, int32_t, int64_t>& action) const;

    RECORD(_TABLE_RAID2_DUNGEONREWARD, FIELDS(dwID, dwReward));
};
