#pragma once

#include "engine/Prelude.h"
#include "tables/rows/Entries.h"

/// Anything the player can hold: equipment, currency, box, material, card, pet or mercenary.
struct _TABLE_ITEM {
    uint32_t dwID = 0;
    std::string szItemName;
    std::string szItemComment;
    std::string hair_mesh;
    std::string face_mesh;
    std::string body_mesh;
    std::string body_fx;
    std::string weapon_mesh;
    std::string acc_mesh;
    int32_t dwItemType = 0;      ///< An `eITEMTYPE`.
    int32_t dwEquipItemType = 0; ///< An `eEQUIPSLOT`.
    int32_t dwItemGroup = 0;     ///< The set that the item belongs to.
    int32_t EquipLock = 0;
    int32_t dwGradeMain = 0; ///< An `eITEMGRADE`.
    int32_t dwGradeSub = 0;
    int32_t dwStarGrade = 0; ///< 0 for items without stars.
    int32_t dwUIframe = 0;
    int32_t dwIconIndex = 0;
    int32_t dwslotIndex = 0;
    int32_t dwmaxoverlap = 0;
    int32_t dwItemAbilityIndex = 0; ///< Into IG_item_ability, or the ability table of mercenaries or conjurants.
    int32_t dwItemDropIndex = 0;
    int32_t dwItemIntensiontype = 0;
    int32_t dwItemIntensionbuff = 0;
    int32_t dwItemIntensionMax = 0; ///< The enchant cap.
    int32_t dwItemMix = 0;          ///< Not 0 if IG_item_mix has a row for the item.
    int32_t dwegoexp = 0;
    int32_t dwMultiple = 0;
    int32_t dwaura = 0;

    std::string ItemName() const;
    std::string ItemComment() const;

    /// The inventory tab that lists the item.
    int32_t TabType() const;
    /// The key of the item's own entry in the item index, as opposed to those of its owned copies.
    std::pair<int32_t, int32_t> ItemKey() const { return {static_cast<int32_t>(dwID), 0}; }
    /// Whether the player has unlocked this grade for the item's kind.
    bool IsEnableGrade() const;
    /// The item groups of the set that the item belongs to; absent if it is in none.
    SharedList<int32_t> GetItemGroup();
    std::string ToString() const;

    SharedList<int32_t> setGroups; ///< What `GetItemGroup` found.

    RECORD(_TABLE_ITEM,
           FIELDS(dwID, szItemName, szItemComment, hair_mesh, face_mesh, body_mesh, body_fx, weapon_mesh, acc_mesh,
                  dwItemType, dwEquipItemType, dwItemGroup, EquipLock, dwGradeMain, dwGradeSub, dwStarGrade, dwUIframe,
                  dwIconIndex, dwslotIndex, dwmaxoverlap, dwItemAbilityIndex, dwItemDropIndex, dwItemIntensiontype,
                  dwItemIntensionbuff, dwItemIntensionMax, dwItemMix, dwegoexp, dwMultiple, dwaura));
};

/// What a piece of equipment grants, and which random options it can roll.
struct _TABLE_ITEM_ABILITY {
    struct SpecialAbility {
        int32_t dwRanID = 0;
        int32_t dwCondition = 0;
        int32_t dwConditionLv = 0;
        RECORD(SpecialAbility, FIELDS(dwRanID, dwCondition, dwConditionLv));
    };

    uint32_t dwID = 0;
    int32_t dwEquipItemType = 0; ///< An `eEQUIPSLOT`.
    int32_t dwGradeMain = 0;
    int32_t dwGradeSub = 0;
    int32_t dwStarGrade = 0;
    SharedList<int32_t> dwabilityIndex;
    SharedList<int64_t> dwabilitycount;
    int32_t dwRanAbilityslottype = 0;
    int32_t dwRanAbilityMaxCount = 0; ///< How many random options the item has.
    int32_t dwRanAbilitycostIndex = 0;
    int32_t dwRanAbilitycostvalue = 0;
    int32_t dwRanAbilityconditiontype = 0;
    SharedList<int32_t> dwRanAbilityconditionID; ///< What unlocks each option; 0 if nothing.
    int32_t dwRanAbilityGroup = 0;
    int32_t dwRanAbilitybuffcondition = 0;
    int32_t dwRanAbilitybuff = 0;             ///< Into IG_item_buff.
    int32_t dwKeepAbilityID = 0;              ///< Into IG_item_buff.
    SharedList<int32_t> dwEquipconditionbuff; ///< The first is the set effect, in IG_item_buff.
    SharedList<SpecialAbility> SpAbility;

    /// Reports (slot, condition id) for each random option that has a condition.
    void GetRandomAbilityCondition(const Callback<int32_t, int32_t>& action) const;
    /// The condition of a random option, or 0.
    int32_t GetExpansionLevel(int32_t index) const;

