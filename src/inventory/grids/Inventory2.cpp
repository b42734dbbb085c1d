/*
 * Keeps a selection of up to selectMax places over a scrolling, tabbed list: the tab supplies the
 * keys, the scroller draws them and sends back clicks, and selects holds the chosen keys in order,
 * with (0, 0) for an empty place. useCount says how often each key is used, so code that adds or
 * removes keys must adjust it or call RecountUses. useGrade comes from the first item selected and
 * is forgotten once selects is empty. Places can also be handled in groups of step, which are
 * counted, taken out when complete or dropped when empty.
 */
#include "inventory/grids/Inventory2.h"

#include "flow/state/inventory/InventoryData.h"
#include "inventory/InterInventory.h"
#include "inventory/grids/EquippedKey.h"
#include "inventory/pages/UIInventoryMercenary.h"
#include "protocol/EquipSlotTool.h"
#include "protocol/state/player/ItemData.h"
#include "tables/rows/items/ItemRows.h"

DEFINE_TYPE(Inventory2);

using namespace Zelqor::Enum;
using namespace Zelqor::EquipSlotTool;

namespace {

constexpr InvenKey kEmptyPlace{};

bool IsEmptyPlace(InvenKey key) {
    return key == kEmptyPlace;
}

// Negative counts become 0 and larger ones stop at 2147483647, so the cast cannot wrap.
int32_t Saturate(int64_t count) {
    return static_cast<int32_t>(std::clamp<int64_t>(count, 0, std::numeric_limits<int32_t>::max()));
}

/// Whether an automatic pick may take it.
bool IsMaterial(const Shared<ItemNode>& node, int32_t enchantLevel) {
    // A negative enchantLevel accepts every level.
    return node && node->tbl && node->itemData && (enchantLevel < 0 || node->itemData->nEnchant == enchantLevel) &&
           !node->IsLock();
}

/// For a tab that lists something.
InvenKey DefaultKey(const InventoryTab::TabData& tab) {
    const InvenKey first = tab.list[0];
    const int32_t kind = tab.EquipType();
    if (tab.itemType == ITEMTYPE_MERCENARY)
        return UIInventoryMercenary::GetSelectMercenary(tab.equipType);
    if (IsGoldCard(kind))
        return first;
    if (tab.lastSelect.first != 0 && (IsEquipment(kind) || IsAccessory(kind) || IsPet(kind)))
        return tab.lastSelect;
    const int32_t equipSlot = tab.tabType() == InventoryData::kPetTab ? EQUIPSLOT_PET : tab.equipType;
    return FindEquippedKey(equipSlot, [&](InvenKey key) { return tab.list.Contains(key); }).value_or(first);
}

} // namespace

void Inventory2::OnCreate() {
    inventoryTab->onChange = Bind(this, &Inventory2::OnChangeTab);
    scroller->onDrawData += Bind(this, &Inventory2::OnDrawSlot);
    scroller->onClickSlot = Bind(this, &Inventory2::OnClickSlot);
    scroller->onClickLock = Bind(this, &Inventory2::OnClickLock);
}

void Inventory2::OnDisable() {
    if (inventoryTab)
        inventoryTab->SetAllTogglesOff();
}

void Inventory2::OnChangeTab(int32_t /*index*/, TabData& tabData) {
    // Runs first, so that a change it makes to the list counts for both the default selection and
    // the scroller.
    onChangeTabCondition(tabData);
    SetDefaultSelect(tabData);
    scroller->items = tabData.list;
    if (Has(DefaultSelect) && !selects.empty())
        ScrollToSelection();
    else
        scroller->ReloadData();
    onChangeTabDone();
}

void Inventory2::ScrollToSelection() {
    // The rows have to be those of the new list before one of them can be jumped to.
    const Ref<ListView> view = scroller->GetScroller();
    view->ReloadData();
    // Index 13 with a Step of 5 is row 2; a key not in the list goes to row 0.
    view->JumpToRow(std::max(0, scroller->items.IndexOf(selects[0])) / scroller->Step());
    scroller->ReloadDataKeepPosition();
}

void Inventory2::ReloadTab(int32_t scrollType) {
    inventoryTab->UpdateInvenKey();
    onChangeTabCondition(inventoryTab->currentTabData());
    CheckDefaultSelect();
    scroller->items = inventoryTab->currentTabData().list;
    if (scrollType == kKeepPosition)
        scroller->ReloadDataKeepPosition();
    else if (scrollType == kToStart || scrollType == kToEnd)
        scroller->ReloadData(scrollType == kToEnd);
}

void Inventory2::SetItems(const SharedList<InvenKey>& items) {
    scroller->items = items;
    scroller->ReloadData();
}

