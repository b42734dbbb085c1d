/*
 * Turns a toggle that comes on into a change of tab. OnTabChosen() looks for the toggle that is
 * on, and onTab() records its index and type, fetches its keys and only then calls `onChange`, so
 * the listener gets a tab that is ready. SetTab() never calls onTab() itself; it works the toggles
 * and leaves the rest to that path.
 */
#include "inventory/grids/InventoryTab.h"

#include "engine/widgets/controls/Toggle.h"
#include "engine/widgets/controls/ToggleGroup.h"
#include "flow/state/inventory/InventoryData.h"

DEFINE_TYPE(InventoryTab);

void InventoryTab::TabData::UpdateType(int32_t tabType) {
    itemType = TabTypes::ItemType(tabType);
    // The plain remainder keeps a merged tab's own number, where TabTypes::EquipType() may give a
    // slot instead: 1000003 becomes item type 1000 and 3.
    equipType = tabType % TabTypes::kPerItemType;
}

void InventoryTab::OnTabChosen() {
    const auto chosen = std::ranges::find_if(tabs, [](const TabData& tab) { return tab.toggle && tab.toggle->IsOn(); });
    if (chosen != tabs.end())
        onTab(static_cast<int32_t>(chosen - tabs.begin()));
}

void InventoryTab::onTab(int32_t index) {
    tabIndex = index;
    tabType = currentTabData().tabType();
    UpdateInvenKey();
    onChange(index, currentTabData());
}

void InventoryTab::UpdateInvenKey() {
    TabData& tab = currentTabData();
    const SharedList<InvenKey> keys = InventoryData::UpdateInvenKey(tab.tabType());
    // The index may give null; an empty list stands in, so readers of `list` needn't check.
    tab.list = keys ? keys : SharedList<InvenKey>::Make();
}

void InventoryTab::SetTab(int32_t index) {
    const Ref<Toggle> toggle = tabs.at(index == kCurrentTab ? tabIndex : index).toggle;
    // Off first, so that the current tab too reports that it came on.
    if (toggleClear)
        toggleClear->SetIsOn(true);
    toggle->SetIsOn(false);
    toggle->SetIsOn(true);
}

void InventoryTab::SetTab(int32_t itemType, int32_t equipType) {
    const auto found = std::ranges::find_if(
        tabs, [=](const TabData& tab) { return tab.itemType == itemType && tab.equipType == equipType; });
    SetTab(found != tabs.end() ? static_cast<int32_t>(found - tabs.begin()) : kCurrentTab);
}

// The index and type of the tab stay, so SetTab(kCurrentTab) still returns to it.
void InventoryTab::SetAllTogglesOff() {
    for (TabData& tab : tabs) {
        if (tab.toggle)
            tab.toggle->SetIsOn(false);
        tab.lastSelect = {};
    }
    if (toggleClear)
        toggleClear->SetIsOn(false);
}
