#pragma once

#include "engine/Prelude.h"

/// Plain values by position, shown by the developer tools.
struct _TABLE_ABILITY {
    int64_t dwID = 0;
    SharedList<double> info;
    RECORD(_TABLE_ABILITY, FIELDS(dwID, info));
};

/// The abilities of a monster or conjurant.
struct _TABLE_CREATURE_ABILITY {
    uint32_t dwID = 0;
    SharedList<uint32_t> dwability; ///< Ability ids, one for each value of `info`.
    SharedList<double> info;

    /// Writes the values into an actor's ability array, skipping ids that name no ability.
    void SetAbility(std::span<double> ability) const;

    RECORD(_TABLE_CREATURE_ABILITY, FIELDS(dwID, dwability, info));
};

/// How an ability is named and how its values are shown.
struct _TABLE_ABILITY_ORDER {
    uint32_t dwID = 0;
    int32_t abilityID = 0;
    std::string abilityName;
    int32_t iconIndex = 0;
    double rate = 0;  ///< Scales a value for display.
    std::string mark; ///< The unit shown after a value.
    int32_t show = 0;

    std::string AbilityName() const;

    /// The place in an ability array.
    int32_t abilityIndex() const { return abilityID - 1; }
    /// The value scaled, grouped, with up to two decimals and its unit.
    std::string GetString(double value) const;
    /// Like `GetString`, without the decimals.
    std::string GetStringTruncate(int64_t value) const;
    /// Turns a value per 10000 into a factor; a plain amount stays as it is.
    double GetValue(double value) const;
    /// The cap to show beside the value, or 0 if there is none.
    int64_t GetMaxValue() const;

    RECORD(_TABLE_ABILITY_ORDER, FIELDS(dwID, abilityID, abilityName, iconIndex, rate, mark, show));
};
