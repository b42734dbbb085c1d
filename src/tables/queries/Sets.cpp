/*
 * Counts how many worn accessories or pets belong to an equipment set, and finds the buff of a
 * set. Accessories and pets share both algorithms and differ in the id step between star rows and
 * in the function that finds the base item. The groups come from dicSetGroup, so InitEquipGroup
 * has to run first.
 */
#include "protocol/Extensions_Struct.h"
#include "protocol/state/player/UserData.h"
#include "tables/TableHelper.h"
#include "tables/queries/Sources.h"
#include "tables/rows/items/ItemRows.h"

using namespace QuerySources;

namespace {

/// An accessory or a pet has an item row for each number of stars, from none on. Their ids are this far apart.
constexpr int32_t kAccessoryStarStep = 1;
constexpr int32_t kPetStarStep = 1000;
// Zero to six stars make seven rows.
constexpr int32_t kStarRows = 7;

int32_t CountInGroup(int32_t itemGroup, const SharedList<int32_t>& equips,
                     const SharedList<TableHelper::OwnedItem>& owned, int32_t starStep) {
    const SharedList<int32_t> group = TableHelper::GetEquipGroup(itemGroup);
    return static_cast<int32_t>(std::ranges::count_if(equips, [&](int32_t id) {
        // The stars are added to the id before the group is searched: accessory 200 with 3 stars
        // is looked up as 203, pet 12000 with 2 stars as 14000. An id of 0 is an empty place and
        // is not counted.
        const auto item = id != 0 ? Zelqor::Extensions_Struct::Find(owned, id) : nullptr;
        return item && group.Contains(WrappingAdd(id, WrappingMul(item->nStarGradeLevel, starStep)));
    }));
}

int32_t SetBuff(const Shared<_TABLE_ITEM_ABILITY>& own, int32_t (*baseItem)(int32_t), int64_t starStep) {
    if (!own)
        return 0;
    int32_t buff = own->dwEquipconditionbuff.At(0);
    const int32_t base = baseItem(static_cast<int32_t>(own->dwID));
    // The item's own buff wins. Otherwise the first star row with a nonzero buff supplies it,
    // counted up from the base item.
    for (int32_t stars = 0; buff == 0 && stars < kStarRows; ++stars)
        if (const auto row = Tables().mTableItemAbility.Find(base + stars * starStep))
            buff = row->dwEquipconditionbuff.At(0);
    return buff;
}

} // namespace

SharedList<int32_t> TableHelper::GetEquipGroup(int32_t itemGroup) {
    const auto found = dicSetGroup.find(itemGroup);
    return found != dicSetGroup.end() ? found->second : nullptr;
}

Shared<_TABLE_ITEM> TableHelper::GetEquipGroupBase(int32_t itemGroup) {
    return Tables().mTableItem.Find(GetEquipGroup(itemGroup).At(0));
}

int32_t TableHelper::GetEquipGroupCountAcc(int32_t itemGroup, const SharedList<int32_t>& equips) {
    return CountInGroup(itemGroup, equips, Player()->AccData, kAccessoryStarStep);
}

int32_t TableHelper::GetEquipGroupCountPet(int32_t itemGroup, const SharedList<int32_t>& equips) {
    return CountInGroup(itemGroup, equips, Player()->ItemData, kPetStarStep);
}

int32_t TableHelper::GetAccessorySetBuff(const Shared<_TABLE_ITEM_ABILITY>& tblAbility) {
    return SetBuff(tblAbility, &GetAccessoryBaseItem, kAccessoryStarStep);
}

int32_t TableHelper::GetPetSetBuff(const Shared<_TABLE_ITEM_ABILITY>& tblAbility) {
    return SetBuff(tblAbility, &GetPetBaseItem, kPetStarStep);
}
