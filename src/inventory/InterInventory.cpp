/*
 * Runs the inventory window: opens it at a page, remembers which page is current and passes
 * refreshes on to it. The plain opening shows the window at once and redraws it when the reply
 * comes, while opening at a slot waits for the reply or the time-out before it shows anything.
 * Toggles are addressed by position, but `tab` holds a page number, which OnTab records and the
 * refreshes read. Pages with a single-select grid are reached through GetInventory, and the rest
 * are refreshed one by one in UpdateInventory.
 */
#include "inventory/InterInventory.h"

#include "battle/hud/InterInGame.h"
#include "engine/widgets/controls/Toggle.h"
#include "inventory/boxes/UISuppliesUse.h"
#include "inventory/boxes/UISuppliesUseAll.h"
#include "inventory/details/ItemInfoUse.h"
#include "inventory/details/UIItemInfo.h"
#include "inventory/grids/Inventory.h"
#include "inventory/grids/Inventory2.h"
#include "inventory/grids/InventoryTab.h"
#include "inventory/pages/UIInventoryAccessory.h"
#include "inventory/pages/UIInventoryConjurant.h"
#include "inventory/pages/UIInventoryCostume.h"
#include "inventory/pages/UIInventoryEquip.h"
#include "inventory/pages/UIInventoryFigure.h"
#include "inventory/pages/UIInventoryGoldCard.h"
#include "inventory/pages/UIInventoryMercenary.h"
#include "inventory/pages/UIInventorySlate.h"
#include "inventory/pages/UIInventorySupplies.h"
#include "inventory/slots/ItemSlot.h"
#include "protocol/Enums.h"
#include "protocol/EquipSlotTool.h"
#include "protocol/state/player/ItemData.h"
#include "ui/badges/BadgeItem.h"
#include "ui/badges/BadgeManager.h"
#include "ui/popups/InterWait.h"

DEFINE_TYPE(InterInventory);

using namespace Zelqor::Enum;

namespace {

// Positions among the toggles.
constexpr size_t kEquipmentToggle = 0;
constexpr size_t kAccessoryToggle = 1;
constexpr size_t kSlateToggle = 2;
constexpr size_t kCostumeToggle = 4;
constexpr size_t kSuppliesToggle = 5;
// A position must not be passed where a page number is meant: toggle 8 belongs to the conjurants,
// whose page number is 9, while page number 8 is the mercenaries.
constexpr size_t kConjurantToggle = 8;

// With 0, BadgeAllCheck asks by the method's key instead of the key of one tab type.
constexpr int32_t kEveryTabType = 0;

// Skins and potentials are named besides IsEquipment, so that their slots open the equipment page
// too.
bool IsOnEquipmentPage(eEQUIPSLOT slot) {
    return Zelqor::EquipSlotTool::IsEquipment(slot) || slot == EQUIPSLOT_SKIN || slot == EQUIPSLOT_POTENTIAL;
}

} // namespace

void InterInventory::OnCreate() {
    uiItemInfo->Init();
    // The use panel is optional, so it is tested before the callback is bound.
    if (uiItemInfo->itemInfoUse)
        uiItemInfo->itemInfoUse->onUse = Bind(this, &InterInventory::OnUse);
    // These five pages report a selection through a callback, which puts the item straight into
    // the details panel.
    uiInventoryAccessory->onSelectItem = Bind(uiItemInfo, &UIItemInfo::SetItemData);
    uiInventoryCostume->onSelectItem = Bind(uiItemInfo, &UIItemInfo::SetItemData);
    uiInventoryFigure->onSelectItem = Bind(uiItemInfo, &UIItemInfo::SetItemData);
    uiInventorySupplies->onSelectItem = Bind(uiItemInfo, &UIItemInfo::SetItemData);
    uiInventoryGoldCard->onSelectItem = Bind(uiItemInfo, &UIItemInfo::SetItemData);
}

