#pragma once

#include "engine/Prelude.h"
#include "protocol/state/player/SkillData.h"
#include "tables/rows/hero/SkillRows.h"

/// The three lists of skills. The numbers are those of the windows' tabs and of the red dots' arguments.
enum SkillTab : int32_t { kActiveSkills, kPassiveSkills, kRuneSkills };

SkillTab TabOf(const _TABLE_SKILL& row);

/// How far a skill has come beyond its limit: a limit, and perhaps a level within it, whose row then has the last word.
struct ExceedStage {
    Shared<_TABLE_SKILL_EXCEEDLIMITS> limit;
    Shared<_TABLE_SKILL_EXCEEDENCHANT> level;

    explicit operator bool() const { return static_cast<bool>(limit); }
    int32_t Damage() const { return level ? level->dwDamage : limit->dwDamage; }
    /// What it takes to get here.
    SharedList<_MATERIAL_DATA> Materials() const { return level ? level->Material : limit->Material; }
    /// Absent without either row.
    SharedList<_OWNED_EFFECT> Effects() const;
};

/// One of the player's skills with its row, and the way in which it grows: it is activated, enchanted level by level
/// and transcended now and then, and at the top of both exceeds its limit, each time for ten more levels.
struct OwnedSkill {
    using Record = Shared<Zelqor::Struct::_SKILL_DATA>;

    static constexpr int32_t kTopLevel = 50;
    static constexpr int32_t kTopTranscend = 5;
    static constexpr int32_t kTopLimit = 5;
    static constexpr int32_t kTopLimitLevel = 10;

    static OwnedSkill Of(const Record& record);
    static OwnedSkill Find(uint32_t skillID);
    /// Those that have a row, in the order of the player's record.
    static std::vector<OwnedSkill> All();

    /// False for a skill that the player or the table lacks, of which nothing else may be asked.
    explicit operator bool() const { return record && row; }

    SkillTab Tab() const { return TabOf(*row); }
    bool IsRune() const { return Tab() == kRuneSkills; }
    bool IsPassive() const { return Tab() == kPassiveSkills; }
    bool IsActivated() const;
    /// Levels count anew after each limit.
    int32_t ShownLevel() const { return record->nLimit > 0 ? record->nLimitLevel : record->nLevel; }

    // The rows of the next steps; null at the end of the way.
    Shared<_TABLE_SKILL_ENCHANT> NextEnchant() const;
    /// Null for what is no rune.
    Shared<_TABLE_SKILL_ENCHANTRS> NextRuneEnchant() const;
    Shared<_TABLE_SKILL_TRANSCEND> NextTranscend() const;
    /// Whether the level suffices for the next transcend.
    bool IsTranscendDue() const;

    /// Enchanting and transcending are both at their top.
    bool IsAtLimit() const { return record->nLevel >= kTopLevel && record->nTranscend >= kTopTranscend; }
    bool HasExceeded() const { return record->nLimit != 0 || record->nLimitLevel != 0; }
    /// For a skill at its limit: whether a new limit comes next, and not a level within the present one.
    bool IsLimitDue() const { return record->nLimit == 0 || record->nLimitLevel == kTopLimitLevel; }
    ExceedStage Exceed() const;
    ExceedStage NextExceed() const;

    Record record;
    Shared<_TABLE_SKILL> row;
};
