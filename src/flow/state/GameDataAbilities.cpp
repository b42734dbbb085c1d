/*
 * Turns the penetration and hit rates into multipliers by way of the penalty table, and compares
 * the player's abilities with what a zone requires. UpdateAbility writes into the user record, has
 * SetPenalty work out the multipliers, announces the change and then, in some zones only, notes
 * penetration and hit. The user record must therefore be set before either method runs. The
 * multipliers are stored as computed; the getters pass them through Penalty, which looks at the
 * zone at the time of reading.
 */
#include "flow/state/GameData.h"
#include "flow/state/StateHooks.h"
#include "protocol/Compare.h"
#include "protocol/enums/StatEnums.h"
#include "protocol/state/player/UserData.h"
#include "tables/TableHelper.h"
#include "tables/TableManager.h"
#include "tables/rows/world/ZoneRows.h"
#include "ui/UICommon.h"

using namespace Zelqor::Enum;

namespace {

constexpr int32_t kWhole = 10000;

/// The table has a row for each thousandth that is missing, up to 30 %, and two more for all the rest.
Shared<_TABLE_PENALTY> FindPenalty(float rate) {
    // No shortfall means no row, which SetPenalty reads as a multiplier of 1.
    if (rate >= 1)
        return {};
    // A rate of 0.75 lacks 250 thousandths and takes row 251; 0.625 lacks 375 and takes row 301;
    // 0.5 lacks 500 and takes row 302. The sum is done in 64 bits because the cast may already
    // have returned the largest 32-bit value.
    const int64_t deficit = int64_t{SaturatingCast<int32_t>(1000 - rate * 1000)} + 1;
    const int64_t id = deficit <= 300 ? deficit : deficit <= 400 ? 301 : 302;
    return TableManager::instance().mTablePenalty.Find(static_cast<int32_t>(id));
}

float Share(int32_t parts) {
    return static_cast<float>(parts) / kWhole;
}

// The table counts in ten-thousandths: 3000 lost leaves 7000, a multiplier of 0.7.
float ShareLeft(int32_t partsLost) {
    return Share(WrappingSub(kWhole, partsLost));
}

std::string ColorRequirement(std::string_view key, eABILITY ability, int64_t required) {
    // Having exactly the required value is enough.
    const bool isMet = GameData::Inst()->CompareAbility(ability, required) >= 0;
    return UICommon::ColorString(Format(TableHelper::GetLocalization(key), GameUtils::GetDigitNumber(required)),
                                 isMet ? Color::Green() : Color::Red());
}

} // namespace

void GameData::UpdateAbility(SharedList<int64_t> ability, SharedList<std::string> lastAbility, float penetRate,
                             float hitRate, bool changeMonsterAbility) {
    // Copied, not moved, because `ability` is read again below.
    userData->llAbility = ability;
    userData->LastAbility = std::move(lastAbility);
    SetPenalty(penetRate, hitRate, changeMonsterAbility);
    StateHooks::abilitiesChanged();
    // Before the first zone (the log-in's player data) the abilities are the field's too.
    if (zoneType == ZONETYPE_FIELD || zoneType == ZONETYPE_NONE) {
        abilityPenetration = ability.At(PENETRATION);
        abilityHit = ability.At(HIT);
    }
}

void GameData::SetPenalty(float penetRate, float hitRate, bool changeMonsterAbility) {
    userData->fPenetRate = penetRate;
    userData->fHitRate = hitRate;

    const auto penetration = FindPenalty(penetRate);
    // A loss of more than 10000 parts would turn the attack negative, so it stops at 0.
    decreaseAttack = penetration ? std::max(ShareLeft(penetration->dwDecreasePATK), 0.0f) : 1;
    // When the flag is false, the monsters keep their earlier multipliers, whatever the new rate
    // is.
    if (changeMonsterAbility) {
        monsterIncreaseHP = penetration ? Share(penetration->dwIncreaseHP) : 1;
        monsterIncreaseAttack = penetration ? Share(penetration->dwIncreaseATK) : 1;
    }
    const auto hit = FindPenalty(hitRate);
    decreaseHitRate = hit ? ShareLeft(hit->dwDecreaseHitRate) : 1;
}

float GameData::Penalty(float multiplier) const {
    // Only the answer changes in these zones. The stored multipliers stay and count again once the
    // zone type changes.
    const bool isExempt =
        zoneType == ZONETYPE_RAID || zoneType == ZONETYPE_DUNGEONMASTER || zoneType == ZONETYPE_1VS1_PVP;
    return isExempt ? 1 : multiplier;
}

float GameData::MonsterIncreaseHP() const {
    return Penalty(monsterIncreaseHP);
}

float GameData::MonsterIncreaseAttack() const {
    return Penalty(monsterIncreaseAttack);
}

float GameData::PlayerDecreaseAttack() const {
    return Penalty(decreaseAttack);
}

float GameData::PlayerDecreaseHitRate() const {
    return Penalty(decreaseHitRate);
}

int32_t GameData::CompareAbility(int32_t eAbility, int64_t lValue) const {
    // Hit and penetration come from the values UpdateAbility noted; every other ability is read
    // from the current user record.
    const int64_t own = eAbility == HIT           ? abilityHit
                        : eAbility == PENETRATION ? abilityPenetration
                                                  : userData->llAbility.At(eAbility);
    return Zelqor::Compare(own, lValue);
}

std::string GameData::ColorStringHit(int64_t lValue) {
    return ColorRequirement("UI_Dungeon_string20", HIT, lValue);
}

std::string GameData::ColorStringPenetration(int64_t lValue) {
    return ColorRequirement("UI_Dungeon_string19", PENETRATION, lValue);
}
