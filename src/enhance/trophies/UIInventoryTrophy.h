#pragma once

#include "inventory/pages/UIInventoryBase.h"

/// The trophy window's grid of trophies, with the row of the four that are worn.
class UIInventoryTrophy : public UIInventoryBase {
public:
    /// Puts the trophy of `nSlotID` into place `nEquipSlot` (0 to 3), or with 0 empties that place. Only a success
    /// reaches `response`; a refusal is shown by the network layer.
    static void Send_TrophyEquip(int32_t nSlotID, int32_t nEquipSlot, Callback<> response);

private:
    REFLECT(UIInventoryTrophy, UIInventoryBase);
};
