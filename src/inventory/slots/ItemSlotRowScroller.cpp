/*
 * Shows a flat list of inventory keys as a scrolling grid, one ItemSlotRow to each cell of a
 * ListView. The scroller answers the list view's questions about number, height and content of
 * cells, and cuts the keys into groups of Step(). Only keys are kept: DrawSlot() looks the node up
 * each time a row is drawn. Changing `items` therefore shows nothing until one of the reload
 * methods is called.
 */
#include "inventory/slots/ItemSlotRowScroller.h"

#include "flow/state/inventory/InventoryData.h"
#include "protocol/state/player/ItemData.h"
#include "tables/rows/items/ItemRows.h"
#include "ui/Controls.h"

DEFINE_TYPE(ItemSlotRow);
DEFINE_TYPE(ItemSlotRowScroller);

using Controls::SetActive;

void ItemSlotRow::OnCreate() {
    SetActive(log, false);
}

void ItemSlotRow::SetDatas(const Keys& keys, int32_t firstIndex) {
    invenKeys = keys;
    startIndex = firstIndex;
    // The bound covers both a template row with fewer slots than there are keys and one with more.
    for (size_t i = 0; i < std::min(rows.size(), kMaxSlots); ++i)
        if (rows[i])
            DrawSlot(*rows[i], invenKeys[i], startIndex + static_cast<int32_t>(i));
}

void ItemSlotRow::DrawSlot(ItemSlot& slot, InvenKey key, int32_t index) const {
    const Shared<ItemNode> node = InventoryData::FindItemNode(key);
    // A key without a node, or a node without a row, hides the slot and clears it, so that a
    // reused row does not keep an earlier item.
    const bool filled = node && node->tbl;
    slot.Object()->SetActive(filled);
    if (!filled)
        return slot.Clear();
    slot.SetItemNode(node);
    // Pieces of one item share its name.
    slot.Object()->SetName(FormatValue(node->tbl->dwID));
    slot.index = index;
    slot.onClickSlot = onClickSlot;
    slot.onButton = onClickLock;
    // The owner's hook runs last, so it finds the slot complete and can add marks that
    // SetItemNode() would have wiped.
    onDrawData(&slot);
}

void ItemSlotRowScroller::OnCreate() {
    SetActive(baseItemSlotRow, false);
    GetScroller();
}

Ref<ListView> ItemSlotRowScroller::GetScroller() {
    // The list view is fetched on first use, so a reload that comes before OnCreate() still finds
    // this object set as its source.
    if (!_scroller) {
        _scroller = GetComponent<ListView>();
        _scroller->SetSource(this);
    }
    return _scroller;
}

// The width of the grid is the number of active slots in the template row, counted once and then
// kept. At least 1 avoids a division by zero in GetNumberOfCells(), and the upper limit keeps the
// index in GetCellView() within the keys of a row.
int32_t ItemSlotRowScroller::Step() {
    if (step == 0) {
        const size_t shown = std::ranges::count_if(baseItemSlotRow->rows, Controls::IsActive<ItemSlot>);
        step = static_cast<int32_t>(std::clamp<size_t>(shown, 1, ItemSlotRow::kMaxSlots));
    }
    return step;
}

float ItemSlotRowScroller::heightCell() {
    if (_heightCell == 0)
        _heightCell = baseItemSlotRow->Box().Height();
    return _heightCell;
}

void ItemSlotRowScroller::ReloadData(bool lastPosition) {
    GetScroller()->ReloadData(lastPosition ? 1 : 0);
    AfterReload();
}

void ItemSlotRowScroller::ReloadDataKeepPosition() {
    GetScroller()->ReloadDataKeepPosition();
    AfterReload();
}

// Runs after both kinds of reload, but not after RefreshActiveCellViews(), so `onReloaded` does
// not report a mere refresh.
void ItemSlotRowScroller::AfterReload() {
    SetActive(textEmpty, items.empty());
    onReloaded();
}

void ItemSlotRowScroller::RefreshActiveCellViews() {
    GetScroller()->RefreshActiveCellViews();
}

int32_t ItemSlotRowScroller::GetNumberOfCells(ListView& /*view*/) {
    // Rounds up, so that a partly filled row gets a cell: 10 items at 4 to a row give (10 + 3) / 4
    // = 3 cells, and an empty list gives 0.
    return (items.Count() + Step() - 1) / Step();
}

float ItemSlotRowScroller::GetCellViewSize(ListView& /*view*/, int32_t /*dataIndex*/) {
    return heightCell();
}

Ref<ListCell> ItemSlotRowScroller::GetCellView(ListView& view, int32_t dataIndex, int32_t /*cellIndex*/) {
    const Ref<ItemSlotRow> row = view.TakeCell(baseItemSlotRow);
    row->Object()->SetName(Format("Cell {0}", dataIndex));
    // The callbacks are handed on each time a cell is requested, so setting them on the scroller
    // does not reach rows that are already shown.
    row->onClickSlot = onClickSlot;
    row->onClickLock = onClickLock;
    row->onDrawData = onDrawData;

    const int32_t start = dataIndex * Step();
    ItemSlotRow::Keys keys{};
    // The last row may ask beyond the end: with 10 items at 4 to a row, cell 2 asks for places 8
    // to 11. The slots for 10 and 11 stay hidden as long as their keys find no node.
    for (int32_t i = 0; i < Step(); ++i)
        keys[i] = items.At(start + i);
    row->SetDatas(keys, start);
    return row;
}

bool ItemSlotRowScroller::Add(InvenKey invenKey) {
    // Keeping keys unique matters to FindFrom(), which starts from the one place that IndexOf()
    // gives.
    if (items.Contains(invenKey))
        return false;
    items.Add(invenKey);
    return true;
}

void ItemSlotRowScroller::RemoveCount0() {
    items.RemoveIf([](InvenKey key) {
        const Shared<ItemNode> node = InventoryData::FindItemNode(key);
        // A key whose node or record is not found is kept. Only a record with a count of exactly 0
        // removes it.
        return node && node->itemData && node->itemData->nCount == 0;
    });
}

bool ItemSlotRowScroller::ContainsKey(const ItemSlot::Item& itemData) const {
    return itemData && items.Contains(itemData->InvenKey());
}

void ItemSlotRowScroller::GetItem(const Callback<InvenKey>& action) const {
    for (int32_t i = 0; i < items.Count(); ++i)
        action(items[i]);
}

void ItemSlotRowScroller::GetItemNode(const ItemNode::Action& action) const {
    GetItem([&](InvenKey key) { action(InventoryData::FindItemNode(key)); });
}

Shared<ItemNode> ItemSlotRowScroller::FindFrom(InvenKey cur, int32_t direction,
                                               const NodeCondition& funcCondition) const {
    const int32_t start = items.IndexOf(cur);
    if (start < 0)
        return {};
    // The search begins beside `cur`, never at it, and ends at the edge of the list without
    // wrapping round. `direction` is 1 or -1 for neighbours and must not be 0, or the loop would
    // stay in place.
    for (int32_t i = start + direction; items.Has(i); i += direction)
        if (Shared<ItemNode> node = InventoryData::FindItemNode(items[i]); funcCondition(node))
            return node;
    return {};
}
