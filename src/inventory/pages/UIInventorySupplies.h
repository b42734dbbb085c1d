#pragma once

#include "engine/Prelude.h"
#include "flow/state/inventory/ItemNode.h"
#include "protocol/Forward.h"

class Button;
class Inventory2;
struct _TABLE_ITEM;

/// The inventory's page of boxes, packs and pouches. The details' use button opens one kind; the page's own button
/// opens every kind that has something to draw.
class UIInventorySupplies : public Component {
public:
    /// Keeps the scroll position.
    void UpdateData();
    /// The stacks of the current tab that have at least one group to draw from, in the tab's order.
    SharedList<Shared<ItemNode>> GetRandomBox() const;
    void OnUseAll();

    Ref<Inventory2> inventory;
    /// Both are null when nothing is selected.
    Callback<Shared<_TABLE_ITEM>, Shared<Zelqor::Struct::_ITEM_DATA>> onSelectItem;

private:
    void OnCreate() override;

    Ref<Button> btnUseAll;

    REFLECT(UIInventorySupplies, Component, FIELDS(inventory, btnUseAll), OPERATIONS(OnUseAll));
};
