#pragma once

#include "engine/Prelude.h"

/// Keyed by guild level.
struct _TABLE_GUILD {
    uint32_t dwID = 0;
    int32_t dwguildpeople = 0;
    int32_t dwguildLevelMax = 0;
    int32_t dwguildAttendanceReward_1 = 0;
    int32_t dwguildAttendanceCount_1 = 0;
    int32_t dwguildAttendanceReward_2 = 0;
    int32_t dwguildAttendanceCount_2 = 0;

    RECORD(_TABLE_GUILD, FIELDS(dwID, dwguildpeople, dwguildLevelMax, dwguildAttendanceReward_1,
                                dwguildAttendanceCount_1, dwguildAttendanceReward_2, dwguildAttendanceCount_2));
};

/// The diamond lottery.
struct _TABLE_GUILD_DIAMONDPICK {
    uint32_t dwID = 0;
    int32_t dwDiaGetRate = 0;
    int32_t dwPickPeople = 0;
    int32_t dwItemRate = 0;
    RECORD(_TABLE_GUILD_DIAMONDPICK, FIELDS(dwID, dwDiaGetRate, dwPickPeople, dwItemRate));
};

/// Rewards for a range of guild ranks.
struct _TABLE_GUILD_RANK_REWARD {
    struct RewardData {
        int32_t dwItem = 0;
        int32_t dwValue = 0;

        bool operator==(const RewardData&) const = default;
        bool Equals(const std::optional<RewardData>& other) const { return other == *this; }

        RECORD(RewardData, FIELDS(dwItem, dwValue));
    };

    uint32_t dwID = 0;
    int32_t dwGuild_Rank1 = 0;
    int32_t dwGuild_Rank2 = 0;
    SharedList<RewardData> Reward;
    RECORD(_TABLE_GUILD_RANK_REWARD, FIELDS(dwID, dwGuild_Rank1, dwGuild_Rank2, Reward));
};

/// Rewards for one guild rank.
struct _TABLE_GUILD_PP_REWARD {
    uint32_t dwID = 0;
    int32_t dwRankJoinLimit = 0;
    int32_t dwGuild_PPRank = 0;
    SharedList<_TABLE_GUILD_RANK_REWARD::RewardData> Reward;

    /// Where a window has merged a run of ranks with equal rewards into this row, the last of them.
    int32_t dwGuild_PPRank_last = 0;

    RECORD(_TABLE_GUILD_PP_REWARD, FIELDS(dwID, dwRankJoinLimit, dwGuild_PPRank, Reward));
};

/// A damage step of the guild boss.
struct _TABLE_GUILDBOSS_STEP_REWARD {
    uint32_t dwID = 0;
    std::string szDamageStep;
    double DamageStepMax = 0; ///< With `dwStandardUnit`, a power of 1000, this makes `Damage`.
    int32_t dwStandardUnit = 0;
    int32_t dwRewardItem = 0; ///< Into IG_item.
    int32_t dwRewardValue = 0;
    int32_t dwPenetrate = 0;
    int32_t dwhit = 0;
    int32_t dwLevelcheck = 0;

    std::string DamageStep() const;

    /// The damage that completes the step.
    double Damage() const;

    RECORD(_TABLE_GUILDBOSS_STEP_REWARD, FIELDS(dwID, szDamageStep, DamageStepMax, dwStandardUnit, dwRewardItem,
                                                dwRewardValue, dwPenetrate, dwhit, dwLevelcheck));
};

/// A reward of the player ranking.
struct _TABLE_RANKING {
    uint32_t dwID = 0;
    int32_t dwServiceStep = 0;
    int32_t dwRangkCondition1 = 0; ///< A zone id, which leads into IG_ZoneReward too.
    int32_t dwRangkCondition2 = 0;
    int32_t dwCompensationReward = 0;
    int32_t dwCompensationCount = 0;

    RECORD(_TABLE_RANKING, FIELDS(dwID, dwServiceStep, dwRangkCondition1, dwRangkCondition2, dwCompensationReward,
                                  dwCompensationCount));
};