void Inventory2::OnDrawSlot(const Ref<ItemSlot>& slot) const {
    const InvenKey key = slot->InvenKey();
    slot->Select(IsSelect(key));
    if (!slot->itemData)
        return;
    const int32_t used = GetUseCount(key);
    // Without these two modes the same item may fill several places, so the slot shows how many
    // are used.
    if (used != 0 && !Has(DefaultSelect) && !Has(ToggleSelect))
        slot->UpdateCount(used, 0, false);
    if (Has(DisableCount0) && slot->GetCount() <= used)
        slot->NotExist(true);
}

void Inventory2::OnClickSlot(const Ref<ItemSlot>& slot) {
    if (!onSelectCondition)
        return;
    // Copied before the callbacks run, since these may redraw the list and give the slot another
    // item.
    const InvenKey key = slot->InvenKey();
    const Shared<ItemNode> node = slot->itemNode;
    const bool single = selectMax == 1;
    // Taking a pick back does not ask onSelectCondition, and the places after it move up.
    if (!single && Has(ToggleSelect) && IsSelect(key)) {
        RemoveSelect(selects.IndexOf(key), false);
        onSelectClicked(node, false);
    } else if (onSelectCondition(slot, key)) {
        if (single)
            ClearSelect();
        AddSelect(key, !single);
        onSelectClicked(node, true);
        if (single)
            inventoryTab->currentTabData().lastSelect = key;
    }
    RefreshActiveCellViews();
}

void Inventory2::OnClickLock(const Ref<ItemSlot>& slot) {
    InterInventory::Send_Lock(slot->itemNode, Bind(this, &Inventory2::RefreshActiveCellViews));
}

// Returns the place taken, or -1 with nothing changed. With selectMax at 3 and the second of three
// places empty, bInsert fills place 1; without it the list counts as full.
int32_t Inventory2::AddSelect(InvenKey invenKey, bool bInsert) {
    int32_t place = bInsert ? selects.IndexOf(kEmptyPlace) : -1;
    if (place >= 0) {
        selects[place] = invenKey;
    } else if (selects.Count() < selectMax) {
        place = selects.Count();
        selects.Add(invenKey);
    } else {
        return -1;
    }

    if (Use* use = FindUse(invenKey))
        ++use->count;
    else
        useCount.push_back({invenKey, 1});
    // Later picks of other grades leave useGrade as it is.
    if (useGrade == ITEMGRADE_NONE)
        if (const Shared<ItemNode> node = InventoryData::FindItemNode(invenKey); node && node->tbl)
            useGrade = static_cast<eITEMGRADE>(node->tbl->dwGradeMain);
    return place;
}

bool Inventory2::RemoveSelect(int32_t index, bool zeroSet) {
    if (!selects.Has(index))
        return false;
    if (Use* use = FindUse(selects[index]))
        --use->count;
    // An empty place keeps the later indexes, and so the groups, where they are; it also keeps
    // selects from being empty, so useGrade stays.
    if (zeroSet)
        selects[index] = kEmptyPlace;
    else
        selects.RemoveAt(index);
    ForgetGradeIfEmpty();
    return true;
}

void Inventory2::ClearSelect() {
    useCount.clear();
    UseClear();
}

// Unlike ClearSelect, keeps the keys in useCount at 0, so UseItems still reports them.
void Inventory2::UseClear() {
    selects.Clear();
    RecountUses();
}

// Counts afresh from selects, but only for keys that useCount already has.
void Inventory2::RecountUses() {
    for (Use& use : useCount)
        use.count = static_cast<int32_t>(std::ranges::count(selects, use.key));
    ForgetGradeIfEmpty();
}

void Inventory2::ForgetGradeIfEmpty() {
    if (selects.empty())
        useGrade = ITEMGRADE_NONE;
}

int32_t Inventory2::SelectCount() const {
    return static_cast<int32_t>(std::ranges::count_if(selects, [](InvenKey key) { return key.first != 0; }));
}

Inventory2::Use* Inventory2::FindUse(InvenKey invenKey) {
    const auto found = std::ranges::find(useCount, invenKey, &Use::key);
    return found != useCount.end() ? &*found : nullptr;
}

int32_t Inventory2::GetUseCount(InvenKey invenKey) const {
    const auto found = std::ranges::find(useCount, invenKey, &Use::key);
    return found != useCount.end() ? found->count : 0;
}

void Inventory2::UseItems(const Callback<InvenKey, int32_t>& action) const {
    // A copy, since the action may change the selection.
    for (const Use& use : std::vector(useCount))
        action(use.key, use.count);
}

void Inventory2::SetDefaultSelect(const TabData& tabData) {
    if (!Has(DefaultSelect))
        return;
    ClearSelect();
    InvenKey key = kEmptyPlace;
    if (!tabData.list.empty()) {
        key = DefaultKey(tabData);
        AddSelect(key, false);
    }
    onSelectClicked(InventoryData::FindItemNode(key), true);
}

