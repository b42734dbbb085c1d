#pragma once

#include "core/numbers/BigNumber.h"
#include "engine/Prelude.h"
#include "tables/rows/RowsFwd.h"

/// The flights of a monster that runs when it is badly hurt: whether, for how long and which way.
class EscapeInfo {
public:
    EscapeInfo(const _TABLE_AI& ai, Callback<> escapeDone);

    /// Whether it is fleeing now.
    bool Enable() const { return escape; }
    /// Begins a flight if it is time to, with the threat `distance` away. Gives whether one is on.
    bool CheckEscape(const BigNumber& hp, const BigNumber& maxHp, float distance);
    void Update(float delta);
    /// Ends the flight without the callback.
    void Cancel() { escape = false; }
    /// Where a stride of length `factor` leads: away from `threat` at first, then zigzagging and clear of the rim.
    Vec3 GetPosition(Vec3 position, Vec3 threat, float factor);

private:
    bool escape = false;
    /// In percent.
    int32_t escapeHp;
    float escapeTime;
    float elapsedTime = 0;
    /// Until the next turn.
    float remainTime = 0;
    float findDistance;
    Callback<> escapeDone;
    /// Zero until chosen.
    Vec3 escapeDirection;
};
