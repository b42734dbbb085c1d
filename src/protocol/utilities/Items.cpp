/*
 * Copies, clears, clones and compares single items by value. The copying paths meet in
 * `CopyFields()`, which writes into the target's own option lines, so target and source do not
 * come to share line objects. `Copy()` also reports the target to `InventoryData`, while
 * `CopyWithoutUpdate()` and the clones leave the inventory alone.
 */
#include "flow/state/inventory/InventoryData.h"
#include "protocol/Extensions_Struct.h"
#include "protocol/state/player/ItemData.h"

namespace Zelqor::Extensions_Struct {

using namespace Struct;

namespace {

/// The plain values that Equals2() compares. A copy takes these and the slot id.
auto ValuesOf(_ITEM_DATA& item) {
    // A tuple of references: comparing two reads the fields, and assigning to one writes them into
    // `item`.
    return std::tie(item.nItemID, item.nCount, item.nEnchant, item.nExpansionLevel, item.nStarGradeLevel, item.nCost,
                    item.nEquipConditionBuff, item.nEquipConditionSetBuff, item.nRedDot, item.nItemExp);
}

/// Fills the first `count` lines; those that the source lacks are cleared.
void CopyLines(const OptionLines& target, const OptionLines& source, int32_t count) {
    for (int32_t i = 0; i < count; ++i)
        target[i]->Copy(IsValid(source, i) ? *source[i] : _RANDOM_ABILITY());
}

void CopyFields(_ITEM_DATA& target, _ITEM_DATA& source) {
    ValuesOf(target) = ValuesOf(source);
    target.nSlotID = source.nSlotID;
    // Has to precede the line copies, which dereference the target's lines unchecked and take the
    // special line count as it stands after this call.
    target.Safety();
    CopyLines(target.RandomAbility, source.RandomAbility, _ITEM_DATA::kRandomLineCount);
    CopyLines(target.SpecialAbility, source.SpecialAbility, target.SpecialAbility.Count());
}

} // namespace

bool IsValid(const Item& item) {
    return item && item->nItemID != 0;
}

void Copy(const Item& target, const Item& source) {
    if (!target || !source)
        return;
    CopyWithoutUpdate(target, source);
    InventoryData::UpdateItemData(target);
}

// A null source blanks the target, slot id included, whereas `Copy()` leaves the target as it was.
void CopyWithoutUpdate(const Item& target, const Item& source) {
    if (!target || !source)
        return Clear(target);
    source->Safety();
    CopyFields(*target, *source);
}

void Clear(const Item& item) {
    _ITEM_DATA empty;
    if (item)
        CopyFields(*item, empty);
}

Item Clone(const Item& item) {
    if (!item)
        return {};
    const Item clone = MakeShared<_ITEM_DATA>();
    CopyFields(*clone, *item);
    return clone;
}

ItemList CloneDeep(const ItemList& orig) {
    ItemList clones = ItemList::Make();
    for (const Item& item : orig) {
        // A null entry becomes a blank item, so clones keep the indexes of their originals.
        const Item clone = MakeShared<_ITEM_DATA>();
        CopyWithoutUpdate(clone, item);
        // If the numbers of special lines differ, the clone's are all blanked instead of staying
        // partly copied.
        if (item && item->SpecialAbility.size() != clone->SpecialAbility.size())
            CopyLines(clone->SpecialAbility, {}, clone->SpecialAbility.Count());
        clones.Add(clone);
    }
    return clones;
}

// A null line equals nothing, not even another null, so two lists with a null at the same index
// differ.
bool Equals2(const Shared<_RANDOM_ABILITY>& a, const Shared<_RANDOM_ABILITY>& b) {
    return a && b && a->nGrade == b->nGrade && a->nGroup == b->nGroup && a->nLock == b->nLock;
}

bool Equals2(const OptionLines& a, const OptionLines& b) {
    return std::ranges::equal(a, b, [](const auto& x, const auto& y) { return Equals2(x, y); });
}

bool Equals2(const Item& a, const Item& b) {
    if (!a || !b)
        return false;
    a->Safety();
    b->Safety();
    return ValuesOf(*a) == ValuesOf(*b) && Equals2(a->RandomAbility, b->RandomAbility) &&
           Equals2(a->SpecialAbility, b->SpecialAbility);
}

} // namespace Zelqor::Extensions_Struct
