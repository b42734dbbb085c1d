#pragma once

#include "engine/Prelude.h"
#include "protocol/Forward.h"

class Inventory2;
struct _TABLE_ITEM;

/// The inventory's page of clothes, hair and costume accessories.
class UIInventoryCostume : public Component {
public:
    /// Keeps the scroll position.
    void UpdateData();

    Ref<Inventory2> inventory;
    /// Both are null when nothing is selected, and the record also for a costume that is not owned.
    Callback<Shared<_TABLE_ITEM>, Shared<Zelqor::Struct::_ITEM_DATA>> onSelectItem;

private:
    void OnCreate() override;

    REFLECT(UIInventoryCostume, Component, FIELDS(inventory));
};
