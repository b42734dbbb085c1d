/*
 * Draws the details of the item held by the UIItemInfo above and offers the buttons that fit its
 * slot, its grade and whether the player owns it. SetItemData() clears the earlier actions, stores
 * equipSlot and offers the new ones; the tap handlers use that stored slot, so they depend on it
 * having run. Equip and mix requests put up the wait overlay, and their answers take it down,
 * refresh what is open and redraw the panel if it still exists. The windows for enhancing and
 * combining are loaded at first use and kept.
 */
#include "inventory/details/ItemInfoEquip.h"

#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/Toggle.h"
#include "enhance/UIItemEnchnat.h"
#include "enhance/combine/UICombineAccessory.h"
#include "enhance/combine/UIItemCombine.h"
#include "enhance/options/UIItemOption.h"
#include "enhance/stars/InterAccessoryGradeUp.h"
#include "enhance/stars/UIItemEnchnatAccessory.h"
#include "enhance/stars/UIItemEnchnatSkin2.h"
#include "enhance/stars/UIItemGradeUpAccessory.h"
#include "enhance/stars/UIItemUpgradeAccessoryInfo.h"
#include "flow/state/GameData.h"
#include "growth/stats/AbilityScroll.h"
#include "inventory/InterInventory.h"
#include "inventory/grids/Inventory.h"
#include "inventory/pages/UIInventoryAccessory.h"
#include "inventory/pages/UIInventoryEquip.h"
#include "protocol/EquipSlotTool.h"
#include "protocol/Extensions_Struct.h"
#include "protocol/state/player/EquipmentSets.h"
#include "protocol/state/player/ItemData.h"
#include "protocol/state/player/UserData.h"
#include "tables/Localize.h"
#include "tables/TableManager.h"
#include "tables/rows/items/ItemRows.h"
#include "tables/rows/world/ZoneRows.h"
#include "ui/Controls.h"
#include "ui/hints/HelpPopup.h"
#include "ui/popups/InterWait.h"
#include "ui/popups/MessageBox.h"

DEFINE_TYPE(ItemInfoEquip);

using namespace Controls;
using namespace Zelqor::Enum;
using namespace Zelqor::EquipSlotTool;
namespace Items = Zelqor::Extensions_Struct;

namespace {

constexpr uint32_t kAccessoryEnchantOpen = 10011;
constexpr int32_t kMaxAccessoryEnchant = 6;

const Items::User& Player() {
    return GameData::Inst()->UserData();
}

// Empty while the inventory window is not open, so callers test the result.
Ref<UIInventoryAccessory> AccessoryPage() {
    const auto window = UGUIManager::GetOpened<InterInventory>();
    return window ? window->uiInventoryAccessory : Ref<UIInventoryAccessory>();
}

// Not enabled still means in view: the player sees that the action exists but can't tap it. An
// action that doesn't fit the item is simply not offered and stays hidden.
void Offer(const Ref<Button>& button, bool enabled = true) {
    SetActive(button, true);
    if (button)
        button->SetInteractable(enabled);
}

/// Below the inventory window, once.
template <class Window>
Ref<Window> LoadOnce(Ref<Window>& loaded) {
    // `loaded` refers to the caller's own field, so the window is kept there and the next call
    // returns it. If the field is still empty, the load is tried again.
    if (!loaded)
        loaded = UGUIManager::GetUI<InterInventory>()->LoadUI<Window>(Window::fileName);
    return loaded;
}

} // namespace

void ItemInfoEquip::Init() {
    abilityScroll->Clear();
    uiItemInfo = GetComponentInParent<UIItemInfo>();
}

