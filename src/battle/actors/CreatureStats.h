#pragma once

#include "core/numbers/BigNumber.h"
#include "tables/rows/RowsFwd.h"

/// A creature's numbers as its ability row has them; all 0 without a row.
struct CreatureStats {
    explicit CreatureStats(const _TABLE_CREATURE& creature);

    BigNumber hp;
    BigNumber attack;
    float runSpeed = 0;
};
