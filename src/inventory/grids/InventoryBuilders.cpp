// What each kind of tab of an Inventory lists.

#include "engine/base/StableSort.h"
#include "flow/state/GameData.h"
#include "flow/state/inventory/InventoryData.h"
#include "inventory/grids/Inventory.h"
#include "protocol/EquipSlotTool.h"
#include "protocol/state/player/EquipmentSets.h"
#include "protocol/state/player/ItemData.h"
#include "protocol/state/player/UserData.h"
#include "tables/TableHelper.h"
#include "tables/TableManager.h"
#include "tables/rows/items/ItemRows.h"
#include "ui/Controls.h"

using namespace Zelqor;
using namespace Zelqor::Enum;

namespace {

constexpr int32_t kSuppliesTab = 0;
/// The ids between these belong to the other pages.
constexpr int32_t kFirstWornItem = 10000;
// Both ends count as worn, since SetInventorySupplies() skips 10000 and 500000 themselves but may
// list 9999 and 500001.
constexpr int32_t kLastWornItem = 500000;
/// These have windows of their own.
constexpr int32_t kNoSupplies[] = {ITEMTYPE_SKILLBOOK, ITEMTYPE_RUNE_STONE, ITEMTYPE_MERCENARY,
                                   ITEMTYPE_ELITE_MERCENARY};

// Needs the player's record to be loaded, because the result of UserData() is dereferenced as it
// comes.
const Struct::_USER_DATA& Player() {
    return *GameData::Inst()->UserData();
}

/// By rising id.
std::vector<ItemSlot::Row> RowsOf(int32_t itemType, int32_t equipType) {
    std::vector<ItemSlot::Row> rows;
    for (const ItemSlot::Row& row : TableManager::instance().mTableItem.Values())
        if (row->dwItemType == itemType && row->dwEquipItemType == equipType)
            rows.push_back(row);
    // BuildCatalogue() doesn't sort a costume tab again, so this order is the one its player sees.
    StableSort(rows, [](const ItemSlot::Row& x, const ItemSlot::Row& y) { return x->dwID < y->dwID; });
    return rows;
}

// Collects the slot ids from every deck, not just the one in use, and a card that sits in two
// decks counts once. The member pointer names the list to read, which lets figures and gold cards
// share the code.
template <class Deck>
std::set<int32_t> EquippedSlots(const SharedList<Shared<Deck>>& decks, SharedList<int32_t> Deck::* slots) {
    std::set<int32_t> equipped;
    for (const Shared<Deck>& deck : decks)
        if (deck)
            equipped.insert(((*deck).*slots).begin(), ((*deck).*slots).end());
    return equipped;
}

} // namespace

// Empties the grid, lets one builder fill it for the current tab, and calls UpdateSelect() last,
// when the slots of the new list are in place. UpdateEquip() runs only for conjurants and for tabs
// listed from the item table.
void Inventory::updateData(bool scrollReposition) {
    Clear();
    if (tabType == kSuppliesTab) {
        SetInventorySupplies();
    } else if (bFigure()) {
        SetInventoryFigure();
    } else if (bGoldCard()) {
        SetInventoryGoldCard();
    } else {
        bConjurant() ? SetInventoryConjurant() : SetInventoryTable();
        UpdateEquip();
    }
    UpdateSelect(scrollReposition);
}

void Inventory::SetInventorySupplies() {
    std::vector<Entry> entries;
    for (const ItemSlot::Item& item : Player().ItemData) {
        // A stack that has run down to 0 may still be in the record, so it is skipped like a null
        // entry.
        if (!item || item->nCount == 0 || (item->nItemID >= kFirstWornItem && item->nItemID <= kLastWornItem))
            continue;
        const ItemSlot::Row row = TableHelper::GetTable(item);
        if (row && std::ranges::count(kNoSupplies, row->dwItemType) == 0)
            entries.push_back({row, item});
    }
    // The fill calls BindClicks() on each slot, including those kept from the last rebuild, so the
    // handlers can only be cleared after it.
    ShowEntries(entries);
    // Supplies can't be locked.
    for (const Ref<ItemSlot>& slot : items.Shown())
        slot->onButton.Clear();
    Controls::SetActive(textNoHave, entries.empty());
}

void Inventory::SetInventoryFigure() {
    SetInventoryCards(Player().FigureData, EquippedSlots(Player().FigureTab, &Struct::_FIGURE_TAB::nEquipFigure));
}

void Inventory::SetInventoryGoldCard() {
    SetInventoryCards(Player().GoldCardData,
                      EquippedSlots(Player().GoldCardTab, &Struct::_GOLDCARD_TAB::nEquipGoldCard));
}

void Inventory::SetInventoryCards(const SharedList<ItemSlot::Item>& cards, const std::set<int32_t>& equipped) {
    const auto isListed = [&](const ItemSlot::Item& card, const ItemSlot::Row& row) {
        // A grade bound of 0 is no bound: MinGrade 3 with MaxGrade 0 lists grade 3 and up.
        // Equipped cards are matched by slot id rather than item id, so a second copy of an
        // equipped card stays listed. The owner's condition comes last and is asked only about
        // cards that passed the rest.
        return (ItemType() != ITEMTYPE_EQUIP_ITEM || row->dwEquipItemType == EquipType()) &&
               (MinGrade == 0 || row->dwGradeMain >= MinGrade) && (MaxGrade == 0 || row->dwGradeMain <= MaxGrade) &&
               !(HideEquipItem && equipped.contains(card->nSlotID)) && (!onShowCondition || onShowCondition(card, row));
    };
    std::vector<Entry> entries;
    for (const ItemSlot::Item& card : cards) {
        if (!card || card->nSlotID == 0 || card->nCount <= 0)
            continue;
        if (const ItemSlot::Row row = TableHelper::GetTable(card); row && isListed(card, row))
            entries.push_back({row, card});
    }
    ShowEntries(entries);
    AnnounceSlots();
    Controls::SetActive(textNoHave, entries.empty());
}

