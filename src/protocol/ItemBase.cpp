/*
 * Orders items by comparing tuples of their keys.
 */
#include "protocol/ItemBase.h"

#include "protocol/Compare.h"

namespace Zelqor {

int32_t ITEM_BASE::CompareTo(const ITEM_BASE* other) const {
    if (!other)
        return 1;
    // The sub grades are swapped, so 3 comes before 1.
    return Compare(std::tuple(gradeMain, equipItemType, other->gradeSub),
                   std::tuple(other->gradeMain, other->equipItemType, gradeSub));
}

} // namespace Zelqor
