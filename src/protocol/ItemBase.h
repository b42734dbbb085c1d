#pragma once

#include "engine/Prelude.h"

namespace Zelqor {

/// The keys that items are shown in order of. The client fills them from the item's table row before sorting.
struct ITEM_BASE {
    int32_t equipItemType = 0;
    int32_t gradeMain = 0;
    int32_t gradeSub = 0;

    /// Main grade, then equipment type, ascending; then sub grade, descending. Null sorts first.
    int32_t CompareTo(const ITEM_BASE* other) const;

    RECORD(ITEM_BASE, FIELDS(equipItemType, gradeMain, gradeSub));
};

} // namespace Zelqor
