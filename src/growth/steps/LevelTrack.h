#pragma once

#include "engine/Prelude.h"
#include "protocol/enums/StatEnums.h"

struct _TABLE_EXP;

/// One of the two curves of levels. Awakening opens once the normal one has reached its maximum.
class LevelTrack {
public:
    enum Type : int32_t { kNormal, kAwakening };

    explicit LevelTrack(int32_t type) : isAwakening(type != kNormal) {}
    /// The one on which the player is earning levels.
    static Type CurrentType();

    Zelqor::Enum::ePOINT LevelPoint() const { return isAwakening ? Zelqor::Enum::LEVEL2 : Zelqor::Enum::LEVEL; }
    Zelqor::Enum::ePOINT StatPoint() const {
        return isAwakening ? Zelqor::Enum::STAT_POINT2 : Zelqor::Enum::STAT_POINT;
    }

    int64_t Level() const;
    int64_t Exp() const;
    int64_t StatPoints() const;

    /// How much of the present level is complete, from 0 to 1.
    float Progress() const;
    /// Whether the level is complete and the table has a next one, be that open or not.
    bool HasEarnedNext() const;
    /// How many levels the experience is good for, up to the first that is not open.
    int32_t LevelsToGain() const;

private:
    Shared<_TABLE_EXP> Row(int64_t level) const;
    bool IsComplete(int64_t level) const;

    bool isAwakening;
};
