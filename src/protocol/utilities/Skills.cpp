/*
 * Decides whether a skill can be activated, enchanted, transcended or taken past its limit. Each
 * check combines the skill's own state with the table row for its next step and the materials the
 * player in `GameData` holds. Nothing is spent or changed here. The skill passed in must not be
 * null.
 */
#include "flow/state/GameData.h"
#include "protocol/Extensions_Struct.h"
#include "protocol/enums/StatEnums.h"
#include "protocol/state/player/UserData.h"
#include "protocol/utilities/Search.h"
#include "tables/TableManager.h"
#include "tables/rows/hero/SkillRows.h"

namespace Zelqor::Extensions_Struct {

using Struct::_SKILL_DATA;

namespace {

constexpr int32_t kTopLevel = 50;
constexpr int32_t kTopTranscend = 5;
constexpr int32_t kTopLimitLevel = 10;

bool Owns(int32_t itemID, int64_t count) {
    return GetItemCount(GameData::Inst()->UserData(), itemID) >= count;
}

/// Whether the row exists and the player owns its two materials.
bool CanPayFor(const auto& row) {
    const auto isMet = [&](int32_t i) { return Owns(row->Material.At(i).dwItemID, row->Material.At(i).dwCount); };
    // The row is tested first, because `isMet` dereferences it.
    return row && isMet(0) && isMet(1);
}

bool IsAtLimit(const _SKILL_DATA& skill) {
    return skill.nLevel >= kTopLevel && skill.nTranscend >= kTopTranscend;
}

} // namespace

Shared<_SKILL_DATA> Find(const ListOf<_SKILL_DATA>& orig, uint32_t nSkillID) {
    return orig.Find(Having(&_SKILL_DATA::nSkillID, nSkillID));
}

bool EnableSkillActivate(const Shared<_SKILL_DATA>& org) {
    const auto row = TableManager::instance().mTableSkill.TryGetValue(org->nSkillID);
    if (org->nState != Enum::SKILLSTATE_NONE || !row)
        return false;
    // A rune's row names its stone in place of a level.
    if (row->dwGroup == Enum::SKILLGROUP_RUNE)
        return Owns(row->dwRequireLevel, 1);
    return GameData::Inst()->UserData()->llPoint.At(Enum::LEVEL) >= row->dwRequireLevel;
}

bool EnableSkillEnchant(const Shared<_SKILL_DATA>& org) {
    if (org->nState == Enum::SKILLSTATE_NONE)
        return false;
    // The row after the current one describes the next step; when there is none, the skill cannot
    // go further.
    const auto next = TableManager::instance().mTableSkillEnchant.TryGetValue(org->EnchantID() + 1);
    return next && org->nTranscend >= next->dwTranscendenceLevel && Owns(next->dwResourceID, next->dwResourceCount);
}

bool EnableSkillEnchantRS(const Shared<_SKILL_DATA>& org) {
    return org->nState != Enum::SKILLSTATE_NONE &&
           CanPayFor(TableManager::instance().mTableSkillEnchantRS.TryGetValue(org->EnchantID() + 1));
}

bool EnableSkillTranscend(const Shared<_SKILL_DATA>& org) {
    const auto next = TableManager::instance().mTableSkillTranscend.TryGetValue(org->TranscendID() + 1);
    // `CanPayFor()` also rejects a missing row, so it has to stand before the read of
    // `dwSkillLevel`.
    return CanPayFor(next) && org->nLevel >= next->dwSkillLevel;
}

// Takes turns with `EnableSkillExceedEnchant()`. At level 50 and transcend 5, a skill with
// `nLimit` 0 may open its first limit without materials. After that, enchanting applies until
// `nLimitLevel` is 10, and then the next limit can be opened if its materials are there.
bool EnableSkillExceedLimits(const Shared<_SKILL_DATA>& org) {
    if (!IsAtLimit(*org))
        return false;
    if (org->nLimit == 0)
        return true;
    return org->nLimitLevel == kTopLimitLevel &&
           CanPayFor(TableManager::instance().mTableSkillExceedLimit.TryGetValue(org->ExceedID() + 1));
}

bool EnableSkillExceedEnchant(const Shared<_SKILL_DATA>& org) {
    return IsAtLimit(*org) && org->nLimit != 0 && org->nLimitLevel != kTopLimitLevel &&
           CanPayFor(TableManager::instance().mTableSkillExceedEnchant.TryGetValue(org->ExceedEnchantID() + 1));
}

} // namespace Zelqor::Extensions_Struct
