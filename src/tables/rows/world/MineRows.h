/*
 * Describes the rows behind mines, barracks, recruiting, soldiers, looting and crafting. They are
 * mostly plain data that refer to one another by id, such as a barracks to its next level or a
 * workshop to its recipes. Costs and yields are lists of small id and amount pairs, which each row
 * type declares for itself. Two rows work out a level from the digits of their `dwID`, so the
 * numbering of those ids is part of the data's meaning. Names are stored as localization keys and
 * translated by the accessors.
 */
#pragma once

#include "engine/Prelude.h"

/// A level of a mine.
struct _TABLE_MINE {
    struct _MATERIAL {
        int32_t dwItemID = 0;
        // Amounts are 64 bits wide here, unlike the 32-bit ore gains and storage of the same row.
        int64_t dwAmount = 0;
        RECORD(_MATERIAL, FIELDS(dwItemID, dwAmount));
    };

    uint32_t dwID = 0;
    int32_t dwMineType = 0;
    int32_t dwMineLevel = 0;
    int32_t dwUpgradeType = 0;
    int32_t dwUpgradeCondition = 0;
    SharedList<_MATERIAL> Material;
    int32_t dwOreCycleTime = 0;
    int32_t dwMaxStorage = 0;
    int32_t dwNormalOre = 0;
    int32_t dwNormalOreGain = 0;
    int32_t dwRareOreChance = 0;
    int32_t dwRareOre = 0;
    int32_t dwRareOreGain = 0;
    int32_t dwSweep = 0; ///< Into IG_item.

    RECORD(_TABLE_MINE,
           FIELDS(dwID, dwMineType, dwMineLevel, dwUpgradeType, dwUpgradeCondition, Material, dwOreCycleTime,
                  dwMaxStorage, dwNormalOre, dwNormalOreGain, dwRareOreChance, dwRareOre, dwRareOreGain, dwSweep));
};

/// A level of a barracks.
struct _TABLE_BARRACK {
    // Has the same fields as the mine's `_MATERIAL` but is a separate type, so a list of one
    // cannot be passed as a list of the other.
    struct _MATERIAL {
        int32_t dwItemID = 0;
        int64_t dwAmount = 0;
        RECORD(_MATERIAL, FIELDS(dwItemID, dwAmount));
    };

    struct _ABILITY {
        int32_t index = 0;
        int64_t count = 0;
        RECORD(_ABILITY, FIELDS(index, count));
    };

    uint32_t dwID = 0;
    int32_t dwBuildIndex = 0;
    uint32_t dwUpgradeCondition = 0;
    SharedList<_MATERIAL> Material;
    SharedList<_ABILITY> Ability;
    int32_t dwRecruitSlot = 0;
    uint32_t dwNextLv = 0; ///< Into IG_Barrack.
    uint32_t dwRecruitLv = 0;

    // Drops the last four digits and subtracts 40: 410000 gives 41 - 40 = 1, and so does 419999.
    // The id has to be at least 400000, because the arithmetic is unsigned and a smaller one would
    // wrap to a huge level.
    uint32_t GetBarrackLevel() const { return dwID / 10000 - 40; }

    RECORD(_TABLE_BARRACK,
           FIELDS(dwID, dwBuildIndex, dwUpgradeCondition, Material, Ability, dwRecruitSlot, dwNextLv, dwRecruitLv));
};

/// What recruiting costs at a barracks, and which soldiers it yields.
struct _TABLE_RECRUIT {
    struct _MATERIAL {
        int32_t dwItemID = 0;
        int64_t dwAmount = 0;
        RECORD(_MATERIAL, FIELDS(dwItemID, dwAmount));
    };

    struct _ARMY {
        int32_t id = 0;
        int32_t rate = 0;
        RECORD(_ARMY, FIELDS(id, rate));
    };

    uint32_t dwID = 0;
    uint32_t dwBarrack = 0;
    SharedList<_MATERIAL> Material;
    int64_t dwRecruitTime = 0;
    uint32_t dwFinMaterial = 0;
    int64_t dwFinCost = 0;
    SharedList<_ARMY> dwArmy;

    RECORD(_TABLE_RECRUIT, FIELDS(dwID, dwBarrack, Material, dwRecruitTime, dwFinMaterial, dwFinCost, dwArmy));
};

