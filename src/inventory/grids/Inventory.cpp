/*
 * Runs a tabbed item grid, where choosing a tab sets tabType and marks the grid dirty, and
 * OnLateUpdate rebuilds once for however many requests came before it. The selection is held as
 * selectKey and looked up among the shown slots whenever it is needed, so it outlasts a rebuild
 * that gives the slots other items. lastTabType tells a new tab from a repeated choice, and only a
 * new one drops the selection and redraws.
 */
#include "inventory/grids/Inventory.h"

#include "core/CoroutineAgent.h"
#include "engine/widgets/controls/ScrollView.h"
#include "engine/widgets/controls/Toggle.h"
#include "engine/widgets/layout/Grid.h"
#include "flow/state/GameData.h"
#include "inventory/details/UIItemInfo.h"
#include "inventory/grids/EquippedKey.h"
#include "inventory/pages/UIInventoryConjurant.h"
#include "inventory/pages/UIInventoryMercenary.h"
#include "protocol/Compare.h"
#include "protocol/EquipSlotTool.h"
#include "protocol/Extensions_Struct.h"
#include "protocol/state/player/UserData.h"
#include "tables/TableManager.h"
#include "tables/rows/items/ItemRows.h"
#include "ui/Controls.h"
#include "ui/layout/FilterComponent.h"

DEFINE_TYPE(Inventory);

using namespace Zelqor;
using Controls::SetActive;

namespace {

/// Ids up to this are currencies and materials, which have no grades to be ordered by.
constexpr int32_t kLastPlainItem = 10000;
// Used when the Grid reports no columns, so that SnapTo does not divide by zero.
constexpr int32_t kUsualColumns = 4;

} // namespace

std::string Inventory::ITEM::ToString() const {
    return Format("{0}: {1} {2} {3}", nItemID, equipItemType, gradeMain, gradeSub);
}

// Ids 10001 and 10002 are both above the bound and are ordered by the entries' own CompareTo; 500
// against 10001 is decided by id, which keeps the plain items together.
int32_t Inventory::CompareTo(const ITEM& x, const ITEM& y) {
    return x.nItemID > kLastPlainItem && y.nItemID > kLastPlainItem ? x.CompareTo(&y) : Compare(x.nItemID, y.nItemID);
}

bool Inventory::bFigure() const {
    return EquipSlotTool::IsFigure(EquipType());
}

bool Inventory::bGoldCard() const {
    return EquipSlotTool::IsGoldCard(EquipType());
}

bool Inventory::bConjurant() const {
    return EquipSlotTool::IsConjurant(EquipType());
}

void Inventory::OnCreate() {
    SetActive(baseItem, false);
}

void Inventory::OnDisable() {
    // No tab counts as drawn any more, so OnTab redraws even the same tab at its next choice.
    lastTabType = -1;
    DropSelection();
}

void Inventory::OnLateUpdate() {
    // The mark is cleared before updateData runs, so a request made during the rebuild is kept for
    // the next pass.
    if (nDirty != Dirty::No)
        updateData(std::exchange(nDirty, Dirty::No) == Dirty::AndScroll);
}

Inventory::Filter Inventory::FilterOf(const Ref<Toggle>& tab) {
    const Ref<FilterComponent> filter = tab->GetComponent<FilterComponent>();
    return filter ? Filter{filter->filter1, filter->filter2} : Filter{};
}

void Inventory::ChangeType(int32_t itemType, int32_t equipType) {
    if (const int32_t wanted = TabTypes::Make(itemType, equipType); std::exchange(tabType, wanted) != wanted)
        Clear();
    // All go off first, so that the wanted toggle turns from off to on even if it was on already.
    for (const Ref<Toggle>& tab : tabs)
        tab->SetIsOn(false);
    for (const Ref<Toggle>& tab : tabs)
        if (FilterOf(tab).equipType == equipType)
            tab->SetIsOn(true);
}

void Inventory::OnTabChosen() {
    const auto chosen = std::ranges::find_if(tabs, [](const Ref<Toggle>& tab) { return tab->IsOn(); });
    if (chosen == tabs.end())
        return;
    const Filter filter = FilterOf(*chosen);
    OnTab(filter.itemType, filter.equipType);
}

void Inventory::OnTab(int32_t itemType, int32_t equipType) {
    tabType = TabTypes::Make(itemType, equipType);
    // Compared with lastTabType, since ChangeType may have set tabType to the new tab already.
    if (std::exchange(lastTabType, tabType) == tabType)
        return;
    DropSelection();
    UpdateData(true);
    if (!onCheckTab)
        return;
    // A frame later the grid may be gone, so the Ref is tested before use. The types are those of
    // this call, even if another tab has been chosen since.
    CoroutineAgent::OnNextFrameRoutine([self = Ref(this), itemType, equipType] {
        if (self)
            self->onCheckTab(itemType, equipType);
    });
}

void Inventory::LogTab() const {
    std::string lines;
    for (const Ref<Toggle>& tab : tabs)
        if (const Ref<FilterComponent> filter = tab->GetComponent<FilterComponent>())
            lines += Format("{0} ({1},{2})\n", tab->Object()->ActiveSelf(), filter->filter1, filter->filter2);
    Log::Info("{0}", lines);
}

// selectKey is kept, so a later UpdateSelect can show the same item again if it is still listed.
void Inventory::Clear() {
    SetActive(baseItem, false);
    SetActive(textNoHave, false);
    if (uiItemInfo)
        uiItemInfo->Clear();
    UnselectAll();
}

void Inventory::UnselectAll() {
    for (const Ref<ItemSlot>& slot : items.Shown())
        slot->Select(false);
}

