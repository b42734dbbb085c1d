#pragma once

#include "engine/Prelude.h"

/// A price beside what the player has to pay it with.
struct Payment {
    /// Nothing while there is no player.
    static std::optional<Payment> Of(int32_t costItem, int64_t cost);
    /// "1.2K" or "1,200".
    static std::string AmountText(int64_t amount, bool unitNumber);

    bool IsEnough() const { return held >= cost; }
    /// With `showHeld`, "held / cost"; else `costText`. Either shows red when the player is short.
    std::string Describe(const std::string& costText, bool showHeld) const;
    /// "Not enough gold.", naming the item paid with; nothing while the player can pay.
    std::string Shortfall(int32_t costItem) const;

    int64_t held = 0;
    int64_t cost = 0;
};
