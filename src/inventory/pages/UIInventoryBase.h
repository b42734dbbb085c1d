#pragma once

#include "engine/Prelude.h"
#include "protocol/Forward.h"

class Inventory2;
class ItemNode;
class ItemSlotThin;

/// Base of a page that shows a grid of items, and a row of those that are equipped.
class UIInventoryBase : public Component {
public:
    /// `scrollType` is that of Inventory2::ReloadTab().
    void ReloadTab(int32_t scrollType);
    /// Redraws what is in view.
    void Refresh();

    Ref<Inventory2> inventory;

protected:
    void OnCreate() override;
    void OnStart() override { UpdateEquip(); }

    /// One record for each place of the row, null for an empty one. An absent list leaves the row as it is.
    virtual SharedList<Shared<Zelqor::Struct::_ITEM_DATA>> UpdateEquipList() { return {}; }
    virtual void UpdateEquip();
    /// The button of a place in the row.
    virtual void OnUnequip(int32_t /*index*/) {}

    std::vector<Ref<ItemSlotThin>> equipSlots;

private:
    void HighlightEquipped(const Shared<ItemNode>& node, bool selected) const;

    REFLECT(UIInventoryBase, Component, FIELDS(inventory, equipSlots), OPERATIONS(OnUnequip));
};