void Inventory2::CheckDefaultSelect() {
    const Shared<ItemNode> node = InventoryData::FindItemNode(selects.At(0));
    if (!node || !node->itemData || node->itemData->nCount == 0)
        SetDefaultSelect(inventoryTab->currentTabData());
}

// Places short of a full group are left out: 7 places in steps of 3 make 2 groups.
int32_t Inventory2::GroupCount(int32_t step) const {
    return step > 0 ? selects.Count() / step : 0;
}

// Unchecked view into selects: index must be below GroupCount(step), and the span must not be used
// after places are added or removed.
std::span<InvenKey> Inventory2::Group(int32_t index, int32_t step) const {
    return {selects.begin() + static_cast<ptrdiff_t>(index) * step, static_cast<size_t>(step)};
}

void Inventory2::RemoveGroup(int32_t index, int32_t step) {
    // Backwards, so that a removal does not shift the places still to go: group 1 in steps of 3
    // removes 5, 4 and 3.
    for (int32_t i = step - 1; i >= 0; --i)
        selects.RemoveAt(index * step + i);
}

void Inventory2::RemoveEmptyStep(int32_t step) {
    const int32_t grouped = GroupCount(step) * step;
    // The places after the last full group go only if all of them are empty; with none there, the
    // resize changes nothing.
    if (std::all_of(selects.begin() + grouped, selects.end(), IsEmptyPlace))
        selects.Resize(grouped);
    for (int32_t i = GroupCount(step) - 1; i >= 0; --i)
        if (std::ranges::all_of(Group(i, step), IsEmptyPlace))
            RemoveGroup(i, step);
    ForgetGradeIfEmpty();
}

int32_t Inventory2::UseCount4(int32_t step) const {
    int32_t complete = 0;
    for (int32_t i = 0; i < GroupCount(step); ++i)
        complete += std::ranges::none_of(Group(i, step), IsEmptyPlace);
    return complete;
}

// Groups come out last first, each in its own order: 1, 2, 3, 4 in steps of 2 gives 3, 4, 1, 2.
// Incomplete groups stay.
SharedList<InvenKey> Inventory2::PopSelects(int32_t step) {
    auto taken = SharedList<InvenKey>::Make();
    for (int32_t i = GroupCount(step) - 1; i >= 0; --i) {
        if (std::ranges::any_of(Group(i, step), IsEmptyPlace))
            continue;
        for (const InvenKey& key : Group(i, step))
            taken.Add(key);
        RemoveGroup(i, step);
    }
    // RemoveGroup does not touch useCount.
    RecountUses();
    return taken;
}

void Inventory2::UseAddGrade(int32_t itemGrade, int32_t enchantLevel, const Delegate<bool(InvenKey)>& onAddCondition) {
    // AddSelect appends here and does not fill empty places, so they are removed to make room.
    selects.RemoveIf(IsEmptyPlace);
    scroller->GetItem([&](InvenKey key) {
        const int32_t room = selectMax - selects.Count();
        const Shared<ItemNode> node = InventoryData::FindItemNode(key);
        if (room <= 0 || !IsMaterial(node, enchantLevel) || node->tbl->dwGradeMain != itemGrade)
            return;
        // With 5 owned and 2 in use, 3 are available; if room is 2, the loop adds 2.
        const int32_t available = Saturate(node->itemData->nCount) - GetUseCount(key);
        if (available <= 0 || (onAddCondition && !onAddCondition(key)))
            return;
        for (int32_t i = 0; i < std::min(room, available); ++i)
            AddSelect(key, false);
    });
}

Inventory2::GradeCounts Inventory2::GetGradeCount(int32_t enchantLevel) const {
    GradeCounts counts{};
    scroller->GetItemNode([&](const Shared<ItemNode>& node) {
        if (!IsMaterial(node, enchantLevel) || !InRange(node->tbl->dwGradeMain, counts.size()))
            return;
        int32_t& count = counts[node->tbl->dwGradeMain];
        // Added in 64 bits, since two stacks at the limit would overflow 32.
        count = Saturate(int64_t{count} + Saturate(node->itemData->nCount));
    });
    return counts;
}

// Gives the lowest grade that has enough: counts of 0, 4 and 12 with 10 requested give 2. The
// result is 0 when no grade has enough.
int32_t Inventory2::GetGradeType(int32_t enchantLevel, int32_t requestCount) const {
    const GradeCounts counts = GetGradeCount(enchantLevel);
    const auto found = std::ranges::find_if(counts, [=](int32_t count) { return count >= requestCount; });
    return found != counts.end() ? static_cast<int32_t>(found - counts.begin()) : 0;
}
