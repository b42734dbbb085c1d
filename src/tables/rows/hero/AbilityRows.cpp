/*
 * Copies creature abilities into an actor's array, and scales and formats ability values for
 * display by each ability's `rate` and `mark`.
 */
#include "tables/rows/hero/AbilityRows.h"

#include "core/GameUtils.h"
#include "flow/state/GameData.h"
#include "tables/TableHelper.h"

std::string _TABLE_ABILITY_ORDER::AbilityName() const {
    return TableHelper::GetLocalization(abilityName);
}

void _TABLE_CREATURE_ABILITY::SetAbility(std::span<double> ability) const {
    // Id 1 goes to place 0. Widening before the subtraction turns id 0 into -1, which the range
    // check rejects, and `Has` covers an `info` list shorter than the ids.
    for (size_t i = 0; i < dwability.size(); ++i)
        if (const int64_t index = int64_t{dwability[i]} - 1; InRange(index, ability.size()) && info.Has(i))
            ability[static_cast<size_t>(index)] = info[i];
}

double _TABLE_ABILITY_ORDER::GetValue(double value) const {
    // A rate of exactly 1 marks a plain amount; with any other rate 250 becomes 0.025.
    return rate == 1 ? value : value / 10000;
}

std::string _TABLE_ABILITY_ORDER::GetString(double value) const {
    return GameUtils::GetDigitNumber(rate * value) + mark;
}

std::string _TABLE_ABILITY_ORDER::GetStringTruncate(int64_t value) const {
    // Cuts after scaling, not before: 1234 at a rate of 0.01 shows 12.
    return GameUtils::GetDigitNumber(TruncateToInt64(rate * static_cast<double>(value))) + mark;
}

int64_t _TABLE_ABILITY_ORDER::GetMaxValue() const {
    constexpr int32_t kAttackSpeed = 9;
    constexpr int32_t kMoveSpeed = 11;
    switch (abilityID) {
    case kAttackSpeed: return GameData::MAX_ATTACK_SPEED;
    case kMoveSpeed: return GameData::MAX_MOVE_SPEED;
    default: return 0;
    }
}
