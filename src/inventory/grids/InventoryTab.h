#pragma once

#include "flow/state/inventory/ItemNode.h"
#include "inventory/grids/TabTypes.h"

class Toggle;
class ToggleGroup;

/// The tabs above an Inventory2, each with its keys from the item index. Every tab's toggle has
/// `chosen="OnTabChosen"`; see "Item widgets" in docs/kit.md.
class InventoryTab : public Component {
public:
    struct TabData {
        Ref<Toggle> toggle;
        int32_t itemType = 0;
        /// For a merged tab, its number.
        int32_t equipType = 0;
        /// What the player last picked here.
        InvenKey lastSelect{};
        SharedList<InvenKey> list = SharedList<InvenKey>::Make();

        int32_t tabType() const { return TabTypes::Make(itemType, equipType); }
        int32_t EquipType() const { return GetEquipType(itemType, equipType); }
        /// Points the tab at another tab type.
        void UpdateType(int32_t tabType);

        RECORD(TabData, FIELDS(toggle, itemType, equipType));
    };

    static constexpr int32_t kCurrentTab = -1;

    static int32_t GetEquipType(int32_t itemType, int32_t equipType) {
        return TabTypes::EquipType(TabTypes::Make(itemType, equipType));
    }

    /// Refreshes the tab's keys and calls `onChange`, even if it is the current one.
    void SetTab(int32_t index);
    /// The current tab if there is no such one.
    void SetTab(int32_t itemType, int32_t equipType);
    /// Also forgets what was picked.
    void SetAllTogglesOff();
    /// Takes the current tab's keys from the item index again.
    void UpdateInvenKey();
    void OnTabChosen();

    int32_t ItemType() const { return TabTypes::ItemType(tabType); }
    int32_t EquipType() const { return TabTypes::EquipType(tabType); }
    TabData& currentTabData() { return tabs.at(tabIndex); }

    std::vector<TabData> tabs;
    Callback<int32_t /*index*/, TabData&> onChange;
    int32_t tabIndex = 0;
    int32_t tabType = 0;

private:
    void onTab(int32_t index);

    Ref<ToggleGroup> toggleGroup;
    /// A hidden member of the group, which is on for a moment so that the current tab can be switched on again.
    Ref<Toggle> toggleClear;

    REFLECT(InventoryTab, Component, FIELDS(tabs), OPTIONAL_FIELDS(toggleGroup, toggleClear), OPERATIONS(OnTabChosen));
};
