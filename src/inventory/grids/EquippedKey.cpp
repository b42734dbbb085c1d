/*
 * Scans the keys worn in a slot for the highest listed id; an equal id keeps the earlier key, no
 * match gives nullopt.
 */
#include "inventory/grids/EquippedKey.h"

#include "flow/state/GameData.h"
#include "protocol/Extensions_Struct.h"

std::optional<InvenKey> FindEquippedKey(int32_t equipSlot, const Delegate<bool(InvenKey)>& isListed) {
    std::optional<InvenKey> best;
    for (const InvenKey& key : Zelqor::Extensions_Struct::GetEquipItems(GameData::Inst()->UserData(), equipSlot))
        if ((!best || key.first > best->first) && isListed(key))
            best = key;
    return best;
}
