/*
 * Bounds-checked reading of slate groups, and registration checks and copying for card
 * collections.
 */
#include "protocol/state/player/EquipmentSets.h"

namespace Zelqor::Struct {

bool _SLATE_DATA::TryData(int32_t index, Group& group) const {
    group = InRange(index, data.size()) ? data[index] : Group();
    return static_cast<bool>(group);
}

bool _COLLECTION_DATA::GetRegist(int32_t index) const {
    return nCollectionSlot.At(index) != 0;
}

void _COLLECTION_DATA::Copy(const _COLLECTION_DATA& from) {
    nCollectionID = from.nCollectionID;
    nCollectionReward = from.nCollectionReward;
    // With equal lengths the values are written into the existing array, so other holders of it
    // see them; otherwise a new array takes its place.
    if (nCollectionSlot.size() != from.nCollectionSlot.size())
        nCollectionSlot = SharedList<int32_t>::Make(from.nCollectionSlot.size());
    for (int32_t i = 0; i < nCollectionSlot.Count(); ++i)
        nCollectionSlot[i] = from.nCollectionSlot[i];
}

} // namespace Zelqor::Struct
