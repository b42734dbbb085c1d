/*
 * Feeds a ListView from `items`, one cell for each entry. Both reloads attach first, so they may
 * be called before OnCreate() has run; the list then asks back for the count, the height and the
 * cells.
 */
#include "inventory/slots/ItemSlotScroller.h"

DEFINE_TYPE(ItemSlotScroller);

void ItemSlotScroller::Attach() {
    if (scroller)
        return;
    scroller = GetComponent<ListView>();
    scroller->SetSource(this);
    // Measured once, so a later change to the template's box does not reach the list.
    heightCell = baseItemSlot->Box().Height();
    baseItemSlot->Object()->SetActive(false);
}

void ItemSlotScroller::ReloadData(float scrollPositionFactor) {
    Attach();
    scroller->ReloadData(scrollPositionFactor);
}

void ItemSlotScroller::ReloadDataKeepPosition() {
    Attach();
    scroller->ReloadDataKeepPosition();
}

int32_t ItemSlotScroller::GetNumberOfCells(ListView& /*view*/) {
    return items.Count();
}

float ItemSlotScroller::GetCellViewSize(ListView& /*view*/, int32_t /*dataIndex*/) {
    return heightCell;
}

Ref<ListCell> ItemSlotScroller::GetCellView(ListView& view, int32_t /*dataIndex*/, int32_t cellIndex) {
    const Ref<ListCell> cell = view.TakeCell(baseItemSlot);
    cell->Object()->SetName(Format("Cell {0}", cellIndex));
    if (const Ref<ItemSlot> slot = cell->GetComponentInChildren<ItemSlot>()) {
        const ItemSlot::Item item = items.At(cellIndex);
        slot->Clear();
        slot->SetItemData(item);
        // Copied as the cell is filled: a callback that the owner sets afterwards reaches the slot
        // only when the list asks for this cell again. The owner's onDrawData comes last and can
        // draw over what SetItemData() showed.
        slot->onClickSlot = onClickSlot;
        onDrawData(slot, item, cellIndex);
    }
    return cell;
}
