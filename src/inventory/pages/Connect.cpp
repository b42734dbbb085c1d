/*
 * Ties two pushes to the inventory: a received skin is put on and the badges of its tab are
 * checked, and delivered rewards redraw the page that is open. Neither handler runs until
 * ConnectInventoryPages() has connected it.
 */
#include "enhance/options/UIItemOption.h"
#include "inventory/InterInventory.h"
#include "inventory/details/ItemInfoEquip.h"
#include "inventory/details/UIItemInfo.h"
#include "inventory/grids/TabTypes.h"
#include "inventory/pages/UIInventoryEquip.h"
#include "net/PushHooks.h"
#include "protocol/enums/ItemEnums.h"

namespace {

void WearSkin(int32_t itemID, int32_t equipSlot) {
    const int32_t tabType = TabTypes::Make(Zelqor::Enum::ITEMTYPE_EQUIP_ITEM, equipSlot);
    // The tab type is captured by value, since the callback may run after this function has
    // returned.
    UIInventoryEquip::Send_ItemEquip(itemID, equipSlot, [tabType] { InterInventory::BadgeAllCheck(tabType); });
}

void ShowRewardsOnPage() {
    const auto window = UGUIManager::GetOpened<InterInventory>();
    if (!window)
        return;
    // Every pass of an automatic reroll brings rewards; the page behind it is redrawn once the reroll ends.
    const Ref<UIItemOption> options = window->uiItemInfo->itemInfoEquip->LoadedItemOption();
    if (options && options->IsAutoOptionChange())
        return;
    // Only these three pages are redrawn; on any other, the rewards change nothing here.
    const int32_t page = window->GetTabIndex();
    if (page == InterInventory::kEquipment || page == InterInventory::kAccessory || page == InterInventory::kSupplies)
        window->UpdateInventory();
}

} // namespace

void ConnectInventoryPages() {
    PushHooks::skinReceived.Connect(&WearSkin);
    PushHooks::rewardsDelivered.Connect(&ShowRewardsOnPage);
}
