#pragma once

#include "inventory/pages/UIInventoryBase.h"
#include "ui/badges/BadgeManager.h"

class Toggle;
struct _TABLE_ITEM;

/// The inventory's page of combs, rings and necklaces. Each kind has presets, one of them current, and only what the
/// current one holds is worn: the row shows it, and the toggles switch between the presets.
class UIInventoryAccessory : public UIInventoryBase {
public:
    /// A kind's current preset, by its equip slot.
    struct Deck {
        /// Of the requests: 0 comb, 1 ring, 2 necklace.
        int32_t nType = 0;
        int32_t preset = 0;
        /// A copy, free to be changed; absent for another slot.
        SharedList<int32_t> places;
    };
    static Deck CurrentDeck(int32_t equipType);

    void UpdateEquip(int32_t itemType, int32_t equipType);
    /// `bInventory` reloads the grid where it stands.
    void UpdateData(bool bUpdateEquip, bool bInventory);
    /// The accessories of the kind that its current preset does not hold.
    static int32_t CountEquipableItem(int32_t slot);

    /// Replaces a preset of combs (type 0), rings (1) or necklaces (2) whole. Calls `response` on success only.
    static void Send_EquipAcc(int32_t nType, int32_t AccDeck, const SharedList<int32_t>& nEquipAcc,
                              Callback<> response);
    /// Makes a preset of the kind the current one. Calls `response` on success only, and `refused` on a refusal.
    static void Send_AccPresetChange(int32_t nType, int32_t nAccPreset, Callback<> response, Callback<> refused = {});

    void OnEquipSetTab0(bool on);
    void OnEquipSetTab1(bool on);
    void OnEquipSetTab2(bool on);
    void OnEquipSetTab(int32_t index);

    /// Whether a kind, named by its equip slot, has an empty place and an accessory to fill it with.
    static bool BadgeCheckEmptySlot(const BadgeManager::Arguments& arguments);

    /// Both are null when nothing is selected.
    Callback<Shared<_TABLE_ITEM>, Shared<Zelqor::Struct::_ITEM_DATA>> onSelectItem;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override {}
    void UpdateEquip() override;
    void OnUnequip(int32_t index) override;

private:
    /// Redraws the row, the details and the page's red dot once a preset has changed.
    Callback<> AfterChange();

    std::vector<Ref<Toggle>> equipSetTabs;

    REFLECT(UIInventoryAccessory, UIInventoryBase, FIELDS(equipSetTabs),
            OPERATIONS(OnEquipSetTab0, OnEquipSetTab1, OnEquipSetTab2, BadgeCheckEmptySlot));
};
