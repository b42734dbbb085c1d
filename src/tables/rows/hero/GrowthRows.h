#pragma once

#include "engine/Prelude.h"

/// Keyed by level. A second table of these continues past the level cap.
struct _TABLE_EXP {
    uint32_t dwID = 0;
    int64_t dwExp_max = 0; ///< The experience that completes the level.
    int32_t dwLevelOpen = 0;
    int32_t dwLevelability = 0;
    RECORD(_TABLE_EXP, FIELDS(dwID, dwExp_max, dwLevelOpen, dwLevelability));
};

/// Gain and price of the growth steps that are bought with experience.
struct _TABLE_STEP_EXP {
    struct GrowthData {
        int64_t dwability = 0;
        int64_t fPriceValue = 0;
        RECORD(GrowthData, FIELDS(dwability, fPriceValue));
    };

    uint32_t dwID = 0;
    SharedList<GrowthData> Growth;
    RECORD(_TABLE_STEP_EXP, FIELDS(dwID, Growth));
};

/// Gain and price of the growth steps that are bought with gold, keyed by step level.
struct _TABLE_STEP_MONEY {
    struct GrowthData {
        int64_t dwability = 0;
        int64_t fPriceValue = 0;
        RECORD(GrowthData, FIELDS(dwability, fPriceValue));
    };

    uint32_t dwID = 0;
    SharedList<GrowthData> Growth;
    RECORD(_TABLE_STEP_MONEY, FIELDS(dwID, Growth));
};

/// A growth step.
struct _TABLE_STEP_ORDER {
    uint32_t dwID = 0;
    std::string szstepName;
    int32_t dwsteptype = 0;
    int32_t dworder = 0;
    uint32_t dwability = 0;
    int32_t dwabilitygroup = 0;
    int32_t dwlimit = 0;
    int32_t dwPriceType = 0;
    int32_t dwmaxlevel = 0;

    std::string StepName() const;

    RECORD(_TABLE_STEP_ORDER,
           FIELDS(dwID, szstepName, dwsteptype, dworder, dwability, dwabilitygroup, dwlimit, dwPriceType, dwmaxlevel));
};

/// An emblem, also called a bless.
struct _TABLE_EMBLEM {
    uint32_t dwID = 0;
    int32_t dwopen = 0;
    std::string szItemName;
    int32_t dwGrade = 0;
    int32_t dwIcon = 0;
    int32_t dworder = 0;
    int32_t dwitem_id = 0;
    int32_t dwvalue1 = 0;
    int32_t dwcondition = 0; ///< The emblem that has to be owned first.
    SharedList<uint32_t> dwabilityIndex;
    SharedList<int64_t> dwabilitycount;
    uint32_t dwitemability = 0; ///< Into IG_item_ability.

    std::string Name() const;

    RECORD(_TABLE_EMBLEM, FIELDS(dwID, dwopen, szItemName, dwGrade, dwIcon, dworder, dwitem_id, dwvalue1, dwcondition,
                                 dwabilityIndex, dwabilitycount, dwitemability));
};

/// A pattern level.
struct _TABLE_PATTERN {
    struct _Ability {
        int32_t index = 0;
        int32_t count = 0;
        RECORD(_Ability, FIELDS(index, count));
    };

    uint32_t dwID = 0;
    int32_t dwSeason = 0; ///< Picks an entry of `dwAbility`, counting from 1.
    int32_t dwlevel = 0;
    SharedList<int64_t> dwCondition;
    int32_t dwItem_id = 0; ///< Into IG_item.
    int32_t dwValue1 = 0;
    SharedList<_Ability> dwAbility;
    int32_t dwNextpattern = 0;

    /// The ability of the row's season and its value; 0 if there is no such season.
    int32_t dwAbilityIndex() const;
    int32_t dwAbilityCount() const;

    RECORD(_TABLE_PATTERN, FIELDS(dwID, dwSeason, dwlevel, dwCondition, dwItem_id, dwValue1, dwAbility, dwNextpattern));
};

struct _TABLE_PATTERN_COMBINE {
    uint32_t dwID = 0;
    int32_t dwvalue = 0;
    int32_t dwrate = 0;
    RECORD(_TABLE_PATTERN_COMBINE, FIELDS(dwID, dwvalue, dwrate));
};

/// A level of a mercenary; the next level has the next key.
struct _TABLE_MERCENARY_ABILITY {
    struct AbilityInfo {
        int32_t dwID = 0;
        int32_t dwValue = 0;
        RECORD(AbilityInfo, FIELDS(dwID, dwValue));
    };

    uint32_t dwID = 0;
    int32_t dwZoneID = 0;
    int32_t dwGroup = 0;
    int32_t dwType = 0;
    int32_t dwBonusEXP = 0;
    int32_t dwTotalEXP = 0;
    SharedList<AbilityInfo> Ability;
    int32_t dwOpenCondition = 0; ///< The item that unlocks the level.

    RECORD(_TABLE_MERCENARY_ABILITY,
           FIELDS(dwID, dwZoneID, dwGroup, dwType, dwBonusEXP, dwTotalEXP, Ability, dwOpenCondition));
};

/// A level of a conjurant; the next level has the next key.
struct _TABLE_CONJURANT_ABILITY {
    struct AbilityInfo {
        int32_t dwID = 0;
        int32_t dwValue = 0;
        RECORD(AbilityInfo, FIELDS(dwID, dwValue));
    };

    uint32_t dwID = 0;
    int32_t dwZoneID = 0;
    int32_t dwGroup = 0;
    int32_t dwType = 0;
    int32_t dwBonusEXP = 0;
    int32_t dwTotalEXP = 0;
    int32_t dwDamage = 0;
    int32_t dwCoolTime = 0;
    int32_t dwDurationTime = 0;
    SharedList<AbilityInfo> BondEffect;
    SharedList<AbilityInfo> OwnedEffect;
    int32_t dwOpenCondition = 0; ///< The item that unlocks the level.

    RECORD(_TABLE_CONJURANT_ABILITY, FIELDS(dwID, dwZoneID, dwGroup, dwType, dwBonusEXP, dwTotalEXP, dwDamage,
                                            dwCoolTime, dwDurationTime, BondEffect, OwnedEffect, dwOpenCondition));
};

struct _TABLE_CHARACTER_START_SET {
    uint32_t dwID = 0;
    int32_t dwEquipSlot_1 = 0;
    int32_t dwEquipSlot_2 = 0;
    int32_t dwzone = 0;
    int32_t dwSkill = 0;

    RECORD(_TABLE_CHARACTER_START_SET, FIELDS(dwID, dwEquipSlot_1, dwEquipSlot_2, dwzone, dwSkill));
};
