/*
 * Holds the rows behind skills: the active skill, its enchant, transcend and limit-break levels,
 * and the passives and auras that it can set off. Rows refer to each other by id rather than by
 * pointer, so a reader has to look up each link and handle one that finds nothing. The rows are
 * mostly plain data; their few methods fetch texts, add a damage revision or roll a launch chance.
 */
#pragma once

#include "engine/Prelude.h"
#include "tables/rows/Entries.h"

/// An active skill.
struct _TABLE_SKILL {
    // Text for one retention level; the skill holds a list of these in `Retention`.
    struct RetentionInfo {
        int32_t dwLevel = 0;
        // A localization key, not text to show; `Description` looks it up.
        std::string szDescription;

        std::string Description() const;

        RECORD(RetentionInfo, FIELDS(dwLevel, szDescription));
    };

    // The row's key in its table.
    uint32_t dwID = 0;
    std::string szName;
    std::string szDescription;
    // Leads to a `_TABLE_ICON` row, which names the atlas and sprite.
    int32_t dwIcon = 0;
    // Decides where the enchant levels are: group 6 uses `_TABLE_SKILL_ENCHANTRS`, the others
    // `_TABLE_SKILL_ENCHANT`.
    int32_t dwGroup = 0;
    int32_t dwElemental = 0;
    int32_t dwGrade = 0;
    int32_t dwSlot = 0;
    int32_t dwType = 0;
    int32_t dwCastType = 0;
    float fCastTime = 0;
    float fCastRange = 0;
    int32_t dwTargetType = 0;
    int32_t dwApplyDegree = 0;
    float fApplyRange = 0;
    float fApplyInterval = 0;
    int32_t dwApplyCount = 0;
    int32_t dwDamage = 0;
    float fDurationTime = 0;
    int32_t dwCoolTime = 0;
    float fSpeed = 0;
    float fKnockBack = 0;
    uint32_t aura1dwID = 0; ///< Into IG_aura.
    int32_t aura1dwUseTarget = 0;
    int32_t aura1dwProbability = 0;
    // Signed, unlike `aura1dwID`, so mind the conversion when one piece of code handles both
    // auras.
    int32_t aura2dwID = 0;
    int32_t aura2dwUseTarget = 0;
    int32_t aura2dwProbability = 0;
    uint32_t dwpassiveID = 0;
    int32_t dwRequireLevel = 0;
    // Search by `dwLevel` rather than by position, since the list's length can't be relied on.
    SharedList<RetentionInfo> Retention;
    // Has no lookup method here, unlike the name and description.
    std::string szDropDescription;
    std::string szSndHitName;

    // These two look up their key on each call and store nothing in the row.
    std::string Name() const;
    std::string Description() const;

    // The names listed are also the keys of the row's JSON, so renaming a field here cuts it off
    // from its data. `dwID` stays first because the first field is the table key.
    RECORD(_TABLE_SKILL,
           FIELDS(dwID, szName, szDescription, dwIcon, dwGroup, dwElemental, dwGrade, dwSlot, dwType, dwCastType,
                  fCastTime, fCastRange, dwTargetType, dwApplyDegree, fApplyRange, fApplyInterval, dwApplyCount,
                  dwDamage, fDurationTime, dwCoolTime, fSpeed, fKnockBack, aura1dwID, aura1dwUseTarget,
                  aura1dwProbability, aura2dwID, aura2dwUseTarget, aura2dwProbability, dwpassiveID, dwRequireLevel,
                  Retention, szDropDescription, szSndHitName));
};

/// An enchant level of a skill outside group 6.
struct _TABLE_SKILL_ENCHANT {
    uint32_t dwID = 0;
    // A fraction is possible here, while `dwDamage` of the skill itself is a whole number.
    float fDamage = 0;
    uint32_t dwpassiveID = 0;
    int32_t dwResourceID = 0;
    int32_t dwResourceCount = 0;
    // Links to the following level by id, so levels need not have consecutive keys.
    uint32_t dwNextSkill = 0;
    int32_t dwTranscendenceLevel = 0;
    int32_t dwRetentionAbility = 0;
    int32_t dwAbilityValue = 0;

    RECORD(_TABLE_SKILL_ENCHANT, FIELDS(dwID, fDamage, dwpassiveID, dwResourceID, dwResourceCount, dwNextSkill,
                                        dwTranscendenceLevel, dwRetentionAbility, dwAbilityValue));
};

/// An enchant level of a skill of group 6.
struct _TABLE_SKILL_ENCHANTRS {
    uint32_t dwID = 0;
    // Entries with an item id of 0 are unused and have to be skipped when checking or paying the
    // cost.
    SharedList<_MATERIAL_DATA> Material;
    int32_t dwRate = 0;
    // Uses the shared `AbilityInfo` of Entries.h, where an id of 0 means no ability.
    SharedList<AbilityInfo> Ability;
    int32_t dwRetentionAbility = 0;
    int32_t dwAbilityValue = 0;
    uint32_t dwNextSkill = 0;

    RECORD(_TABLE_SKILL_ENCHANTRS,
           FIELDS(dwID, Material, dwRate, Ability, dwRetentionAbility, dwAbilityValue, dwNextSkill));
};

// A transcend level of a skill: what it costs and how much it adds to damage.
struct _TABLE_SKILL_TRANSCEND {
    uint32_t dwID = 0;
    int32_t dwSkillLevel = 0;
    SharedList<_MATERIAL_DATA> Material;
    float fDamageRevision = 0;

    // Adds to the caller's value in place: 1.5 with a revision of 0.25 becomes 1.75. A second call
    // adds it again, so apply it once for each damage value.
    void ApplyDamageRevision(float& damage) const { damage += fDamageRevision; }

