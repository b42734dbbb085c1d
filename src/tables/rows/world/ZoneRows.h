#pragma once

#include "engine/Prelude.h"
#include "tables/rows/Entries.h"

/// A field stage or a dungeon.
struct _TABLE_ZONE {
    uint32_t dwID = 0;
    int32_t dwServiceStep = 0;
    int32_t dwZoneType = 0; ///< An `eZONETYPE`.
    int32_t dwZoneChapter = 0;
    int32_t dwZoneStage = 0;
    std::string szZoneName;
    std::string szDungeonImg;
    int32_t dwClearReward = 0; ///< Into IG_ZoneReward.
    int32_t dwClearTicketType = 0;
    int32_t dwSweepReward = 0; ///< Into IG_ZoneReward.
    int32_t dwRaidReward = 0;
    std::string szScene;
    int32_t dw_Condition = 0;
    int32_t dwPlayTime = 0;
    int32_t dw_WaveMax = 0; ///< How much of `dwSummonsGroupRoot` counts.
    float fWavedelayTime = 0;
    float fMonsterSpawnTime = 0;
    SharedList<int32_t> dwSummonsGroupRoot; ///< Into IG_ZoneGroupRoot; 0 skips the wave.
    int32_t dwSummonsGroupRootBoss = 0;     ///< Likewise; 0 if there is no boss.
    std::string szComment;
    SharedList<int64_t> Recommendations;
    int32_t Camera = 0;
    std::string szBGM;
    std::string szBossBGM;
    int32_t dwMapSize_X = 0;
    int32_t dwMapSize_Y = 0;
    uint32_t dwNextStage = 0; ///< Into IG_zone.
    int32_t dwRepeatStage = 0;
    SharedList<double> fBalance;
    uint32_t dwDropObject = 0; ///< Into IG_DropObject.

    std::string ZoneName() const;

    RECORD(_TABLE_ZONE, FIELDS(dwID, dwServiceStep, dwZoneType, dwZoneChapter, dwZoneStage, szZoneName, szDungeonImg,
                               dwClearReward, dwClearTicketType, dwSweepReward, dwRaidReward, szScene, dw_Condition,
                               dwPlayTime, dw_WaveMax, fWavedelayTime, fMonsterSpawnTime, dwSummonsGroupRoot,
                               dwSummonsGroupRootBoss, szComment, Recommendations, Camera, szBGM, szBossBGM,
                               dwMapSize_X, dwMapSize_Y, dwNextStage, dwRepeatStage, fBalance, dwDropObject));
};

/// A step of the rush dungeon, reached by kill count.
struct _TABLE_ZONEBREAKTHROUGHSTEP {
    uint32_t dwID = 0;
    int32_t dwStep = 0;
    int32_t dwKillcountMin = 0;
    int32_t dwKillcountMax = 0;
    int64_t dwGold_Multiple = 0;
    int64_t dwCharacterEXP_Multiple = 0;
    int32_t dwRewardEnchant = 0;
    int32_t dwBigReward_Num = 0;
    int32_t dwAccReward_Num = 0;
    int32_t dwRewardID = 0;
    int32_t dwRewardCount = 0;
    int32_t dwRewardID2 = 0;
    int32_t dwRewardCount2 = 0;
    int32_t dwStageZone_ID = 0; ///< Into IG_zone.
    int32_t dwStartKillCount = 0;

    RECORD(_TABLE_ZONEBREAKTHROUGHSTEP,
           FIELDS(dwID, dwStep, dwKillcountMin, dwKillcountMax, dwGold_Multiple, dwCharacterEXP_Multiple,
                  dwRewardEnchant, dwBigReward_Num, dwAccReward_Num, dwRewardID, dwRewardCount, dwRewardID2,
                  dwRewardCount2, dwStageZone_ID, dwStartKillCount));
};

/// A spawn point.
struct _TABLE_ZONEGROUP {
    uint32_t dwID = 0;
    int32_t dwPointType = 0;
    float fradius = 0;
    float DirectX = 0;
    float DirectY = 0;
    float DirectZ = 0;
    float fCoordinateX = 0;
    float fCoordinateY = 0;
    float fCoordinateZ = 0;

    /// Becomes a copy of `source`, or all zero if that is null.
    void Copy(const Shared<_TABLE_ZONEGROUP>& source);

    RECORD(_TABLE_ZONEGROUP,
           FIELDS(dwID, dwPointType, fradius, DirectX, DirectY, DirectZ, fCoordinateX, fCoordinateY, fCoordinateZ));
};

/// A wave: which monster sets appear at which spawn points.
struct _TABLE_ZONEGROUPROOT {
    uint32_t dwID = 0;
    int32_t dwSummonType = 0;
    float fSummonTime = 0;               ///< Seconds until the monsters appear.
    SharedList<int32_t> dwSummonGroup;   ///< Into IG_ZoneGroup, one for each monster set.
    SharedList<int64_t> dwSummonMonster; ///< Into IG_ZoneMonster, up to the first 0.