void Inventory::DropSelection() {
    if (const Ref<ItemSlot> slot = GetItemSlot(std::exchange(selectKey, {})))
        slot->Select(false);
}

void Inventory::UpdateCount() {
    for (const Ref<ItemSlot>& slot : items.Shown()) {
        // Slots that already have a record keep it; only one drawn without is looked up again, by
        // the id of its row.
        if (slot->tbl && !slot->itemData)
            if (const ItemSlot::Item gained = OwnedStack(*slot->tbl))
                slot->SetItemData(gained);
        onUpdateItemState(slot);
    }
}

ItemSlot::Item Inventory::OwnedStack(const _TABLE_ITEM& row) {
    return Extensions_Struct::Find(GameData::Inst()->UserData()->ItemData, static_cast<int32_t>(row.dwID));
}

void Inventory::UpdateEquip() {
    const auto equipped = Extensions_Struct::GetEquipItems(GameData::Inst()->UserData(), EquipType());
    for (const Ref<ItemSlot>& slot : items.Shown())
        slot->Equip(equipped.Contains(slot->Key()));
}

void Inventory::UpdateSelect(bool scrollReposition) {
    if (!uiItemInfo)
        return;
    // A key still listed is kept. DefaultKey may name a mercenary or conjurant that no shown slot
    // has, and the panel is then cleared below.
    if (IndexOf(selectKey) < 0 && !items.Shown().empty())
        selectKey = DefaultKey();
    const Ref<ItemSlot> slot = GetItemSlot(selectKey);
    if (!slot)
        return uiItemInfo->Clear();
    slot->Select(true);
    uiItemInfo->SetItemData(slot->tbl, slot->itemData);
    if (scrollReposition)
        SnapTo(IndexOf(selectKey));
}

// Needs at least one shown slot, as front() is read before the cases are told apart.
InvenKey Inventory::DefaultKey() const {
    const InvenKey first = items.Shown().front()->Key();
    if (ItemType() == Enum::ITEMTYPE_MERCENARY || ItemType() == Enum::ITEMTYPE_ELITE_MERCENARY)
        return UIInventoryMercenary::GetSelectMercenary(EquipType());
    if (ItemType() == Enum::ITEMTYPE_BATTLE_CONJURANT)
        return UIInventoryConjurant::GetSelectConjurant(EquipType());
    if (bGoldCard())
        return first;
    return FindEquippedKey(EquipType(), [this](InvenKey key) { return IndexOf(key) >= 0; }).value_or(first);
}

void Inventory::SnapTo(int32_t stopIndex, float /*marginRate*/) {
    const Ref<Grid> grid = scrollRect->Content()->GetComponent<Grid>();
    if (!grid)
        return scrollRect->SetVerticalNormalizedPosition(1);
    // Whole division turns a slot index into its row: with 4 columns, index 9 is in row 2.
    const int32_t columns = grid->Columns() > 0 ? grid->Columns() : kUsualColumns;
    GameUtils::SnapVertical(scrollRect, grid->CellSize().y, grid->Gap().y, stopIndex / columns);
}

void Inventory::SetSlot(int32_t nItemID, const Ref<ItemSlot>& itemSlot) {
    if (!itemSlot)
        return;
    SetActive(itemSlot, true);
    itemSlot->Object()->SetName(FormatValue(nItemID));
    BindClicks(*itemSlot);
    itemSlot->SetTable(TableManager::instance().mTableItem.Find(nItemID));
    itemSlot->UpdateUserData();
}

void Inventory::BindClicks(ItemSlot& slot) {
    slot.onClickSlot = Bind(this, &Inventory::OnClickItem);
    slot.onButton = Bind(this, &Inventory::OnClickLock);
}

void Inventory::OnClickItem(const Ref<ItemSlot>& itemSlot) {
    selectKey = itemSlot->Key();
    if (uiItemInfo)
        uiItemInfo->SetItemData(itemSlot->tbl, itemSlot->itemData);
    // A grid slot is unselected here with the rest, so the line below always selects it;
    // bToggleSelect can unselect it only when several may be selected.
    if (bSingleSelect)
        UnselectAll();
    itemSlot->Select(!bToggleSelect || !itemSlot->IsSelect());
    onClickItem(itemSlot);
}

int32_t Inventory::IndexOf(InvenKey itemKey) const {
    const auto slots = items.Shown();
    const auto found =
        std::ranges::find_if(slots, [=](const Ref<ItemSlot>& slot) { return slot && slot->Key() == itemKey; });
    return found != slots.end() ? static_cast<int32_t>(found - slots.begin()) : -1;
}

Ref<ItemSlot> Inventory::GetItemSlot(InvenKey itemKey) const {
    const int32_t index = IndexOf(itemKey);
    return index >= 0 ? items.Shown()[index] : Ref<ItemSlot>();
}

void Inventory::GetItemSlot(const Callback<Ref<ItemSlot>>& action) const {
    for (const Ref<ItemSlot>& slot : items.Shown())
        action(slot);
}

ItemSlot::Item Inventory::GetItemData(InvenKey itemKey) const {
    const Ref<ItemSlot> slot = GetItemSlot(itemKey);
    return slot ? slot->itemData : nullptr;
}

// Looks for the key (nItemID, 0), so a slot whose key has another second part is not found and the
// result is null.
Ref<ItemSlot> Inventory::NextSlot(int32_t nItemID, const ItemSlot::Condition& condition) const {
    const Ref<ItemSlot> slot = GetItemSlot(nItemID);
    return slot ? slot->Next(condition) : slot;
}

Ref<ItemSlot> Inventory::PreSlot(int32_t nItemID, const ItemSlot::Condition& condition) const {
    const Ref<ItemSlot> slot = GetItemSlot(nItemID);
    return slot ? slot->Pre(condition) : slot;
}