    RECORD(_TABLE_SKILL_TRANSCEND, FIELDS(dwID, dwSkillLevel, Material, fDamageRevision));
};

/// The limit-break form of a skill.
struct _TABLE_SKILL_EXCEEDLIMITS {
    uint32_t dwID = 0;
    SharedList<_MATERIAL_DATA> Material;
    // Id of a `_TABLE_SKILL_EXCEEDENCHANT` row, judging by the link of the same name there.
    uint32_t dwNextEnchant = 0;
    // The limit-break form has name and description keys of its own, apart from those of the base
    // skill.
    std::string szName;
    std::string szDescription;
    float fCastRange = 0;
    int32_t dwApplyDegree = 0;
    float fApplyRange = 0;
    float fApplyInterval = 0;
    int32_t dwApplyCount = 0;
    int32_t dwDamage = 0;
    // Has no counterpart in `_TABLE_SKILL`.
    int32_t dwExtraDamage = 0;
    float fDurationTime = 0;
    int32_t dwCoolTime = 0;
    float fSpeed = 0;
    uint32_t aura1dwID = 0;
    int32_t aura1dwUseTarget = 0;
    int32_t aura1dwProbability = 0;
    int32_t aura2dwID = 0;
    int32_t aura2dwUseTarget = 0;
    int32_t aura2dwProbability = 0;
    uint32_t dwpassiveID = 0;
    // Granted for owning the skill; these abilities don't depend on casting it.
    SharedList<_OWNED_EFFECT> OwnedEffect;

    std::string Name() const;
    std::string Description() const;

    // The row carries no icon, slot, cast time or target type, so it can't take the place of a
    // `_TABLE_SKILL` row by itself.
    RECORD(_TABLE_SKILL_EXCEEDLIMITS,
           FIELDS(dwID, Material, dwNextEnchant, szName, szDescription, fCastRange, dwApplyDegree, fApplyRange,
                  fApplyInterval, dwApplyCount, dwDamage, dwExtraDamage, fDurationTime, dwCoolTime, fSpeed, aura1dwID,
                  aura1dwUseTarget, aura1dwProbability, aura2dwID, aura2dwUseTarget, aura2dwProbability, dwpassiveID,
                  OwnedEffect));
};

/// An enchant level of a limit-break skill.
struct _TABLE_SKILL_EXCEEDENCHANT {
    uint32_t dwID = 0;
    int32_t dwDamage = 0;
    SharedList<_OWNED_EFFECT> OwnedEffect;
    // Unused entries have item id 0 here too.
    SharedList<_MATERIAL_DATA> Material;
    // Two separate links lead on from a level: this one to another enchant level, the next to a
    // limit-break form.
    uint32_t dwNextEnchant = 0;
    uint32_t dwNextExceedLimits = 0;

    RECORD(_TABLE_SKILL_EXCEEDENCHANT,
           FIELDS(dwID, dwDamage, OwnedEffect, Material, dwNextEnchant, dwNextExceedLimits));
};

/// A skill that launches by itself when its terms are met.
struct _TABLE_PASSIVE {
    uint32_t dwID = 0;
    std::string szName;
    // A string, unlike the numeric `dwIcon` of skills and auras, so it doesn't lead to a
    // `_TABLE_ICON` row by id.
    std::string szIcon;
    std::string szDescription;
    int32_t dwLaunchTerms = 0;
    // 100 or more always passes the roll, and 0 or less never does.
    int32_t dwLaunchRate = 0; ///< In percent.
    int32_t dwLaunchHP = 0;
    int32_t dwLaunchSkill = 0;
    int32_t dwCondition = 0;
    int32_t dwCoolTime = 0;
    int32_t dwApplyAffect = 0;
    int32_t dwApplyType = 0;
    // Entries with id 0 grant nothing.
    SharedList<AbilityInfo> Ability;
    uint32_t dwAuraID = 0; ///< Into IG_aura.
    uint32_t dwApplySkillCoolTime = 0;

    std::string Name() const;

    /// Rolls the launch chance. A certain launch draws no random number.
    bool EnableLaunch() const;

    RECORD(_TABLE_PASSIVE,
           FIELDS(dwID, szName, szIcon, szDescription, dwLaunchTerms, dwLaunchRate, dwLaunchHP, dwLaunchSkill,
                  dwCondition, dwCoolTime, dwApplyAffect, dwApplyType, Ability, dwAuraID, dwApplySkillCoolTime));
};

/// A buff or debuff.
struct _TABLE_AURA {
    uint32_t dwID = 0;
    std::string szName;
    // Leads to a `_TABLE_ICON` row, as in `_TABLE_SKILL`.
    int32_t dwIcon = 0;
    // There is no lookup method for this one; only the name has one.
    std::string szDescription;
    int32_t dwType = 0;
    // An aura has room for a single ability and its value, where a passive has a list.
    int32_t dwAbility = 0;
    int32_t dwAbilityValue = 0;
    int32_t dwCC = 0; ///< Crowd control: 0 none, 1 blackout.
    int32_t dwLogout = 0;
    int32_t dwRemainType = 0;
    float fExpireTime = 0;
    int32_t dwPeriodicTime = 0;
    int32_t dwApplyType = 0;
    int32_t dwBuffGroup = 0;
    int32_t dwIconHide = 0;
    int32_t dwOwner = 0;

    std::string Name() const;

    RECORD(_TABLE_AURA,
           FIELDS(dwID, szName, dwIcon, szDescription, dwType, dwAbility, dwAbilityValue, dwCC, dwLogout, dwRemainType,
                  fExpireTime, dwPeriodicTime, dwApplyType, dwBuffGroup, dwIconHide, dwOwner));
};