void ItemInfoEquip::SetItemData() {
    Object()->SetActive(true);
    // Runs before the test for an item, so that without one no button of the item before stays in
    // view.
    HideActions();
    if (!tbl())
        return;
    equipSlot = tbl()->dwEquipItemType;
    SetActive(goHelpMiracle, tbl()->dwGradeMain == ITEMGRADE_MIRACLE);
    if (IsAccessory(equipSlot))
        if (const Ref<UIInventoryAccessory> page = AccessoryPage())
            page->UpdateData(true, false);
    // Comes before the tab is read: it can switch from the set tab to the base tab, and the list
    // drawn next must match.
    ShowTabs();
    UpdateAbility(IsSetTabOn() ? kSetTab : kBaseTab);
    // Without a record the item is only looked at, not owned. Equipment then still offers the
    // automatic mix, which works on the slot and needs no record.
    if (itemData())
        ShowActions();
    else if (IsEquipment(equipSlot))
        Offer(btnMixAuto);
    // Comes last because it hides the holder of the buttons, which overrides whatever was offered
    // above.
    if (tbl()->dwItemType == ITEMTYPE_EQUIP_ITEM && !tbl()->IsEnableGrade())
        ShowUnlockCondition();
}

void ItemInfoEquip::HideActions() {
    // Brings back the holder that ShowUnlockCondition() may have hidden for an earlier item.
    goButtons->SetActive(true);
    SetActive(textNeedCondition, false);
    for (const Ref<Button>& button : {btnEquip, btnUnequip, btnOption, btnEnchnat, btnGradeUpAccessory,
                                      btnEnchnatAccessory, btnMix, btnMixAuto, btnPotentiality})
        SetActive(button, false);
    for (const Ref<SceneObject>& mark : {goOptionNew, goGradeUpAccessoryNew, goEnchnatAccessoryNew, goHelpMiracle})
        SetActive(mark, false);
}

void ItemInfoEquip::ShowTabs() {
    // A screen without a set tab has nothing at kSetTab, so the size is tested before that index
    // is used.
    if (texTabs.size() > kSetTab) {
        texTabs[kBaseTab]->SetText(Localize(IsCostume(equipSlot) ? "IG_string_szText_404" : "IG_string_szText_2"));
        texTabs[kSetTab]->SetText(Localize("IG_string_szText_3"));
    }
    if (tabs.size() <= kSetTab)
        return;
    const bool hasSet = IsEquipment(equipSlot) && tbl()->dwGradeMain > ITEMGRADE_RED;
    // The set tab is left before it is hidden; otherwise a tab out of view would stay chosen and
    // its list would be drawn.
    if (!hasSet)
        SetTab0();
    SetActive(tabs[kSetTab], hasSet);
}

bool ItemInfoEquip::IsSetTabOn() const {
    return tabs.size() > kSetTab && tabs[kSetTab]->IsOn();
}

void ItemInfoEquip::SetTab0() {
    if (IsSetTabOn())
        tabs[kBaseTab]->SetIsOn(true);
}

void ItemInfoEquip::OnTabBaseAbility(bool toggle) {
    // A change of tab reaches the tab switched off as well as the one switched on; only the latter
    // draws.
    if (toggle)
        UpdateAbility(kBaseTab);
}

void ItemInfoEquip::OnTabSetAbility(bool toggle) {
    if (toggle)
        UpdateAbility(kSetTab);
}

void ItemInfoEquip::ShowActions() {
    // IsEquipped() reads the record without a test, so this method may only be called when there
    // is one.
    const bool equipped = IsEquipped();
    if (IsEquipment(equipSlot)) {
        ShowEquipmentActions(equipped);
    } else if (equipSlot >= EQUIPSLOT_COMB1 && equipSlot <= EQUIPSLOT_NEKLACE1) {
        // This relies on the order of the slots in the enum: a slot outside the two ends goes on
        // to the branches below.
        ShowAccessoryActions(equipped);
    } else if (IsCostume(equipSlot)) {
        // A costume can be taken off, so the two buttons take turns.
        Offer(equipped ? btnUnequip : btnEquip);
    } else if (IsSkin(equipSlot)) {
        // A skin is only replaced by another, so a worn one keeps its equip button in view,
        // disabled, and gets no button to take it off.
        Offer(btnEquip, !equipped);
        if (HasOptionLines())
            Offer(btnOption);
        if (equipSlot == EQUIPSLOT_POTENTIAL)
            Offer(btnPotentiality);
    }
    // Must follow the offers, since a mark is shown only beside a button that is in view.
    ShowRedDots();
    uiItemInfo->itemSlot->Equip(equipped);
}