Ref<UISuppliesUse> InterInventory::uiSuppliesUse() {
    // An empty result is not remembered as a failure: the next call tries to load again.
    if (!_uiSuppliesUse)
        _uiSuppliesUse = LoadUI<UISuppliesUse>(UISuppliesUse::kTemplate);
    return _uiSuppliesUse;
}

Ref<UISuppliesUseAll> InterInventory::uiSuppliesUseAll() {
    if (!_uiSuppliesUseAll)
        _uiSuppliesUseAll = LoadUI<UISuppliesUseAll>(UISuppliesUseAll::kTemplate);
    return _uiSuppliesUseAll;
}

void InterInventory::OnUse(const Shared<Zelqor::Struct::_ITEM_DATA>& itemData) {
    // The box is tested as well as the item, since loading it may yield nothing.
    if (itemData && uiSuppliesUse())
        uiSuppliesUse()->SetData(itemData->nItemID);
}

// Opening and closing

void InterInventory::OnOpen() {
    InterInGame::SetMainToggle(InterInGame::kInventory, true);
    InterBase::OnOpen();
    // With the toggles off first, switching one on below is a change even if it was the one left
    // on at the last closing.
    SwitchTabsOff();
    tabs[kEquipmentToggle]->SetIsOn(true);
    uiInventoryEquip->inventory->ChangeType(ITEMTYPE_EQUIP_ITEM, EQUIPSLOT_WEAPON);
    // The window may be gone when the reply comes, so the callback tests its reference. It redraws
    // the grid of the page that is current by then, which need not be the weapons any more. The
    // badges are checked even without a window.
    Send_InventoryInfo([window = Ref(this)](bool /*arrived*/) {
        if (const Ref<Inventory> grid = window ? window->GetInventory() : Ref<Inventory>())
            grid->UpdateData(/*scrollReposition=*/true);
        BadgeAllCheck(kEveryTabType);
    });
}

void InterInventory::OnOpen(eEQUIPSLOT equipSlot) {
    InterInGame::SetMainToggle(InterInGame::kInventory, true);
    SwitchTabsOff();
    // The parameter pack lets one lambda serve both requests below, whose callbacks take a bool
    // and nothing.
    const auto open = [window = Ref(this), equipSlot](auto... /*arrived*/) {
        InterWait::Show(false);
        if (window)
            window->OpenAtSlot(equipSlot);
    };
    Send_InventoryInfo(open);
    // Accessories have a request of their own, so for a comb OpenAtSlot runs after the inventory's
    // answer and again after the accessories'. It must therefore bear being repeated on a window
    // that is already open.
    if (Zelqor::EquipSlotTool::IsAccessory(equipSlot))
        Send_AccInfo(open);
}

void InterInventory::OpenAtSlot(eEQUIPSLOT equipSlot) {
    InterBase::OnOpen();
    if (equipSlot == EQUIPSLOT_STONE) {
        tabs[kSuppliesToggle]->SetIsOn(true);
    } else if (IsOnEquipmentPage(equipSlot)) {
        // Here the grid gets its type before the toggle goes on, the reverse of the costume and
        // slate branches.
        uiInventoryEquip->inventory->ChangeType(ITEMTYPE_EQUIP_ITEM, equipSlot);
        tabs[kEquipmentToggle]->SetIsOn(true);
    } else if (equipSlot >= EQUIPSLOT_COMB1 && equipSlot <= EQUIPSLOT_NEKLACE1) {
        // The range test rests on the order of the enum: the accessory slots must stay between the
        // first comb and the first necklace.
        tabs[kAccessoryToggle]->SetIsOn(true);
        uiInventoryAccessory->inventory->GetInventoryTab()->SetTab(ITEMTYPE_EQUIP_ITEM, equipSlot);
    } else if (Zelqor::EquipSlotTool::IsCostume(equipSlot)) {
        // The page comes first, since its grid only listens to its tabs once it has been shown.
        tabs[kCostumeToggle]->SetIsOn(true);
        uiInventoryCostume->inventory->GetInventoryTab()->SetTab(ITEMTYPE_EQUIP_ITEM, equipSlot);
    } else if (equipSlot == EQUIPSLOT_BATTLE_CONJURANT_RAGE) {
        uiInventoryConjurant->inventory->ChangeType(ITEMTYPE_EQUIP_ITEM, equipSlot);
        tabs[kConjurantToggle]->SetIsOn(true);
    } else if (equipSlot >= EQUIPSLOT_SLATE_FIRE && equipSlot <= EQUIPSLOT_SLATE_DARK) {
        // Likewise, and the page starts on a group of its own when first shown.
        tabs[kSlateToggle]->SetIsOn(true);
        uiInventorySlate->ShowElement(equipSlot);
    }
    BadgeAllCheck(kEveryTabType);
}

