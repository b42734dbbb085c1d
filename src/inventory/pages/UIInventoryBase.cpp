/*
 * Ties a grid of items to the row of equipped ones: a change of tab redraws the row, and selecting
 * an item that is worn shows a hint at its place. A derived page fills the row through
 * UpdateEquipList, or overrides UpdateEquip to draw it in its own way. The reload and refresh
 * calls end with that same virtual, so the row follows the grid.
 */
#include "inventory/pages/UIInventoryBase.h"

#include "core/GameUtils.h"
#include "engine/widgets/controls/Button.h"
#include "flow/state/inventory/ItemNode.h"
#include "inventory/grids/Inventory2.h"
#include "inventory/slots/ItemSlot.h"
#include "inventory/slots/ItemSlotRowScroller.h"
#include "inventory/slots/ItemSlotThin.h"
#include "protocol/state/player/ItemData.h"
#include "ui/hints/InterWhy.h"

DEFINE_TYPE(UIInventoryBase);

namespace {

void ShowNewMark(const Ref<ItemSlot>& slot) {
    GameUtils::SetActive(slot->goNew, slot->bNew || slot->bBetter || slot->bOption || slot->bStarGradeUp);
}

// Clearing comes first so that nothing of the previous item stays; a null record then leaves an
// empty place without a button.
void ShowEquipped(ItemSlotThin& slot, const Shared<Zelqor::Struct::_ITEM_DATA>& item) {
    slot.Clear();
    if (item) {
        slot.SetTable(item->nItemID, 0);
        slot.SetItemData(item);
        slot.SetOption(item->nExpansionLevel);
        slot.slotID = item->nSlotID;
    }
    GameUtils::SetActive(slot.button, static_cast<bool>(item));
}

} // namespace

void UIInventoryBase::OnCreate() {
    inventory->onChangeTabCondition = [page = Ref(this)](auto&&) { page->UpdateEquip(); };
    inventory->onSelectCondition = [](auto&&...) { return true; };
    inventory->onSelectClicked += Bind(this, &UIInventoryBase::HighlightEquipped);
    inventory->GetScroller()->onDrawData += &ShowNewMark;
    for (const Ref<ItemSlotThin>& slot : equipSlots)
        slot->Clear();
}

void UIInventoryBase::HighlightEquipped(const Shared<ItemNode>& node, bool /*selected*/) const {
    if (!node || !node->itemData)
        return;
    // The id alone is not enough, as two items of the same id can differ in their slot id.
    const auto worn = std::ranges::find_if(equipSlots, [&](const Ref<ItemSlotThin>& slot) {
        return slot->itemID == node->itemData->nItemID && slot->slotID == node->itemData->nSlotID;
    });
    if (worn != equipSlots.end())
        InterWhy::Show((*worn)->Object());
}

void UIInventoryBase::UpdateEquip() {
    const auto equipped = UpdateEquipList();
    for (size_t place = 0; equipped && place < equipSlots.size(); ++place)
        ShowEquipped(*equipSlots[place], equipped.At(place));
}

void UIInventoryBase::ReloadTab(int32_t scrollType) {
    inventory->ReloadTab(scrollType);
    UpdateEquip();
}

void UIInventoryBase::Refresh() {
    inventory->RefreshActiveCellViews();
    UpdateEquip();
}
