#pragma once

#include "engine/Prelude.h"

struct _TABLE_STEP_ORDER;

/// A stat that the player raises level by level, with gold or with stat points.
using GrowthStep = Shared<_TABLE_STEP_ORDER>;

/// What the tables and the player's record say about growth steps.
namespace GrowthSteps {

/// The first ids of the three runs of steps.
constexpr uint32_t kFirstGold = 101;
constexpr uint32_t kFirstNormal = 201;
constexpr uint32_t kFirstAwakening = 301;

struct LevelInfo {
    int64_t ability = 0;
    /// Of reaching this level from the one below.
    int64_t price = 0;
};

struct Chunk {
    int32_t count = 0;
    int64_t cost = 0;
};

/// The steps from that id up to the first one that is missing.
SharedList<GrowthStep> RunFrom(uint32_t firstID);

/// The level that the player has.
int32_t Level(const GrowthStep& step);
void SetLevel(const GrowthStep& step, uint32_t level);
bool IsAtMax(const GrowthStep& step);
/// What the player has yet to do to unlock the step; nothing if it is open.
std::optional<std::string> LockReason(const GrowthStep& step);

/// Nothing for a level that the tables lack, such as 0.
std::optional<LevelInfo> FindLevel(const GrowthStep& step, int32_t level);
/// Up to `unit` levels above `level`: fewer at the maximum, or where the tables end.
Chunk GetLevelupInfo(const GrowthStep& step, int32_t level, int32_t unit);
/// Whether there is a next level, and the player can pay for it. The lock is not looked at.
bool CanAffordNext(const GrowthStep& step);

} // namespace GrowthSteps
