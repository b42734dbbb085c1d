/*
 * Copies a bless by value, line by line, into its own option lines.
 */
#include "protocol/state/player/GrowthData.h"

namespace Zelqor::Struct {

void _BLESS_DATA::Copy(const _BLESS_DATA& other) {
    nBlessID = other.nBlessID;
    nAbilityIndex = other.nAbilityIndex;
    nEnchant = other.nEnchant;
    nStarGrade = other.nStarGrade;
    nExpansionLevel = other.nExpansionLevel;

    // Never shrinks the list: seven lines stay seven, but the loop below updates just the first
    // five.
    RandomAbility.Resize(std::max(RandomAbility.Count(), _ITEM_DATA::kRandomLineCount));
    for (int32_t i = 0; i < _ITEM_DATA::kRandomLineCount; ++i) {
        if (!RandomAbility[i])
            RandomAbility[i] = MakeShared<_RANDOM_ABILITY>();
        if (const Shared<_RANDOM_ABILITY> line = other.RandomAbility.At(i))
            RandomAbility[i]->Copy(*line);
    }
}

} // namespace Zelqor::Struct