void InterInventory::OnClose() {
    InterInGame::SetMainToggle(InterInGame::kInventory, false);
    InterBase::OnClose();
}

void InterInventory::SwitchTabsOff() {
    for (const Ref<Toggle>& toggle : tabs)
        toggle->SetIsOn(false);
}

// The current page

void InterInventory::OnTab(int32_t index) {
    // Recorded before the page is rebuilt, so that a call to GetInventory during the rebuild
    // already finds the new page.
    tab = index;
    if (tab == kEquipment)
        uiInventoryEquip->UpdateData();
    else if (tab == kMercenary)
        uiInventoryMercenary->UpdateData();
    else if (tab == kConjurant)
        uiInventoryConjurant->UpdateData();
    else if (tab == kSlate)
        uiInventorySlate->UpdateData();
}

// `tab` starts as the accessories, so the result is empty until OnTab has recorded a page with
// such a grid.
Ref<Inventory> InterInventory::GetInventory() const {
    switch (tab) {
    case kEquipment: return uiInventoryEquip->inventory;
    case kMercenary: return uiInventoryMercenary->inventory;
    case kConjurant: return uiInventoryConjurant->inventory;
    case kSlate: return uiInventorySlate->inventory;
    default: return {};
    }
}

Ref<Inventory> InterInventory::CurrentGrid() {
    const auto window = UGUIManager::GetOpened<InterInventory>();
    return window ? window->GetInventory() : Ref<Inventory>();
}

void InterInventory::UpdateInventory() {
    // Keeps the scroll position, unlike the redraw after opening, which passes true.
    if (const Ref<Inventory> grid = GetInventory())
        grid->UpdateData(/*scrollReposition=*/false);
    else if (tab == kAccessory)
        uiInventoryAccessory->UpdateData(true, true);
    else if (tab == kFigure)
        uiInventoryFigure->UpdateData(true, true, true);
    else if (tab == kCostume)
        uiInventoryCostume->UpdateData();
    else if (tab == kSupplies)
        uiInventorySupplies->UpdateData();
    else if (tab == kGoldCard)
        uiInventoryGoldCard->UpdateData(true, true, true);
}

void InterInventory::UpdateCount(int32_t nItemID) {
    const Ref<Inventory> grid = GetInventory();
    // On a page without a single-select grid, or when the grid has no slot for the item, nothing
    // is updated, the details included.
    const Ref<ItemSlot> slot = grid ? grid->GetItemSlot(nItemID) : Ref<ItemSlot>();
    if (!slot)
        return;
    slot->UpdateCount(/*useCount=*/0, /*needCount=*/0, /*bZeroDisable=*/false);
    uiItemInfo->UpdateCount();
    // The slot is hidden here once the last one is used: with a count of 1 left it stays, at 0 its
    // object goes inactive. The grid itself is not rebuilt.
    if (slot->itemData && slot->itemData->nCount == 0)
        slot->Object()->SetActive(false);
}

void InterInventory::UpdateTabRedDot() {
    // Asks again just for the dots of toggles that are on; the dot may be inactive at that moment
    // and is found all the same.
    for (const Ref<Toggle>& toggle : tabs)
        if (const auto dot = toggle->GetComponentInChildren<BadgeItem>(Inactive::Include); dot && toggle->IsOn())
            BadgeManager::InstanceCheck(dot);
}
