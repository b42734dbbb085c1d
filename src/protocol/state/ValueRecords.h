/*
 * Declares small groups of numbers that start at zero, plus one record with no members; none has
 * logic of its own.
 */
#pragma once

#include "engine/Prelude.h"

// Small values of the vocabulary shared with the server. No packet carries them.

namespace Zelqor::Struct {

struct _PAIR_KEY {
    int32_t nFirstID = 0;
    int32_t nSecondID = 0;
    RECORD(_PAIR_KEY, FIELDS(nFirstID, nSecondID));
};

// Holds no data, so RECORD is given no FIELDS list.
struct _COMPARE_PAIR_KEY {
    RECORD(_COMPARE_PAIR_KEY);
};

// Unsigned, unlike _PAIR_KEY: converting -1 into a member gives 4294967295.
struct _PAIR_DATA {
    uint32_t nFirst = 0;
    uint32_t nSecond = 0;
    RECORD(_PAIR_DATA, FIELDS(nFirst, nSecond));
};

struct _TRIPLEX_DATA {
    uint32_t nFirst = 0;
    uint32_t nSecond = 0;
    uint32_t nThird = 0;
    RECORD(_TRIPLEX_DATA, FIELDS(nFirst, nSecond, nThird));
};

struct MotionProb {
    int32_t m_nMotionIndex = 0;
    int32_t m_nMotionProb = 0;
    RECORD(MotionProb, FIELDS(m_nMotionIndex, m_nMotionProb));
};

struct _VECTOR2 {
    float x = 0;
    float y = 0;
    RECORD(_VECTOR2, FIELDS(x, y));
};

struct _VECTOR3 {
    float x = 0;
    float y = 0;
    float z = 0;
    RECORD(_VECTOR3, FIELDS(x, y, z));
};

// The type does not enforce nMin <= nMax; whoever fills it must keep that order. The default is
// the range 0 to 0.
struct _MINMAX {
    int32_t nMin = 0;
    int32_t nMax = 0;
    RECORD(_MINMAX, FIELDS(nMin, nMax));
};

} // namespace Zelqor::Struct
