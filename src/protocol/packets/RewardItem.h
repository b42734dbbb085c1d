#pragma once

#include "protocol/ItemBase.h"

namespace Zelqor::Struct {
struct _ITEM_DATA;
}

namespace Zelqor::Packet {

/// One reward, or one changed item, inside a reply or a push.
struct _REWARD_ITEM : ITEM_BASE {
    int32_t nItemID = 0;
    int64_t nCount = 0;
    int32_t nSpecialFlag = 0;
    int32_t nSlotID = 0;
    int32_t nExpansionLevel = 0;
    int32_t nStarGradeLevel = 0;
    int32_t nCost = 0;

    /// Takes the item's id, count, slot id and expansion level only.
    void Copy(const Struct::_ITEM_DATA& item);

    DERIVED_RECORD(_REWARD_ITEM, ITEM_BASE,
                   FIELDS(nItemID, nCount, nSpecialFlag, nSlotID, nExpansionLevel, nStarGradeLevel, nCost));
};

} // namespace Zelqor::Packet
