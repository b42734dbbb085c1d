#pragma once

#include "flow/state/inventory/ItemNode.h"

/// One tab of the item index: its items, and the keys that a window shows for them.
class ItemPackTab {
public:
    using Condition = Delegate<bool(InvenKey)>;

    /// Whether it shows every item up to the grade that the player may see, or only what the player owns.
    bool bCollection = true;
    int32_t group = 0;
    /// Head nodes, which a merged tab shares with its sources.
    std::vector<Shared<ItemNode>> list;
    std::vector<InvenKey> invenKeys;

    /// That of the first item; 0 for an empty tab.
    int32_t EquipItemType() const;

    /// Rebuilds the keys from the nodes.
    void UpdateInvenKey();
    /// Rebuilds the keys from one of the player's lists, in its order.
    void UpdateInvenKey(const SharedList<Shared<Zelqor::Struct::_ITEM_DATA>>& itemDatas);
    void ClearItemData();

    // These look at the heads alone.
    Shared<ItemNode> FindSlotID(int32_t slotID) const;
    Shared<ItemNode> Find(InvenKey invenKey) const;

    /// The nearest key after or before `curKey` that meets the condition; (0, 0) when there is none.
    InvenKey Next(InvenKey curKey, const Condition& condition = {}) const;
    InvenKey Pre(InvenKey curKey, const Condition& condition = {}) const;

private:
    void ListCollection();
    void ListOwned();
};