void ItemInfoEquip::ShowEquipmentActions(bool equipped) {
    Offer(btnEquip, !equipped);
    // At the row's maximum the button stays in view but is disabled.
    Offer(btnEnchnat, itemData()->nEnchant < tbl()->dwItemIntensionMax);
    Offer(btnMixAuto);
    // Miracle grade gets no mix button at all; a lower grade gets one that CanMixUp() may disable.
    if (tbl()->dwGradeMain < ITEMGRADE_MIRACLE)
        Offer(btnMix, CanMixUp());
    // Two things are needed: at least one option line in the ability row, and a grade above
    // yellow.
    if (HasOptionLines() && tbl()->dwGradeMain > ITEMGRADE_YELLOW)
        Offer(btnOption);
}

void ItemInfoEquip::ShowAccessoryActions(bool equipped) {
    Offer(equipped ? btnUnequip : btnEquip);
    Offer(btnMix, tbl()->IsEnableGrade());
    Offer(btnGradeUpAccessory);
    Offer(btnOption);
    // Until the condition is met there is no enchant button. After that, an accessory at enchant 5
    // can still be raised, and at 6 the button is disabled.
    if (TableHelper::CheckCondition(kAccessoryEnchantOpen))
        Offer(btnEnchnatAccessory, itemData()->nEnchant < kMaxAccessoryEnchant);
}

void ItemInfoEquip::ShowRedDots() {
    // The call fills these by reference. They start as false, so a flag it leaves alone shows no
    // mark.
    bool isNew = false, better = false, option = false, starGradeUp = false, starEnchant = false;
    TableHelper::isRedDot(itemData(), isNew, better, option, starGradeUp, starEnchant);
    SetActive(goOptionNew, option && IsActive(btnOption));
    SetActive(goGradeUpAccessoryNew, starGradeUp && IsActive(btnGradeUpAccessory));
    SetActive(goEnchnatAccessoryNew, starEnchant && IsActive(btnEnchnatAccessory));
}

bool ItemInfoEquip::HasOptionLines() const {
    // An item without an ability row counts as having no option lines.
    return uiItemInfo->tblItemAbility && uiItemInfo->tblItemAbility->dwRanAbilityMaxCount > 0;
}

bool ItemInfoEquip::CanMixUp() const {
    // The grid's next slot stands for the result of the mix. With no grid open, no next slot, or a
    // result of miracle grade, the mix is refused.
    const Ref<Inventory> grid = InterInventory::CurrentGrid();
    const Ref<ItemSlot> result = grid ? grid->NextSlot(itemData()->nItemID) : Ref<ItemSlot>();
    return tbl()->IsEnableGrade() && result && result->tbl->dwGradeMain < ITEMGRADE_MIRACLE;
}

void ItemInfoEquip::ShowUnlockCondition() {
    // Hidden before the condition is looked up, so a locked grade has no buttons even when no
    // condition row is found and no text can be shown.
    goButtons->SetActive(false);
    const auto condition = TableManager::instance().mTableCondition.Find(
        GameData::GetItemActiveConditionID(equipSlot, tbl()->dwGradeMain, tbl()->dwGradeSub));
    if (!condition)
        return;
    // Both numbers must be set for the text that names them; if either is 0, the general text is
    // shown.
    const auto [chapter, stage] = TableHelper::GetChapterStage(condition->dwCondition_Value);
    SetActive(textNeedCondition, true);
    SetText(textNeedCondition, chapter != 0 && stage != 0 ? Localize("IG_string_szText_177", chapter, stage)
                                                          : Localize("IG_string_szText_480"));
}

bool ItemInfoEquip::IsWearable() const {
    return tbl() && itemData() &&
           (tbl()->dwItemType == ITEMTYPE_EQUIP_ITEM || tbl()->dwItemType == ITEMTYPE_ABILITY_ITEM);
}

bool ItemInfoEquip::IsEquipped() const {
    return Items::IsEquip(Player(), itemData()->nItemID, 0);
}

