#pragma once

#include "engine/Prelude.h"
#include "engine/base/Random.h"
#include "tables/rows/RowsFwd.h"

/// The advice that comes round during a battle which the player is not ready for.
class StageTips {
public:
    /// Picks the tips for a battle, and names at once the penalty that the player is under, if any.
    void SetStageMessage(const Shared<_TABLE_ZONE>& zone);
    void Step(float seconds);
    /// Shows one at random.
    void Print();
    void Clear() { stageMessage.clear(); }

private:
    std::vector<int32_t> stageMessage;
    /// Until the next is shown.
    float messageElapsedTime = 0;
    RandomStream random;
};
