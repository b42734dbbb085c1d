#pragma once

#include "engine/widgets/controls/ListView.h"
#include "inventory/slots/ItemSlot.h"

/// A row of up to five slots.
class ItemSlotRow : public ListCell {
public:
    static constexpr size_t kMaxSlots = 5;
    using Keys = std::array<InvenKey, kMaxSlots>;

    /// A key that is not in the item index hides its slot. `firstIndex` is the list's index of the first key.
    void SetDatas(const Keys& keys, int32_t firstIndex);
    void RefreshCellView() override { SetDatas(invenKeys, startIndex); }

    std::vector<Ref<ItemSlot>> rows;
    Callback<Ref<ItemSlot>> onClickSlot;
    Callback<Ref<ItemSlot>> onClickLock;
    Callback<Ref<ItemSlot>> onDrawData;

private:
    void OnCreate() override;
    void DrawSlot(ItemSlot& slot, InvenKey key, int32_t index) const;

    /// For developers; hidden.
    Ref<Text> log;
    int32_t startIndex = 0;
    Keys invenKeys{};

    REFLECT(ItemSlotRow, ListCell, FIELDS(rows), OPTIONAL_FIELDS(log));
};

/// Fills the ListView on its object with rows of slots, one for each key of `items`. That list may be the owner's own;
/// reload after changing it. In a template: `<ItemRows bind="scroller"/>`.
class ItemSlotRowScroller : public Component, public ListSource {
public:
    /// Is also asked about keys that have no node, with null.
    using NodeCondition = Delegate<bool(const Shared<ItemNode>&)>;

    /// Shows the start of the list, or with `lastPosition` its end.
    void ReloadData(bool lastPosition = false);
    void ReloadDataKeepPosition();
    void RefreshActiveCellViews();
    Ref<ListView> GetScroller();
    /// Slots to a row.
    int32_t Step();
    float heightCell();

    /// False for a key that is there already.
    bool Add(InvenKey invenKey);
    bool Remove(InvenKey invenKey) { return items.Remove(invenKey); }
    void Clear() { items.Clear(); }
    /// Drops the keys of stacks that were used up.
    void RemoveCount0();
    bool ContainsKey(const ItemSlot::Item& itemData) const;
    void GetItem(const Callback<InvenKey>& action) const;
    /// With null for a key that has no node.
    void GetItemNode(const ItemNode::Action& action) const;
    Shared<ItemNode> FindPre(InvenKey cur, const NodeCondition& funcCondition) const {
        return FindFrom(cur, -1, funcCondition);
    }
    Shared<ItemNode> FindNext(InvenKey cur, const NodeCondition& funcCondition) const {
        return FindFrom(cur, 1, funcCondition);
    }

    int32_t GetNumberOfCells(ListView& view) override;
    float GetCellViewSize(ListView& view, int32_t dataIndex) override;
    Ref<ListCell> GetCellView(ListView& view, int32_t dataIndex, int32_t cellIndex) override;

    /// (0, 0) keeps a place empty.
    SharedList<InvenKey> items = SharedList<InvenKey>::Make();
    Callback<Ref<ItemSlot>> onClickSlot;
    Callback<Ref<ItemSlot>> onClickLock;
    Callback<Ref<ItemSlot>> onDrawData;
    Callback<> onReloaded;
    Ref<ItemSlotRow> baseItemSlotRow;
    /// Shown while there are no rows.
    Ref<Text> textEmpty;

private:
    void OnCreate() override;
    void AfterReload();
    Shared<ItemNode> FindFrom(InvenKey cur, int32_t direction, const NodeCondition& funcCondition) const;

    Ref<ListView> _scroller;
    float _heightCell = 0;
    int32_t step = 0;

    REFLECT(ItemSlotRowScroller, Component, FIELDS(baseItemSlotRow), OPTIONAL_FIELDS(textEmpty));
};