    RECORD(_TABLE_ITEM_ABILITY,
           FIELDS(dwID, dwEquipItemType, dwGradeMain, dwGradeSub, dwStarGrade, dwabilityIndex, dwabilitycount,
                  dwRanAbilityslottype, dwRanAbilityMaxCount, dwRanAbilitycostIndex, dwRanAbilitycostvalue,
                  dwRanAbilityconditiontype, dwRanAbilityconditionID, dwRanAbilityGroup, dwRanAbilitybuffcondition,
                  dwRanAbilitybuff, dwKeepAbilityID, dwEquipconditionbuff, SpAbility));
};

/// A set effect or buff of equipment.
struct _TABLE_ITEM_BUFF {
    uint32_t dwID = 0;
    int32_t dwbufftype = 0;
    int32_t dwbufftypesub = 0;
    int32_t dwbuffLv = 0;
    int32_t dwLvvolume = 0;
    SharedList<int32_t> dwabilityIndex;
    SharedList<int32_t> dwabilitycount;
    int32_t dwNeedEquip = 0;
    SharedList<int32_t> dwEquipcondition; ///< The item groups that make up the set.
    int32_t dwConditionGroup = 0;

    RECORD(_TABLE_ITEM_BUFF, FIELDS(dwID, dwbufftype, dwbufftypesub, dwbuffLv, dwLvvolume, dwabilityIndex,
                                    dwabilitycount, dwNeedEquip, dwEquipcondition, dwConditionGroup));
};

struct _TABLE_ITEM_ANTIQUITY {
    uint32_t dwID = 0;
    int32_t dwitem_id = 0;
    int32_t dwvalue1 = 0;
    int32_t dwSRate = 0;
    int32_t dwFRate = 0;
    SharedList<int32_t> dwabilityIndex;
    SharedList<int32_t> dwabilitycount;

    RECORD(_TABLE_ITEM_ANTIQUITY, FIELDS(dwID, dwitem_id, dwvalue1, dwSRate, dwFRate, dwabilityIndex, dwabilitycount));
};

/// The effect of a slate from a given grade on.
struct _TABLE_ELEMENTAL_TABLET {
    uint32_t dwID = 0;
    int32_t dwTablet = 0;
    int32_t dwNeedGrade = 0;
    SharedList<int32_t> dwAbilityIndex;
    SharedList<int32_t> dwAbilityCount;

    RECORD(_TABLE_ELEMENTAL_TABLET, FIELDS(dwID, dwTablet, dwNeedGrade, dwAbilityIndex, dwAbilityCount));
};

/// One random option.
struct _TABLE_RANDOM_ABILITY {
    uint32_t dwID = 0;
    int32_t dwabilityIndex = 0;
    SharedList<int32_t> dwabilitycount; ///< By grade.
    SharedList<int32_t> dwabilityrate;
    RECORD(_TABLE_RANDOM_ABILITY, FIELDS(dwID, dwabilityIndex, dwabilitycount, dwabilityrate));
};

/// The options that one roll chooses from.
struct _TABLE_RANDOM_ABILITY_GROUP {
    uint32_t dwID = 0;
    SharedList<int32_t> dwGroup; ///< Into IG_Random_ability.
    SharedList<int32_t> dwGrouprate;
    RECORD(_TABLE_RANDOM_ABILITY_GROUP, FIELDS(dwID, dwGroup, dwGrouprate));
};

/// A star upgrade. Keys are item / 10 * 1000 + star * 101 + 100 for equipment and
/// item % 1000 * 100 + star * 100001 + 10100000 for pets.
struct _TABLE_ITEM_STARGRADE {
    uint32_t dwID = 0;
    int32_t dwUpgradeType = 0;
    int32_t dwitem_id = 0;
    int32_t dwvalue1 = 0;
    SharedList<_MATERIAL_DATA> Material;
    int32_t dwstaritemID = 0;

    RECORD(_TABLE_ITEM_STARGRADE, FIELDS(dwID, dwUpgradeType, dwitem_id, dwvalue1, Material, dwstaritemID));
};

/// Exchange prices. Keys are the main grade for figures and gold cards, grade + 100 for trophies and
/// grade + 201 for soldiers.
struct _TABLE_AUCTION {
    uint32_t dwID = 0;
    int32_t dwPrice = 0;
    int32_t dwQuickPricetype = 0; ///< 100 + the point type that a quick sale pays.
    int32_t dwQuickPrice = 0;
    int32_t dwRandomPrice = 0;          ///< Surcharge for each open random option.
    SharedList<int32_t> dwabilitycount; ///< Surcharge for a special ability, from grade 1 on.
    int32_t dwunderprice = 0;

    RECORD(_TABLE_AUCTION,
           FIELDS(dwID, dwPrice, dwQuickPricetype, dwQuickPrice, dwRandomPrice, dwabilitycount, dwunderprice));
};

/// An entry of the owned-goods panel.
struct _TABLE_GOODSLIST {
    uint32_t dwID = 0;
    int32_t dwServiceStep = 0;
    uint32_t dwItemID = 0; ///< Into IG_item.
    RECORD(_TABLE_GOODSLIST, FIELDS(dwID, dwServiceStep, dwItemID));
};
