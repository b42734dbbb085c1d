#pragma once

#include "core/numbers/BigNumber.h"
#include "engine/Prelude.h"
#include "protocol/Forward.h"

namespace Zelqor {

/// Previews what rerolling an item's option lines would do to the player's final stats.
class LastAbilityTool {
public:
    static constexpr int32_t kNone = -1;

    struct Preview {
        /// The `eLASTABILITY` that changes, if any.
        int32_t category = kNone;
        BigNumber value;
        /// 0.05 is a gain of 5 %.
        double ratio = 0;
    };

    /// The `eLASTABILITY` that an ability feeds, or `kNone`.
    static int32_t GetLastAbility(int32_t orig);
    /// Takes the player's abilities, less the item's unlocked lines, as the baseline.
    static void SetAbility(const SharedList<int64_t>& source, const Shared<Struct::_ITEM_DATA>& itemData);
    /// As if every unlocked line gave `lValue` of that ability.
    static Preview OffsetLastAbility(int32_t abilityIndex, int64_t lValue);

private:
    static inline SharedList<int64_t> lAbility;
    static inline std::array<BigNumber, 6> lastAbility;
    static inline int32_t countUnlock = 0;
};

} // namespace Zelqor
