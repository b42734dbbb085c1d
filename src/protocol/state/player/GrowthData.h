#pragma once

#include "engine/Prelude.h"
#include "protocol/state/player/ItemData.h"

namespace Zelqor::Struct {

/// The levels of the steps of one kind of growth.
struct _GROWTH_LEVEL {
    SharedList<uint32_t> nGrowthLevel;
    RECORD(_GROWTH_LEVEL, FIELDS(nGrowthLevel));
};

struct _BLESS_DATA {
    uint32_t nBlessID = 0;
    uint32_t nAbilityIndex = 0;
    int32_t nEnchant = 0;
    int32_t nStarGrade = 0;
    int32_t nExpansionLevel = 0; ///< How many option lines are open.
    SharedList<Shared<_RANDOM_ABILITY>> RandomAbility;

    /// Ends with at least five lines; those that `other` lacks keep their values.
    void Copy(const _BLESS_DATA& other);

    RECORD(_BLESS_DATA, FIELDS(nBlessID, nAbilityIndex, nEnchant, nStarGrade, nExpansionLevel, RandomAbility));
};

struct _PATTERN_DATA {
    int32_t nSlot = 0;
    uint32_t nPatternID = 0;
    RECORD(_PATTERN_DATA, FIELDS(nSlot, nPatternID));
};

struct _GROWTH_DATA {
    SharedList<Shared<_GROWTH_LEVEL>> Growth; ///< By `eGROWTHTYPE`.
    int32_t nEmblemIndex = 0;
    SharedList<Shared<_BLESS_DATA>> Bless;
    SharedList<Shared<_PATTERN_DATA>> PatternData;
    RECORD(_GROWTH_DATA, FIELDS(Growth, nEmblemIndex, Bless, PatternData));
};

} // namespace Zelqor::Struct