void ItemInfoEquip::OnEquip() {
    // The order matters: IsWearable() makes sure that there is a record, which IsEquipped() then
    // reads.
    if (!IsWearable() || IsEquipped())
        return;
    // An accessory goes into the first place of the deck that holds 0. If none does, nothing is
    // sent and the message tells the player; the other kinds go straight to their slot.
    if (!IsAccessory(equipSlot))
        SendEquip(itemData()->nItemID);
    else if (!SendDeckChange(0, itemData()->nItemID))
        MessageBox::Set(Localize("IG_string_szText_237"));
}

// Taking off is sent as a change to id 0: in the item's slot for a costume, in its place in the
// deck for an accessory.
void ItemInfoEquip::OnUnequip() {
    if (!IsWearable())
        return;
    // The other kinds are only ever replaced.
    if (IsCostume(equipSlot))
        SendEquip(0);
    else if (IsAccessory(equipSlot))
        SendDeckChange(itemData()->nItemID, 0);
}

void ItemInfoEquip::SendEquip(int32_t nItemID) {
    InterWait::Show(true);
    UIInventoryEquip::Send_ItemEquip(nItemID, equipSlot, AfterEquipChange());
}

bool ItemInfoEquip::SendDeckChange(int32_t from, int32_t to) {
    const UIInventoryAccessory::Deck deck = UIInventoryAccessory::CurrentDeck(equipSlot);
    // With places 11, 0, 12, a change from 0 to 13 gives 11, 13, 12, and one from 12 to 0 gives
    // 11, 0, 0. If `from` is not in the deck, there is no place to set and no request goes out.
    if (!deck.places.TrySet(deck.places.IndexOf(from), to))
        return false;
    // The tab type and the badge key are worked out now, because the panel may show another item
    // by the time the answer comes.
    const auto response = [panel = uiItemInfo, tabType = tbl()->TabType(),
                           key = Format("UIInventoryAccessory.BadgeCheckEmptySlot.{0}", equipSlot)] {
        InterWait::Show(false);
        if (const Ref<UIInventoryAccessory> page = AccessoryPage())
            page->UpdateData(true, true);
        if (panel)
            panel->ResetData();
        // The badges are checked after the page and the panel have been refreshed, first those of
        // the tab, then the empty-slot badge of this one slot.
        InterInventory::BadgeAllCheck(tabType);
        BadgeManager::InstanceCheck(key);
    };
    InterWait::Show(true);
    UIInventoryAccessory::Send_EquipAcc(deck.nType, deck.preset, deck.places, response);
    return true;
}

Callback<> ItemInfoEquip::AfterEquipChange() const {
    // Captures the UIItemInfo and the tab type instead of this panel, so the answer can still
    // close the overlay and check the badges when the panel is gone.
    return [panel = uiItemInfo, tabType = tbl()->TabType()] {
        InterWait::Show(false);
        if (const Ref<InterInventory> window = UGUIManager::GetOpened<InterInventory>())
            window->UpdateInventory();
        if (panel)
            panel->ResetData();
        InterInventory::BadgeAllCheck(tabType);
    };
}

Ref<UIItemEnchnat> ItemInfoEquip::uiItemEnchnat() {
    if (!_uiItemEnchnat)
        _uiItemEnchnat = UGUIManager::GetUI<InterInventory>()->LoadUI<UIItemEnchnat>(UIItemEnchnat::kTemplate);
    return _uiItemEnchnat;
}

// The companions' details open their options through this too, so the window is shared with them.
Ref<UIItemOption> ItemInfoEquip::uiItemOption() {
    if (!_uiItemOption)
        _uiItemOption = UGUIManager::GetUI<InterInventory>()->LoadUI<UIItemOption>(UIItemOption::fileName);
    return _uiItemOption;
}

void ItemInfoEquip::OnOption() {
    if (!itemData() || !uiItemOption())
        return;
    uiItemOption()->OnOpen(itemData()->nItemID);
    // Drops a callback that another opener may have left, so closing the window here does not run
    // it.
    uiItemOption()->onClosing = {};
}

void ItemInfoEquip::OnEnchnat() {
    if (itemData() && uiItemEnchnat())
        uiItemEnchnat()->OnOpen(itemData()->nItemID);
}

