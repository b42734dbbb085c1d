/*
 * Keeps a private copy of one item record and redraws the panel whenever that copy changes.
 * Opening, stepping to a neighbour and a derived panel's own refresh all go through ShowItem,
 * which copies the record, looks up its table rows and then draws. Closing first refreshes the
 * inventory and hides the panel when the answer comes.
 */
#include "enhance/UIItemUpgrade.h"

#include "core/GameUtils.h"
#include "engine/widgets/controls/Button.h"
#include "inventory/InterInventory.h"
#include "inventory/grids/Inventory.h"
#include "inventory/slots/ItemSlot.h"
#include "protocol/Extensions_Struct.h"
#include "protocol/state/player/UserData.h"
#include "tables/TableManager.h"
#include "tables/rows/CurrentPlayer.h"
#include "tables/rows/items/ItemRows.h"

DEFINE_TYPE(UIItemUpgrade);

using Zelqor::Struct::_ITEM_DATA;

namespace {

bool IsOwned(const Ref<ItemSlot>& slot) {
    return static_cast<bool>(slot->itemData);
}

// Gives an empty Ref if no grid is open or no owned slot precedes the item; the filter skips slots
// without item data.
Ref<ItemSlot> OwnedBefore(int32_t nItemID) {
    const Ref<Inventory> grid = InterInventory::CurrentGrid();
    return grid ? grid->PreSlot(nItemID, &IsOwned) : Ref<ItemSlot>();
}

Ref<ItemSlot> OwnedAfter(int32_t nItemID) {
    const Ref<Inventory> grid = InterInventory::CurrentGrid();
    return grid ? grid->NextSlot(nItemID, &IsOwned) : Ref<ItemSlot>();
}

} // namespace

// The copy is made once and refilled in place, so the pointer stays the same for the panel's whole
// life.
UIItemUpgrade::UIItemUpgrade() : itemNode(MakeShared<_ITEM_DATA>()) {}

Shared<_ITEM_DATA> UIItemUpgrade::FindOwned(int32_t nItemID) {
    // Searches ItemData alone, not the accessories in AccData.
    return Zelqor::Extensions_Struct::Find(CurrentPlayer().ItemData, nItemID);
}

void UIItemUpgrade::OnOpen(int32_t nItemID) {
    Object()->SetActive(true);
    ShowItem(FindOwned(nItemID));
}

void UIItemUpgrade::OnClose() {
    InterInventory::Send_InventoryInfo([panel = Ref(this)](bool arrived) {
        // The panel hides even if the refresh failed, so that it can't get stuck open; the grid is
        // redrawn only with fresh data.
        GameUtils::SetActive(panel, false);
        if (const Ref<Inventory> grid = InterInventory::CurrentGrid(); grid && arrived)
            grid->UpdateData(/*scrollReposition=*/false);
    });
}

void UIItemUpgrade::OnPre() {
    if (const Ref<ItemSlot> slot = OwnedBefore(itemNode->nItemID))
        ShowItem(slot->itemData);
}

void UIItemUpgrade::OnNext() {
    if (const Ref<ItemSlot> slot = OwnedAfter(itemNode->nItemID))
        ShowItem(slot->itemData);
}

void UIItemUpgrade::ShowItem(const Shared<_ITEM_DATA>& record) {
    Zelqor::Extensions_Struct::CopyWithoutUpdate(itemNode, record);
    // The order matters: UpdateItemData finds the table rows that UpdateData draws from.
    UpdateItemData();
    UpdateData();
}

void UIItemUpgrade::UpdateItemData() {
    TableManager& tables = TableManager::instance();
    tblItem = tables.mTableItem.Find(itemNode->nItemID);
    // Without an item row the ability row is null too, so overrides must check both before use.
    tblItemAbility = tblItem ? tables.mTableItemAbility.Find(tblItem->dwItemAbilityIndex) : nullptr;

    // A button that would lead nowhere, past the last owned piece or up to a locked grade, does not show.
    GameUtils::SetActive(buttonPre, tblItem && OwnedBefore(itemNode->nItemID));
    GameUtils::SetActive(buttonNext, tblItem && OwnedAfter(itemNode->nItemID));
    if (!tblItem) {
        itemSlot->Clear();
        return;
    }
    itemSlot->SetTable(tblItem);
    itemSlot->SetItemData(itemNode);
}
