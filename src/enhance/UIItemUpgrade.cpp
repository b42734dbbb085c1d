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

Ref<ItemSlot> SlotInGrid(int32_t nItemID) {
    const Ref<Inventory> grid = InterInventory::CurrentGrid();
    return grid ? grid->GetItemSlot(nItemID) : Ref<ItemSlot>();
}

bool IsOwned(const Ref<ItemSlot>& slot) {
    return static_cast<bool>(slot->itemData);
}

} // namespace

UIItemUpgrade::UIItemUpgrade() : itemNode(MakeShared<_ITEM_DATA>()) {}

Shared<_ITEM_DATA> UIItemUpgrade::FindOwned(int32_t nItemID) {
    return Zelqor::Extensions_Struct::Find(CurrentPlayer().ItemData, nItemID);
}

void UIItemUpgrade::OnOpen(int32_t nItemID) {
    Object()->SetActive(true);
    ShowItem(FindOwned(nItemID));
}

void UIItemUpgrade::OnClose() {
    InterInventory::Send_InventoryInfo([panel = Ref(this)](bool arrived) {
        GameUtils::SetActive(panel, false);
        if (const Ref<Inventory> grid = InterInventory::CurrentGrid(); grid && arrived)
            grid->UpdateData(/*scrollReposition=*/false);
    });
}

void UIItemUpgrade::OnPre() {
    const Ref<Inventory> grid = InterInventory::CurrentGrid();
    if (const Ref<ItemSlot> slot = grid ? grid->PreSlot(itemNode->nItemID, &IsOwned) : Ref<ItemSlot>())
        ShowItem(slot->itemData);
}

void UIItemUpgrade::OnNext() {
    const Ref<Inventory> grid = InterInventory::CurrentGrid();
    if (const Ref<ItemSlot> slot = grid ? grid->NextSlot(itemNode->nItemID, &IsOwned) : Ref<ItemSlot>())
        ShowItem(slot->itemData);
}

void UIItemUpgrade::ShowItem(const Shared<_ITEM_DATA>& record) {
    Zelqor::Extensions_Struct::CopyWithoutUpdate(itemNode, record);
    UpdateItemData();
    UpdateData();
}

void UIItemUpgrade::UpdateItemData() {
    TableManager& tables = TableManager::instance();
    tblItem = tables.mTableItem.Find(itemNode->nItemID);
    tblItemAbility = tblItem ? tables.mTableItemAbility.Find(tblItem->dwItemAbilityIndex) : nullptr;

    const Ref<ItemSlot> slot = tblItem ? SlotInGrid(itemNode->nItemID) : Ref<ItemSlot>();
    GameUtils::SetActive(buttonPre, slot && slot->pre);
    GameUtils::SetActive(buttonNext, slot && slot->next);
    if (!tblItem) {
        itemSlot->Clear();
        return;
    }
    itemSlot->SetTable(tblItem);
    itemSlot->SetItemData(itemNode);
}
