#pragma once

#include "engine/widgets/controls/ListView.h"
#include "inventory/slots/ItemSlot.h"

/// Fills the ListView on its object with one slot for each of `items`.
class ItemSlotScroller : public Component, public ListSource {
public:
    /// 0 shows the start, and 1 the end.
    void ReloadData(float scrollPositionFactor = 0);
    /// Redraws the slots where they are, say after their marks changed.
    void ReloadDataKeepPosition();

    int32_t GetNumberOfCells(ListView& view) override;
    float GetCellViewSize(ListView& view, int32_t dataIndex) override;
    Ref<ListCell> GetCellView(ListView& view, int32_t dataIndex, int32_t cellIndex) override;

    SharedList<ItemSlot::Item> items = SharedList<ItemSlot::Item>::Make();
    Callback<Ref<ItemSlot>> onClickSlot;
    Callback<Ref<ItemSlot>, const ItemSlot::Item&, int32_t /*index*/> onDrawData;

private:
    void OnCreate() override { Attach(); }
    void Attach();

    /// The slot is on the cell's object or below it.
    Ref<ListCell> baseItemSlot;
    float heightCell = 0;
    Ref<ListView> scroller;

    REFLECT(ItemSlotScroller, Component, FIELDS(baseItemSlot));
};