    RECORD(_TABLE_ZONEGROUPROOT, FIELDS(dwID, dwSummonType, fSummonTime, dwSummonGroup, dwSummonMonster));
};

/// A set of monsters.
struct _TABLE_ZONEMONSTER {
    int64_t dwID = 0;
    SharedList<int64_t> dwWaveMonster; ///< Into IG_creature, up to the first 0.
    SharedList<int32_t> dwValue;       ///< How many of each.
    RECORD(_TABLE_ZONEMONSTER, FIELDS(dwID, dwWaveMonster, dwValue));
};

/// What clearing or sweeping a zone pays.
struct _TABLE_ZONEREWARD {
    struct Reward {
        int32_t ItemId = 0; ///< 0 marks an unused entry.
        int32_t count = 0;
        int32_t rate = 0;
        RECORD(Reward, FIELDS(ItemId, count, rate));
    };

    struct RewardGroup {
        int32_t Id = 0; ///< Into IG_item_Rewardgroup.
        int32_t count = 0;
        int32_t Rate = 0;
        RECORD(RewardGroup, FIELDS(Id, count, Rate));
    };

    uint32_t dwID = 0;
    int32_t dwDiamond = 0;
    int64_t dwGold = 0;
    int64_t dwExp = 0;
    int64_t dwExp2 = 0;
    int32_t dwRewardEnchant = 0;
    int32_t dwTitleCoin = 0;
    int32_t dwRuby = 0;
    int32_t dwRubycount = 0;
    int32_t dwRubyrate = 0;
    int32_t dwStageDrop = 0;
    SharedList<Reward> dwReward;
    SharedList<RewardGroup> dwRewardGroup;

    /// Reports (item id, amount) for the currencies and then the items. Rubies, drops and groups are left out.
    void GetRewards(const Callback<int32_t, int64_t>& action) const;

    RECORD(_TABLE_ZONEREWARD, FIELDS(dwID, dwDiamond, dwGold, dwExp, dwExp2, dwRewardEnchant, dwTitleCoin, dwRuby,
                                     dwRubycount, dwRubyrate, dwStageDrop, dwReward, dwRewardGroup));
};

/// A monster or other actor.
struct _TABLE_CREATURE {
    int64_t dwID = 0;
    std::string szName;
    std::string hair_mesh;
    std::string face_mesh;
    std::string body_mesh;
    std::string szMonsterLook;
    int32_t dwAIID = 0; ///< Into IG_AI.
    int32_t dwCreatureGroup = 0;
    int32_t dwGrade = 0;
    int32_t dwType = 0;
    int64_t dwAbility_index = 0; ///< Into IG_creature_ability.
    int32_t dwBasicSkill_index = 0;
    SharedList<int32_t> dwSkill_index;
    SharedList<int32_t> dwPassive_Skill_index;
    float fUnitsize = 0;
    float fHeight = 0;
    float fRadius = 0;
    std::string szSndAppear;
    float dwKnockBack = 0;
    std::string dwBossFx;

    std::string Name() const;

    RECORD(_TABLE_CREATURE,
           FIELDS(dwID, szName, hair_mesh, face_mesh, body_mesh, szMonsterLook, dwAIID, dwCreatureGroup, dwGrade,
                  dwType, dwAbility_index, dwBasicSkill_index, dwSkill_index, dwPassive_Skill_index, fUnitsize, fHeight,
                  fRadius, szSndAppear, dwKnockBack, dwBossFx));
};

struct _TABLE_AI {
    uint32_t dwID = 0;
    std::string AIName;
    int32_t FirstStrike = 0;
    int32_t ATKDelayTime = 0;
    float finddistance = 0;
    float AttackDistance = 0;
    int32_t AttackType = 0;
    int32_t EscapeType = 0;
    int32_t EscapeHp = 0;
    float EscapeTime = 0;
    int32_t Taunt = 0;
    int32_t SkillType = 0;
    float FirstSkillTime = 0;
    int32_t Skillpattern1 = 0;
    int32_t PatternFigure1 = 0;
    int32_t SkillTarget1 = 0;
    int32_t Skillpattern2 = 0;
    int32_t PatternFigure2 = 0;
    int32_t SkillTarget2 = 0;
    int32_t Skillpattern3 = 0;
    int32_t PatternFigure3 = 0;
    int32_t SkillTarget3 = 0;
    int32_t Skillpattern4 = 0;
    int32_t PatternFigure4 = 0;
    int32_t SkillTarget4 = 0;
    int32_t Skillpattern5 = 0;
    int32_t PatternFigure5 = 0;
    int32_t SkillTarget5 = 0;

