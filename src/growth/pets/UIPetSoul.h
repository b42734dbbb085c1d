#pragma once

#include "engine/Prelude.h"
#include "protocol/Forward.h"
#include "tables/rows/RowsFwd.h"

class Inventory2;

/// The pet window's list of soul stones.
class UIPetSoul : public Component {
public:
    /// Reloads the list where it stands.
    void UpdateData();

    Ref<Inventory2> inventory;
    /// Both are null when an empty place was tapped.
    Callback<Shared<_TABLE_ITEM>, Shared<Zelqor::Struct::_ITEM_DATA>> onSelectItem;

private:
    void OnCreate() override;

    REFLECT(UIPetSoul, Component, FIELDS(inventory));
};
