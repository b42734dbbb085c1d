#pragma once

#include "engine/Prelude.h"
#include "tables/rows/Entries.h"

/// An accessory enchant step, keyed by item * 1000 + level * 1001.
struct _TABLE_ITEM_INTENSION_ACC {
    uint32_t dwID = 0;
    int32_t dwitemID = 0;
    int32_t dwcondition1count = 0;
    SharedList<_MATERIAL_DATA> Material;
    SharedList<int32_t> dwabilityIndex;
    SharedList<int32_t> dwabilitycount;
    int32_t dwintensionexp = 0;

    RECORD(_TABLE_ITEM_INTENSION_ACC,
           FIELDS(dwID, dwitemID, dwcondition1count, Material, dwabilityIndex, dwabilitycount, dwintensionexp));
};

/// A pet enchant step; the one after a level has the key item * 1000 + level + 1.
struct _TABLE_ITEM_INTENSION_PET {
    uint32_t dwID = 0;
    int32_t dwitemID = 0;
    int32_t dwcondition1count = 0;
    SharedList<_MATERIAL_DATA> Material;
    SharedList<int32_t> dwabilityIndex;
    SharedList<int32_t> dwabilitycount;
    int32_t dwintensionexp = 0;

    RECORD(_TABLE_ITEM_INTENSION_PET,
           FIELDS(dwID, dwitemID, dwcondition1count, Material, dwabilityIndex, dwabilitycount, dwintensionexp));
};

/// An enchant step of a figure, gold card or guardian card, keyed by item * 100 + level.
struct _TABLE_ITEM_INTENSION_FIGURE {
    uint32_t dwID = 0;
    SharedList<_MATERIAL_DATA> Material;
    int32_t dwRate = 0;
    SharedList<AbilityInfo> Ability;
    int32_t dwNextLevel = 0;

    std::optional<_MATERIAL_DATA> GetSecondMaterial() const;

    RECORD(_TABLE_ITEM_INTENSION_FIGURE, FIELDS(dwID, Material, dwRate, Ability, dwNextLevel));
};

/// A skin step, keyed by item * 100 + level.
struct _TABLE_ITEM_INTENSION_POTENTIAL {
    uint32_t dwID = 0;
    SharedList<_MATERIAL_DATA> Material;
    SharedList<AbilityInfo> Ability;
    int32_t dwNextPotential = 0;
    RECORD(_TABLE_ITEM_INTENSION_POTENTIAL, FIELDS(dwID, Material, Ability, dwNextPotential));
};

/// The enchant curve of a piece of equipment, keyed by its item id.
struct _TABLE_ITEM_INTENSION_WEP {
    struct Condition {
        int32_t dwItemID1 = 0;
        int32_t dwCount1 = 0;
        int32_t dwItemID2 = 0;
        int32_t dwCount2 = 0;
        RECORD(Condition, FIELDS(dwItemID1, dwCount1, dwItemID2, dwCount2));
    };

    uint32_t dwID = 0;
    int32_t dwstartcost = 0;
    int32_t dwincreasecost = 0;
    SharedList<float> fequipvalue;
    SharedList<int32_t> dwexpansioncondition;
    SharedList<Condition> condition; ///< Materials by expansion level.

    /// The price of going one level up from `enchantLevel`.
    int64_t GetEnchantCost(int32_t enchantLevel) const;
    /// The price of going `step` levels up, but not past `max`.
    int64_t GetEnchantCost(int32_t enchantLevel, int32_t step, int32_t max) const;
    std::optional<Condition> GetExpansionItem(int32_t expansionLevel) const;

    RECORD(_TABLE_ITEM_INTENSION_WEP,
           FIELDS(dwID, dwstartcost, dwincreasecost, fequipvalue, dwexpansioncondition, condition));
};

/// A trophy enchant step, keyed by item * 100 + level.
struct _TABLE_ITEM_INTENSION_TROPHY {
    uint32_t dwID = 0;
    int32_t dwConsumeItem = 0; ///< The item id of a currency.
    int32_t dwConsumeCount = 0;
    int32_t dwNextLevel = 0;
    SharedList<AbilityInfo> Ability;
    SharedList<AbilityInfo> DGAbility;

    /// Whether the player can pay for the step.
    bool IsMaterial() const;

    RECORD(_TABLE_ITEM_INTENSION_TROPHY, FIELDS(dwID, dwConsumeItem, dwConsumeCount, dwNextLevel, Ability, DGAbility));
};

/// A bless level, keyed by bless * 100 + level.
struct _TABLE_BLESS_INTENSION {
    uint32_t dwID = 0;
    uint32_t dwNextLevel = 0; ///< A key, not a level.
    int32_t dwRate = 0;
    SharedList<AbilityInfo> Ability;
    int32_t dwexpansion = 0;
    SharedList<_MATERIAL_DATA> condition;

    RECORD(_TABLE_BLESS_INTENSION, FIELDS(dwID, dwNextLevel, dwRate, Ability, dwexpansion, condition));
};

/// The option slots of a guardian card.
struct _TABLE_ITEM_SENTINEL_ABILITY {
    uint32_t dwID = 0;
    int32_t dwRate = 0;
    int32_t dwItemIndex = 0;
    int32_t dwItemTier = 0;
    SharedList<int32_t> dwAbilityIndex;
    SharedList<int32_t> dwAbilityCount;
    SharedList<int32_t> dwSlotRate;
    SharedList<int32_t> dwSlotBuff;