    RECORD(_TABLE_AI,
           FIELDS(dwID, AIName, FirstStrike, ATKDelayTime, finddistance, AttackDistance, AttackType, EscapeType,
                  EscapeHp, EscapeTime, Taunt, SkillType, FirstSkillTime, Skillpattern1, PatternFigure1, SkillTarget1,
                  Skillpattern2, PatternFigure2, SkillTarget2, Skillpattern3, PatternFigure3, SkillTarget3,
                  Skillpattern4, PatternFigure4, SkillTarget4, Skillpattern5, PatternFigure5, SkillTarget5));
};

/// How one interface element behaves in each kind of zone: 2 hides it, 3 disables it.
struct _TABLE_GAMEMODE {
    uint32_t dwID = 0;
    uint32_t dwMain_Stage = 0;
    uint32_t dwUpGrade_Stage = 0;
    uint32_t dwEnchant_Stage = 0;
    uint32_t dwPet_Stage = 0;
    uint32_t dwTreasure_Stage = 0;
    uint32_t dwEmblem_Stage = 0;
    uint32_t dwPattern_Stage = 0;
    uint32_t dwBreakthrough_Stage = 0;
    uint32_t dwMercenary_Stage = 0;
    uint32_t dwPvp_Stage = 0;
    uint32_t dwDoppel_Stage = 0;
    uint32_t dwRaid_Stage = 0;
    uint32_t dwGuild_Dungeon = 0;
    uint32_t dwGuildBoss_Stage = 0;
    uint32_t dwDungeon_Master = 0;
    uint32_t dwConjurant_Stage = 0;

    /// The setting for an `eZONETYPE`; 0 for one that has none.
    uint32_t GetValue(int32_t zoneType) const;

    RECORD(_TABLE_GAMEMODE,
           FIELDS(dwID, dwMain_Stage, dwUpGrade_Stage, dwEnchant_Stage, dwPet_Stage, dwTreasure_Stage, dwEmblem_Stage,
                  dwPattern_Stage, dwBreakthrough_Stage, dwMercenary_Stage, dwPvp_Stage, dwDoppel_Stage, dwRaid_Stage,
                  dwGuild_Dungeon, dwGuildBoss_Stage, dwDungeon_Master, dwConjurant_Stage));
};

/// What a difference in level costs.
struct _TABLE_PENALTY {
    uint32_t dwID = 0;
    float fPenalty = 0;
    int32_t dwIncreaseHP = 0;
    int32_t dwIncreaseATK = 0;
    int32_t dwDecreasePATK = 0;
    int32_t dwDecreaseHitRate = 0;

    RECORD(_TABLE_PENALTY, FIELDS(dwID, fPenalty, dwIncreaseHP, dwIncreaseATK, dwDecreasePATK, dwDecreaseHitRate));
};

/// What a content asks of the player before it opens.
struct _TABLE_CONTENT_LIMIT {
    uint32_t dwID = 0;
    int32_t dwReqLevel = 0;
    int32_t dwReqLevel2 = 0;
    int32_t dwChapter = 0;
    int32_t dwStage = 0;
    int32_t dwDungeon = 0;
    int32_t dwSteporder = 0; ///< Into IG_step_order.
    int32_t dwSteporder_value = 0;

    RECORD(_TABLE_CONTENT_LIMIT,
           FIELDS(dwID, dwReqLevel, dwReqLevel2, dwChapter, dwStage, dwDungeon, dwSteporder, dwSteporder_value));
};

/// An unlock condition.
struct _TABLE_CONDITION {
    uint32_t dwID = 0;
    int32_t dwCondition_Type = 0; ///< 1 a zone, 4 a level, 5 a zone or the store flag.
    int32_t dwCondition_Value = 0;
    int32_t dwComplete_Type = 0;
    std::string szStringID; ///< Text key of the pattern of `Message`.
    SharedList<_REWARD_DATA> Reward;

    /// Whether the player meets the condition.
    bool Enable() const;
    /// Tells the player which stage to reach; empty for other kinds of condition.
    std::string Message() const;
    std::string ToString() const;

    RECORD(_TABLE_CONDITION, FIELDS(dwID, dwCondition_Type, dwCondition_Value, dwComplete_Type, szStringID, Reward));
};

/// Monsters of one kind at one spawn point. No table row: it is put together from several.
struct GroupData {
    float delay = 0;
    int32_t zoneGroup = 0; ///< Into IG_ZoneGroup.
    int64_t monster = 0;   ///< Into IG_creature.
    int32_t quantity = 0;
};

/// One wave of a zone. No table row either.
struct WaveData {
    std::vector<GroupData> groupDatas;
    bool boss = false;
    int32_t summonType = 0;

    int32_t GetQuantity() const;
};