// Starts from the table, so conjurants the player lacks are listed too, by rising id. Unlike
// BuildCatalogue(), it lets every star grade through.
void Inventory::SetInventoryConjurant() {
    std::vector<Entry> entries;
    for (const ItemSlot::Row& row : RowsOf(ItemType(), EquipType()))
        entries.push_back({row, OwnedStack(*row)});
    ShowEntries(entries);
}

void Inventory::SetInventoryTable() {
    std::vector<Entry> entries;
    // A grade that is still locked stays out of sight, unless the player has come by an item that high.
    int32_t ceiling = GameData::GetItemActiveGrade(EquipType()).first;
    for (const ITEM& listed : Catalogue()) {
        const ItemSlot::Row row = TableManager::instance().mTableItem.Find(listed.nItemID);
        if (!row)
            continue;
        // Rows without a stack go in as well. Whether they stay depends on the ceiling, which is
        // final only after the whole catalogue has been read, hence the separate pass that erases.
        entries.push_back({row, OwnedStack(*row)});
        if (entries.back().item && listed.gradeMain > ITEMGRADE_RED)
            ceiling = std::max(ceiling, listed.gradeMain);
    }
    // With an active grade of 5 and an owned item of grade 7 that lifted the ceiling, rows of
    // grade 6 and 7 stay even when not owned, while grade 8 goes unless its row says
    // IsEnableGrade().
    std::erase_if(entries, [=](const Entry& e) { return e.row->dwGradeMain > ceiling && !e.row->IsEnableGrade(); });
    ShowEntries(entries);
    // The neighbours are linked before the announcement, so its listeners can already follow `pre`
    // and `next`.
    LinkSlots();
    AnnounceSlots();
}

// Builds the list for a tab type when it isn't there yet and reuses it afterwards. It may
// therefore hold only what comes from the tables; owned stacks are looked up again at every
// rebuild. The assignment belongs to the last branch alone, so a list that was found is returned
// untouched.
const std::vector<Inventory::ITEM>& Inventory::Catalogue() const {
    const auto found = tables.find(tabType);
    return found != tables.end() ? found->second : tables[tabType] = BuildCatalogue();
}

std::vector<Inventory::ITEM> Inventory::BuildCatalogue() const {
    std::vector<ITEM> catalogue;
    const auto add = [&](Filter filter, int32_t rank) {
        for (const ItemSlot::Row& row : RowsOf(filter.itemType, filter.equipType))
            if (row->dwStarGrade == 0)
                catalogue.push_back({{rank, row->dwGradeMain, row->dwGradeSub}, static_cast<int32_t>(row->dwID)});
    };
    // A tab of one slot gives all its rows the same rank. A merged tab gathers the rows of the
    // other tabs, and skips those whose filter lacks an item type or a slot.
    if (ItemType() != TabTypes::kMergedItemType) {
        add({ItemType(), EquipType()}, EquipType());
    } else {
        // Within a grade, accessories follow the order of their tabs.
        for (int32_t i = 0; i < std::ssize(tabs); ++i)
            if (const Filter filter = FilterOf(tabs[i]); filter.itemType != 0 && filter.equipType != 0)
                add(filter, tabType == InventoryData::kAccessoryTab ? i : 0);
    }
    // The sort is stable, so items that CompareTo() holds equal stay in the order they were added,
    // by id within each filter.
    if (!EquipSlotTool::IsCostume(EquipType()))
        StableSort(catalogue, [](const ITEM& x, const ITEM& y) { return CompareTo(x, y) < 0; });
    return catalogue;
}

void Inventory::ShowEntries(const std::vector<Entry>& entries) {
    items.Fill(baseItem, entries, [this](ItemSlot& slot, const Entry& entry) {
        const int32_t slotID = entry.item ? entry.item->nSlotID : 0;
        // An owned item in slot 12 with row 3456 is named "12 3456"; one without a slot id is just
        // "3456".
        slot.Object()->SetName(slotID != 0 ? Format("{0} {1}", slotID, entry.row->dwID) : FormatValue(entry.row->dwID));
        // A slot that was kept from the last rebuild starts out as a fresh copy of the template would.
        slot.pre = slot.next = {};
        slot.itemNode = baseItem->itemNode;
        slot.index = baseItem->index;
        slot.filter = baseItem->filter;
        Controls::SetActive(slot.confirmed, Controls::IsActive(baseItem->confirmed));
        BindClicks(slot);
        // The row goes in before the item, because a slot may read its row while taking the item,
        // as MercenarySlot does.
        slot.SetTable(entry.row);
        Controls::SetActive(slot.goIsSomething, false);
        slot.SetItemData(entry.item);
    });
}

// Relies on ShowEntries() having emptied both links: the first slot keeps no `pre` and the last no
// `next`. With fewer than two slots nothing is linked.
void Inventory::LinkSlots() {
    const auto slots = items.Shown();
    for (size_t i = 1; i < slots.size(); ++i) {
        slots[i]->pre = slots[i - 1];
        slots[i - 1]->next = slots[i];
    }
}

void Inventory::AnnounceSlots() {
    GetItemSlot(onUpdateItemState);
    onUpdateItem();
}