    RECORD(_TABLE_ITEM_SENTINEL_ABILITY,
           FIELDS(dwID, dwRate, dwItemIndex, dwItemTier, dwAbilityIndex, dwAbilityCount, dwSlotRate, dwSlotBuff));
};

/// A relic enchant step, keyed by group * 1000 + level.
struct _TABLE_RELIC {
    uint32_t dwID = 0;
    int32_t dwitemgroup = 0;
    int32_t dwtype = 0;
    int32_t dwenchantlv = 0;
    int32_t dwitemnum = 0;
    int32_t dwrate = 0;
    int32_t dwabilityIndex = 0;
    SharedList<int32_t> dwabilitycount;
    int32_t dwmax = 0;

    RECORD(_TABLE_RELIC,
           FIELDS(dwID, dwitemgroup, dwtype, dwenchantlv, dwitemnum, dwrate, dwabilityIndex, dwabilitycount, dwmax));
};

/// A relic growth step, keyed by group * 1000 + level.
struct _TABLE_RELIC_INTENSION {
    uint32_t dwID = 0;
    int32_t dwNextLevel = 0;
    int32_t dwExp = 0;
    int32_t dwGroup = 0;
    SharedList<AbilityInfo> Ability;

    RECORD(_TABLE_RELIC_INTENSION, FIELDS(dwID, dwNextLevel, dwExp, dwGroup, Ability));
};

/// A seal enchant step, keyed by group * 1000 + level.
struct _TABLE_SEAL {
    uint32_t dwID = 0;
    int32_t dwitemgroup = 0; ///< The seal's item id.
    int32_t dwenchantlv = 0;
    int32_t dwitemnum = 0;
    int32_t dwstonenum = 0;
    int32_t dwrate = 0;
    int32_t dwabilityIndex = 0;
    SharedList<int64_t> dwabilitycount;
    int32_t dwmax = 0;
    int32_t dwzoneid = 0;

    int64_t GetEnchantCost(int32_t /*enchantLevel*/) const { return dwstonenum; }
    /// The item and its count.
    std::pair<int32_t, int32_t> GetExpansionItem(int32_t /*expansionLevel*/) const { return {dwitemgroup, dwstonenum}; }

    RECORD(_TABLE_SEAL, FIELDS(dwID, dwitemgroup, dwenchantlv, dwitemnum, dwstonenum, dwrate, dwabilityIndex,
                               dwabilitycount, dwmax, dwzoneid));
};

/// A growth step of the crystal; steps have consecutive keys.
struct _TABLE_RELICS02_INTENSION {
    uint32_t dwID = 0;
    int64_t dwExp = 0;
    int32_t dwIconIndexMain = 0;
    int32_t dwIconIndexSub = 0;
    SharedList<int32_t> dwRelicsWeightAbilityID;
    SharedList<float> fRelicsWeightAbilityValue;

    RECORD(_TABLE_RELICS02_INTENSION,
           FIELDS(dwID, dwExp, dwIconIndexMain, dwIconIndexSub, dwRelicsWeightAbilityID, fRelicsWeightAbilityValue));
};

/// The crystal's experience bonus of a material figure, keyed by that figure's enchant level.
struct _TABLE_RELICS02_CORRECT {
    uint32_t dwID = 0;
    int32_t dwValue = 0;
    RECORD(_TABLE_RELICS02_CORRECT, FIELDS(dwID, dwValue));
};

struct _TABLE_RELICS02_MISSION {
    uint32_t dwID = 0;
    int32_t dwTab = 0;
    int32_t dwRelicsGrade = 0;
    int32_t dwRelicsType = 0;
    int32_t dwRelicsLevel = 0;
    int32_t dwTabValue = 0;
    int32_t dwRelicsWeightWeight = 0;
    SharedList<int32_t> dwCrystalAbilityID;
    SharedList<int32_t> dwCrystalAbilityValue;

    RECORD(_TABLE_RELICS02_MISSION, FIELDS(dwID, dwTab, dwRelicsGrade, dwRelicsType, dwRelicsLevel, dwTabValue,
                                           dwRelicsWeightWeight, dwCrystalAbilityID, dwCrystalAbilityValue));
};

struct _TABLE_RELICS02_ICON {
    uint32_t dwID = 0;
    int32_t dwIGRelics02intensionID = 0;
    int32_t dwMainImg = 0;
    int32_t dwIcon = 0;
    RECORD(_TABLE_RELICS02_ICON, FIELDS(dwID, dwIGRelics02intensionID, dwMainImg, dwIcon));
};

struct _TABLE_GOLENCARD_CONDITION {
    uint32_t dwID = 0;
    std::string szDescription;
    int32_t dwGainConditionType = 0;
    int32_t dwConditionDetail = 0;
    int32_t dwConditionCount = 0;
    int32_t dwRewardCount = 0;

    RECORD(_TABLE_GOLENCARD_CONDITION,
           FIELDS(dwID, szDescription, dwGainConditionType, dwConditionDetail, dwConditionCount, dwRewardCount));
};

struct _TABLE_GOLENCARD_COST {
    uint32_t dwID = 0;
    int32_t dwGrade = 0;
    int32_t dwCostMin = 0;
    int32_t dwCostMax = 0;
    SharedList<int32_t> dwCostRate;

    RECORD(_TABLE_GOLENCARD_COST, FIELDS(dwID, dwGrade, dwCostMin, dwCostMax, dwCostRate));
};