/// A level of a soldier.
struct _TABLE_ARMY_ABILITY {
    // Calls its amount `dwCount`, not `dwAmount` as the other rows' materials do, so code shared
    // between them cannot rely on the name.
    struct _MATERIAL {
        int32_t dwItemID = 0;
        int64_t dwCount = 0;
        RECORD(_MATERIAL, FIELDS(dwItemID, dwCount));
    };

    struct _ABILITY {
        int32_t id = 0;
        int64_t count = 0;
        RECORD(_ABILITY, FIELDS(id, count));
    };

    uint32_t dwID = 0;
    int32_t dwGradeMain = 0;
    int32_t dwGradeSub = 0;
    int32_t dwIntension = 0;
    SharedList<_MATERIAL> Material;
    uint32_t dwNextLevel = 0; ///< Into IG_ArmyAbility.
    SharedList<_ABILITY> dwArmyAbility;
    int32_t dwSpeAbilityGroup = 0;

    RECORD(_TABLE_ARMY_ABILITY,
           FIELDS(dwID, dwGradeMain, dwGradeSub, dwIntension, Material, dwNextLevel, dwArmyAbility, dwSpeAbilityGroup));
};

struct _TABLE_ARMY_APPEARANCE {
    uint32_t dwID = 0;
    // A localization key; `ItemName` gives the text to show.
    std::string szItemName;
    std::string Army_mesh;
    int32_t dwIconIndex = 0;
    float fUnitsize = 0;
    float fHeight = 0;
    float fRadius = 0;

    std::string ItemName() const;

    RECORD(_TABLE_ARMY_APPEARANCE, FIELDS(dwID, szItemName, Army_mesh, dwIconIndex, fUnitsize, fHeight, fRadius));
};

/// A looting ability that comes with a barracks level.
struct _TABLE_PLUNDER_ABILITY {
    uint32_t dwID = 0;
    int32_t dwAbilityIndex = 0;
    int32_t dwAbilityCount = 0;
    int32_t dwMax = 0;
    int32_t dwBarrack = 0;
    int32_t dwBarrackLv = 0;

    RECORD(_TABLE_PLUNDER_ABILITY, FIELDS(dwID, dwAbilityIndex, dwAbilityCount, dwMax, dwBarrack, dwBarrackLv));
};

struct _TABLE_PLUNDER_REWARD {
    uint32_t dwID = 0;
    int32_t dwBarrackID = 0;
    int32_t dwResult = 0;
    SharedList<int32_t> dwRewardIndex;
    SharedList<int32_t> dwRewardCount;

    // Drops the last digit of the id and takes the next three, so 1234567 gives 456. The result
    // lies between 0 and 999, and ids that differ only in the last digit share a level.
    int32_t Level() const { return static_cast<int32_t>(dwID / 10 % 1000); }

    RECORD(_TABLE_PLUNDER_REWARD, FIELDS(dwID, dwBarrackID, dwResult, dwRewardIndex, dwRewardCount));
};

/// A workshop.
struct _TABLE_CRAFTFACTORY {
    uint32_t dwID = 0;
    std::string szFactoryName;
    SharedList<uint32_t> dwFormula; ///< Into IG_CraftRecipe.

    std::string FactoryName() const;

    RECORD(_TABLE_CRAFTFACTORY, FIELDS(dwID, szFactoryName, dwFormula));
};

struct _TABLE_CRAFTRECIPE {
    // One shape serves conditions, materials and the result, so what `index` refers to depends on
    // the field that holds the item.
    struct _Item {
        int32_t index = 0;
        int64_t count = 0;
        RECORD(_Item, FIELDS(index, count));
    };

    uint32_t dwID = 0;
    int32_t dwFactoryType = 0;
    int32_t dwRecipeType = 0;
    std::string szFormulaName;
    uint32_t dwIcon = 0;
    int32_t dwOpen = 0;
    SharedList<_Item> dwCondition;
    // Held by value, not in a list: a recipe has exactly one result entry, with both numbers 0
    // until it is filled.
    _Item dwResult; ///< Its `index` is the item made.
    SharedList<_Item> dwMaterial;
    int32_t nMakingTime = 0;

    std::string FormulaName() const;

    RECORD(_TABLE_CRAFTRECIPE, FIELDS(dwID, dwFactoryType, dwRecipeType, szFormulaName, dwIcon, dwOpen, dwCondition,
                                      dwResult, dwMaterial, nMakingTime));
};
