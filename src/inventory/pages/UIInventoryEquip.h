#pragma once

#include "engine/Prelude.h"

class Inventory;

/// The inventory's page of weapons, armour, gauntlets, helmets, skins and potentials.
class UIInventoryEquip : public Component {
public:
    /// Rebuilds the grid and scrolls to its selection.
    void UpdateData();

    /// Puts the item on, or with the id 0 empties the slot. Calls `response` on success only.
    static void Send_ItemEquip(int32_t nItemID, int32_t equipSlot, Callback<> response);

    Ref<Inventory> inventory;

private:
    void OnCreate() override;

    REFLECT(UIInventoryEquip, Component, FIELDS(inventory));
};