Ref<UIItemGradeUpAccessory> ItemInfoEquip::uiItemGradeUpAccessory() {
    return LoadOnce(_uiItemGradeUpAccessory);
}

Ref<UIItemEnchnatAccessory> ItemInfoEquip::uiItemEnchnatAccessory() {
    return LoadOnce(_uiItemEnchnatAccessory);
}

Ref<UIItemUpgradeAccessoryInfo> ItemInfoEquip::uiItemUpgradeAccessoryInfo() {
    return LoadOnce(_uiItemUpgradeAccessoryInfo);
}

Ref<UIItemEnchnatSkin2> ItemInfoEquip::uiItemEnchnatSkin2() {
    return LoadOnce(_uiItemEnchnatSkin2);
}

void ItemInfoEquip::OnGradeUpAccessory() {
    if (!itemData() || !tbl())
        return;
    // Miracle grade is raised in a window of its own; lower grades use the panel loaded below the
    // inventory.
    if (tbl()->dwGradeMain == ITEMGRADE_MIRACLE)
        UGUIManager::GetUI<InterAccessoryGradeUp>()->OnOpen(itemData()->nItemID);
    else if (const Ref<UIItemGradeUpAccessory> panel = uiItemGradeUpAccessory())
        panel->OnOpen(itemData()->nItemID);
}

void ItemInfoEquip::OnEnchnatAccessory() {
    if (!itemData() || !tbl())
        return;
    if (const Ref<UIItemEnchnatAccessory> panel = uiItemEnchnatAccessory()) {
        panel->OnOpen(itemData()->nItemID);
        panel->ShowMiracleType(tbl()->dwGradeMain != ITEMGRADE_MIRACLE);
    }
}

void ItemInfoEquip::OnPotentiality() {
    if (!itemData())
        return;
    if (const Ref<UIItemEnchnatSkin2> window = uiItemEnchnatSkin2())
        window->OnOpen(itemData()->nItemID);
}

void ItemInfoEquip::OnHelpMiracle() {
    ShowHelpPopup("IG_string_szText_482");
}

Ref<UIItemCombine> ItemInfoEquip::uiItemCombine() {
    if (!_uiItemCombine)
        _uiItemCombine = UGUIManager::GetUI<InterInventory>()->LoadUI<UIItemCombine>(UIItemCombine::kTemplate);
    return _uiItemCombine;
}

Ref<UICombineAccessory> ItemInfoEquip::uiCombineAccessory() {
    if (!_uiCombineAccessory)
        _uiCombineAccessory =
            UGUIManager::GetUI<InterInventory>()->LoadUI<UICombineAccessory>(UICombineAccessory::kTemplate);
    return _uiCombineAccessory;
}

void ItemInfoEquip::OnMix() {
    if (!tbl())
        return;
    // Combining equipment starts from the owned record, so without one nothing opens. The
    // accessory screen takes no item and opens without a record.
    if (IsEquipment(equipSlot) && itemData() && uiItemCombine())
        uiItemCombine()->OnOpen(itemData()->nItemID);
    else if (IsAccessory(equipSlot) && uiCombineAccessory())
        uiCombineAccessory()->OnOpen();
    // The pets' details, whose combine opens the pets' combine screen, are the pet window's.
}

void ItemInfoEquip::OnMixAuto() {
    if (!tbl())
        return;
    // The row is captured because the panel may have moved on by then. The record is looked up
    // only in the answer, since the mix can use up or add to what the player owns.
    const auto response = [panel = uiItemInfo, row = tbl()] {
        InterWait::Show(false);
        if (const Ref<Inventory> grid = InterInventory::CurrentGrid())
            grid->UpdateData(/*scrollReposition=*/false);
        if (panel)
            panel->SetItemData(row, Items::Find(Player()->ItemData, static_cast<int32_t>(row->dwID)));
    };
    // Put up before the request goes out, so that the answer finds it there to take down.
    InterWait::Show(true);
    // A tap while the last one is unanswered leaves that one's overlay to close.
    UIItemCombine::Send_AllMixItem(equipSlot, response);
}
