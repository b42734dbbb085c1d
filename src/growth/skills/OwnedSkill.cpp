/*
 * Pairs a record of the player with its table row and tells where the skill stands and what comes
 * next. Of() makes the pair, and Find() and All() go through it. A next step is the row under the
 * present id plus one, so a gap in the ids would end the way early.
 */
#include "growth/skills/OwnedSkill.h"

#include "protocol/Enums.h"
#include "protocol/Extensions_Struct.h"
#include "protocol/state/player/UserData.h"
#include "tables/TableManager.h"
#include "tables/rows/CurrentPlayer.h"

using namespace Zelqor::Enum;

// Any group other than rune and passive counts as active, so each row has a tab.
SkillTab TabOf(const _TABLE_SKILL& row) {
    if (row.dwGroup == SKILLGROUP_RUNE)
        return kRuneSkills;
    return row.dwGroup == SKILLGROUP_PASSIVE ? kPassiveSkills : kActiveSkills;
}

SharedList<_OWNED_EFFECT> ExceedStage::Effects() const {
    if (level)
        return level->OwnedEffect;
    return limit ? limit->OwnedEffect : nullptr;
}

OwnedSkill OwnedSkill::Of(const Record& record) {
    return {record, record ? TableManager::instance().mTableSkill.Find(record->nSkillID) : nullptr};
}

OwnedSkill OwnedSkill::Find(uint32_t skillID) {
    return Of(Zelqor::Extensions_Struct::Find(CurrentPlayer().SkillData, skillID));
}

std::vector<OwnedSkill> OwnedSkill::All() {
    std::vector<OwnedSkill> skills;
    for (const Record& record : CurrentPlayer().SkillData)
        if (OwnedSkill skill = Of(record))
            skills.push_back(std::move(skill));
    return skills;
}

bool OwnedSkill::IsActivated() const {
    return record->nState != SKILLSTATE_NONE;
}

Shared<_TABLE_SKILL_ENCHANT> OwnedSkill::NextEnchant() const {
    return TableManager::instance().mTableSkillEnchant.Find(record->EnchantID() + 1);
}

Shared<_TABLE_SKILL_ENCHANTRS> OwnedSkill::NextRuneEnchant() const {
    return IsRune() ? TableManager::instance().mTableSkillEnchantRS.Find(record->EnchantID() + 1) : nullptr;
}

Shared<_TABLE_SKILL_TRANSCEND> OwnedSkill::NextTranscend() const {
    return TableManager::instance().mTableSkillTranscend.Find(record->TranscendID() + 1);
}

// The level may lie past the one asked for: with 20 in the next row, 20 and 21 are due, 19 is not.
bool OwnedSkill::IsTranscendDue() const {
    const auto next = NextTranscend();
    return next && record->nLevel >= next->dwSkillLevel;
}

ExceedStage OwnedSkill::Exceed() const {
    TableManager& tables = TableManager::instance();
    return {tables.mTableSkillExceedLimit.Find(record->ExceedID()),
            tables.mTableSkillExceedEnchant.Find(record->ExceedEnchantID())};
}

// A new limit comes with a null level, because a level row would override the limit's damage and
// materials. Limit 2 with level 10 gives the next limit alone; limit 2 with level 4 gives the same
// limit with the following level.
ExceedStage OwnedSkill::NextExceed() const {
    TableManager& tables = TableManager::instance();
    if (IsLimitDue())
        return {tables.mTableSkillExceedLimit.Find(record->ExceedID() + 1), nullptr};
    return {tables.mTableSkillExceedLimit.Find(record->ExceedID()),
            tables.mTableSkillExceedEnchant.Find(record->ExceedEnchantID() + 1)};
}
