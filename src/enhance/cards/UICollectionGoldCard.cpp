/*
 * Runs the gold-card collection book, where cards are used up to fill the slots of collections. A
 * tab filters the collections into listFilter, and the scroller draws its cells from that. A click
 * on a slot works out the collection's progress and opens the picker with the fitting cards; the
 * chosen card comes back through onSelectDone and is sent, and the reply is stored before the
 * cells are redrawn. Progress is kept on the shared table rows, so Active() and the candidates are
 * only as fresh as the last UpdateData.
 */
#include "enhance/cards/UICollectionGoldCard.h"

#include "core/GameUtils.h"
#include "engine/base/StableSort.h"
#include "engine/input/Input.h"
#include "engine/widgets/controls/ScrollView.h"
#include "engine/widgets/controls/Toggle.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"
#include "enhance/cards/ItemFigureInfo.h"
#include "flow/state/GameData.h"
#include "flow/state/inventory/InventoryData.h"
#include "growth/stats/InterTakeAbility.h"
#include "inventory/pages/UIInventoryGoldCard.h"
#include "inventory/slots/ItemSlot.h"
#include "net/PacketManager.h"
#include "protocol/Extensions_Struct.h"
#include "protocol/packets/player/GoldCardPackets.h"
#include "protocol/state/player/EquipmentSets.h"
#include "protocol/state/player/ItemData.h"
#include "protocol/state/player/UserData.h"
#include "tables/Localize.h"
#include "tables/TableHelper.h"
#include "tables/TableManager.h"
#include "tables/rows/Entries.h"
#include "tables/rows/items/ItemRows.h"
#include "tables/rows/items/LootRows.h"
#include "ui/Controls.h"
#include "ui/StoreReply.h"
#include "ui/lists/StepScroller.h"
#include "ui/popups/InterAttention.h"
#include "ui/popups/MessageBox.h"

DEFINE_TYPE(CollectionCellView);
DEFINE_TYPE(UISelectItem);
DEFINE_TYPE(UICollectionGoldCard);

using namespace Zelqor;
using namespace Zelqor::Packet;
using Network::Packets;
namespace Items = Zelqor::Extensions_Struct;

namespace {

// The length of the material list in a registration request. A slot index that does not fit into
// it sends nothing.
constexpr int32_t kSlots = 5;
/// Cards from this grade on are shown and asked about before they are registered.
constexpr int32_t kAskedGrade = 6;
constexpr std::array<std::string_view, 3> kCostBonusTexts{"UI_GC_Collection_12", "UI_GC_Collection_13",
                                                          "UI_GC_Collection_14"};

Struct::_USER_DATA& Player() {
    return *GameData::Inst()->UserData();
}

// Null until something has been registered in the collection, as the record is added by the first
// reply. Callers must allow for that.
Shared<Struct::_COLLECTION_DATA> FindCollection(uint32_t id) {
    return Player().GoldCardCollection.Find([id](const Shared<Struct::_COLLECTION_DATA>& record) {
        return record && static_cast<uint32_t>(record->nCollectionID) == id;
    });
}

bool IsFavorite(uint32_t id) {
    return Player().FavoriteCollectionList.Contains(id);
}

Shared<_TABLE_ITEM_COLLECTION> FindRow(uint32_t id) {
    return TableManager::instance().mTableItemCollection.Find(id);
}

void TintCost(const Ref<ItemSlot>& slot, Color color) {
    if (slot->cost)
        slot->cost->SetColor(color);
}

} // namespace

// A collection

void CollectionCellView::Clear() {
    textName->SetText("");
    textCount->SetText("");
    for (const Ref<Text>& text : abilitys)
        text->SetText("");
    goDone->SetActive(false);
    for (const Ref<ItemSlot>& slot : slots)
        slot->Clear();
}

// Draws what the table alone decides and leaves the slots marked as missing; SetData has to follow
// to show the player's progress. While bNotify is false, a change of the star is not taken for a
// click by the player.
void CollectionCellView::SetTable(int32_t row, uint32_t id) {
    bNotify = false;
    Clear();
    index = row;
    tableID = id;
    // A cell is reused for other collections, so the previous one's record must not stay behind:
    // UpdateTableData would take it for this row's.
    collectionData = nullptr;
    tbl = FindRow(id);
    if (tbl) {
        textName->SetText(tbl->CollComment());
        for (size_t i = 0; i < slots.size(); ++i) {
            const _TABLE_ITEM_COLLECTION::CollectionInfo info = tbl->Coll.At(static_cast<int32_t>(i));
            // An item id of 0 marks an unused slot, which is hidden and not filled in.
            slots[i]->Object()->SetActive(info.dwItemID != 0);
            if (info.dwItemID == 0)
                continue;
            slots[i]->SetTableCount(info.dwItemID, 1);
            slots[i]->UpdateCost(info.dwCost);
            Controls::SetText(slots[i]->textEnchnat,
                              info.dwUpgrade >= 1 ? Localize("IG_string_szText_17", info.dwUpgrade) : "");
            slots[i]->NotExist(true);
            TintCost(slots[i], colorEmpty);
        }
        // Both loops below share this counter, so the cost bonuses follow the abilities without a
        // gap. With four labels, three abilities and two bonuses, the first bonus takes the fourth
        // label and the second is not shown.
        size_t line = 0;
        for (const AbilityInfo& ability : tbl->Ability)
            if (ability.dwID != 0 && line < abilitys.size())
                abilitys[line++]->SetText(TableHelper::AbilityNameValue(ability.dwID, int64_t{ability.dwValue}));
        const std::array<int32_t, 3> bonuses{tbl->dwAddCost_1, tbl->dwAddCost_2, tbl->dwAddCost_3};
        for (size_t i = 0; i < bonuses.size(); ++i)
            if (bonuses[i] != 0 && line < abilitys.size())
                abilitys[line++]->SetText(Localize(kCostBonusTexts[i], bonuses[i]));
    }
    bNotify = true;
}

// Relies on SetTable having chosen the row. Without a row nothing is counted, and the cell reads
// as not complete.
void CollectionCellView::SetData(const Shared<Struct::_COLLECTION_DATA>& record, bool bFavorite) {
    collectionData = record;
    bNotify = false;
    int32_t shown = 0;
    int32_t registered = 0;
    if (tbl) {
        tbl->UpdateData(record, true);
        for (size_t i = 0; i < slots.size(); ++i) {
            const auto column = static_cast<int32_t>(i);
            if (!tbl->Coll.Has(column) || tbl->Coll[column].dwItemID == 0)
                continue;
            const _TABLE_ITEM_COLLECTION::CollectionInfo& info = tbl->Coll[column];
            ++shown;
            registered += info.regist;
            slots[i]->Select(info.regist);
            // A slot is drawn as present when its card is registered or when the player owns one
            // that would fit; the selection mark is for registered slots alone.
            const bool present = info.regist || info.isCandidate();
            slots[i]->NotExist(!present);
            TintCost(slots[i], present ? colorExist : colorEmpty);
        }
    }
    toggleFavorite->SetIsOnSilently(bFavorite);
    // With three used slots, two registered ones show "2 / 3" and the third makes the collection
    // complete. The test for `shown` keeps a row without used slots from passing as complete with
    // 0 of 0.
    const bool complete = shown > 0 && registered >= shown;
    // A complete collection loses its star, unless it is still a favorite: then the star stays so
    // that it can be taken off.
    toggleFavorite->Object()->SetActive(!complete || bFavorite);
    textCount->Object()->SetActive(!complete);
    textCount->SetText(complete ? "" : Format("{0} / {1}", registered, shown));
    goDone->SetActive(complete);
    bNotify = true;
}

// The record is looked up again only if the cell has none, which is the case when the first
// registration created it after the cell was drawn.
void CollectionCellView::UpdateTableData() {
    if (!tbl)
        return;
    if (!collectionData)
        collectionData = FindCollection(tbl->dwID);
    tbl->UpdateData(collectionData, true);
}

void CollectionCellView::OnToggleFavorite(bool bToggle) {
    if (bNotify)
        onUpdateFavorite(index, tableID, bToggle);
}

void CollectionCellView::OnLog() {
    // Left Shift forgets, in this client only, what was registered and claimed, to see the row as a new player would;
    // left Alt only draws the row again.
    const bool clear = Input::IsKeyHeld(Key::LeftShift);
    // The cell shares this record with the player's data, so the zeros show wherever the
    // collection is looked up, not just in this cell.
    if (clear && collectionData) {
        collectionData->nCollectionReward = 0;
        for (int32_t i = 0; i < collectionData->nCollectionSlot.Count(); ++i)
            collectionData->nCollectionSlot[i] = 0;
    }
    if (clear || Input::IsKeyHeld(Key::LeftAlt))
        SetData(collectionData, IsFavorite(tableID));
    Log::Info("");
}

// The card picker

void UISelectItem::OnCreate() {
    baseItemSlot->Object()->SetActive(false);
    // Stepping through the cards in the details moves the mark in the grid along with them.
    itemFigureInfo->onUpdateItemData = [self = Ref(this)](const Item& record, auto&&, auto&&) {
        if (self && record)
            self->UpdateSelect({record->nItemID, record->nSlotID});
    };
    goSelectInfo->SetActive(false);
}

// With an empty list the picker does not open, and keeps what it had.
void UISelectItem::OnOpen(const SharedList<Item>& list) {
    if (list.Count() == 0)
        return;
    Object()->SetActive(true);
    Object()->SetAsLastSibling();
    // A mark from an earlier opening is for another slot.
    lastSelect = {};
    itemFigureInfo->SetList(list);
    scrollRect->SetVerticalNormalizedPosition(1);
    for (const auto& [key, cell] : candidates)
        if (cell)
            cell->Object()->Destroy();
    candidates.clear();
    for (const Item& record : list) {
        if (!record)
            continue;
        // A card without an inventory node gets no cell. It is then missing from `candidates` too,
        // and OnSelectItem refuses it even if the details show it.
        const Shared<ItemNode> node = InventoryData::FindItemNode(record->InvenKey());
        if (!node)
            continue;
        const Ref<ItemSlot> cell = Instantiate(baseItemSlot, baseItemSlot->Object()->Parent());
        cell->Object()->SetActive(true);
        cell->Object()->SetName(Format("{0} {1}", record->nItemID, record->nSlotID));
        cell->SetItemNode(node);
        cell->Select(false);
        cell->onButton = [](const Ref<ItemSlot>& slot) {
            UIInventoryGoldCard::OnClickLock(slot);
            InventoryData::AddDirty(InventoryType::GoldCard);
        };
        cell->onClickSlot = Bind(this, &UISelectItem::OnClickCell);
        candidates[{record->nItemID, record->nSlotID}] = cell;
    }
    textNoContent->Object()->SetActive(candidates.empty());
}

void UISelectItem::OnClickCell(const Ref<ItemSlot>& cell) {
    if (!cell || !cell->itemData)
        return;
    UpdateSelect({cell->itemData->nItemID, cell->itemData->nSlotID});
    if (showSelectInfo) {
        goSelectInfo->SetActive(true);
        itemFigureInfo->SetSelect(cell->itemData->nSlotID);
    }
}

// Keeps a single mark: the old one is taken off before the new one is set, so choosing the same
// card twice leaves it marked. An item id of 0 means no choice, and a key without a cell is
// remembered but marks nothing.
void UISelectItem::UpdateSelect(std::pair<int32_t, int32_t> newSelect) {
    const auto mark = [this](std::pair<int32_t, int32_t> key, bool on) {
        if (key.first == 0)
            return;
        if (const auto found = candidates.find(key); found != candidates.end() && found->second)
            found->second->Select(on);
    };
    mark(lastSelect, false);
    lastSelect = newSelect;
    mark(lastSelect, true);
}

void UISelectItem::OnSelectItem() {
    std::pair<int32_t, int32_t> key = lastSelect;
    // With the details in use, the card they show is the choice, whatever is marked in the grid.
    if (showSelectInfo) {
        const Item shown = itemFigureInfo->itemData();
        key = shown ? std::pair{shown->nItemID, shown->nSlotID} : std::pair{0, 0};
    }
    // Only a card that the picker offers is chosen.
    if (key.first == 0 || !candidates.contains(key))
        return;
    const Shared<ItemNode> node = InventoryData::FindItemNode(key);
    if (!node || !node->itemData)
        return;
    const Item record = node->itemData;
    // A card of grade 5 is handed over at once and one of grade 6 asks first. A node without a
    // table row has no grade to compare and is not asked about.
    if (!node->tbl || node->tbl->dwGradeMain < kAskedGrade) {
        Finish(record);
        return;
    }
    // The question carries the record itself, so the answer applies to the card that was asked
    // about even if the mark has moved since.
    MessageBox::Confirm(
        Localize("UI_GC_Collection_9"),
        [self = Ref(this), record] {
            if (self)
                self->Finish(record);
        },
        Localize("UI_message_1"));
}

void UISelectItem::Finish(const Item& record) {
    onSelectDone(record);
    goSelectInfo->SetActive(false);
    Object()->SetActive(false);
}

// Closes one layer at a time: the details first if they are open, and the picker on the next call.
void UISelectItem::OnClose() {
    if (goSelectInfo->ActiveSelf())
        goSelectInfo->SetActive(false);
    else
        Object()->SetActive(false);
}

// The cells are destroyed however the picker was hidden, and OnOpen builds them anew for its list.
void UISelectItem::OnDisable() {
    scrollRect->SetVerticalNormalizedPosition(1);
    for (const auto& [key, cell] : candidates)
        if (cell)
            cell->Object()->Destroy();
    candidates.clear();
}

// The book

void UICollectionGoldCard::OnCreate() {
    stepScroller->onCount = [self = Ref(this)] { return self ? static_cast<int32_t>(self->listFilter.size()) : 0; };
    stepScroller->onDrawInit = Bind(this, &UICollectionGoldCard::DrawInit);
    stepScroller->onDrawRow = Bind(this, &UICollectionGoldCard::DrawRow);
    uiSelectItem->Object()->SetActive(false);
}

// After OnDisable no tab is on, so the book opens on the first one. SetIsOn is used rather than
// the silent form because the tab's event has to run for the list to be filled.
void UICollectionGoldCard::OnEnable() {
    if (!tabs.empty() && std::ranges::none_of(tabs, [](const Ref<Toggle>& tab) { return tab->IsOn(); }))
        tabs.front()->SetIsOn(true);
}

void UICollectionGoldCard::OnDisable() {
    for (const Ref<Toggle>& tab : tabs)
        tab->SetIsOnSilently(false);
    GameUtils::SetActive(uiSelectItem, false);
}

// Lets one id out of the delay list per whole second, the oldest first: with 7 and 9 waiting, 7
// goes at the next second and 9 at the one after. Unscaled time keeps this going at the same pace
// when the game's time is slowed.
void UICollectionGoldCard::OnUpdate() {
    const auto second = static_cast<int32_t>(Time::Unscaled());
    if (second <= timeFavorite)
        return;
    timeFavorite = second;
    if (!listDelay.empty())
        listDelay.erase(listDelay.begin());
}

// The handlers hold the cell and not its row. They read the collection from the cell when they
// run, and so stay right after DrawRow has given the cell to another one.
void UICollectionGoldCard::DrawInit(const Ref<StepCellView>& cell, int32_t /*row*/) {
    const Ref<CollectionCellView> collection = cell->GetComponent<CollectionCellView>();
    if (!collection)
        return;
    collection->onUpdateFavorite = [self = Ref(this), collection](int32_t, uint32_t tableID, bool on) {
        if (self)
            self->OnUpdateFavorite(collection, tableID, on);
    };
    for (size_t i = 0; i < collection->slots.size(); ++i)
        collection->slots[i]->onClickSlot = [self = Ref(this), collection, i](const Ref<ItemSlot>&) {
            if (self)
                self->OnClickSlotIndex(collection, static_cast<int32_t>(i));
        };
}

void UICollectionGoldCard::DrawRow(const Ref<StepCellView>& cell, int32_t row) {
    const Ref<CollectionCellView> collection = cell->GetComponent<CollectionCellView>();
    // The row is checked against the present filter, which may be shorter than the one the
    // scroller last counted.
    if (!collection || !InRange(row, listFilter.size()))
        return;
    const uint32_t tableID = listFilter[static_cast<size_t>(row)];
    collection->SetTable(row, tableID);
    collection->SetData(FindCollection(tableID), IsFavorite(tableID));
}

void UICollectionGoldCard::RedrawCell(const Ref<CollectionCellView>& cell) {
    if (cell)
        cell->SetData(FindCollection(cell->TableID()), IsFavorite(cell->TableID()));
}

// Index 0 takes all collections, 1 the unfinished, 2 the complete and any other the favorites. The
// sort is stable, so rows of equal sortValue keep the table's order.
std::vector<uint32_t> UICollectionGoldCard::Filter(int32_t index) {
    std::vector<Shared<_TABLE_ITEM_COLLECTION>> rows;
    for (const Shared<_TABLE_ITEM_COLLECTION>& row : TableManager::instance().mTableItemCollection.Values()) {
        if (!row)
            continue;
        // The complete tab shows the rows as another tab last worked them out.
        if (index != 2)
            row->UpdateData(FindCollection(row->dwID), true);
        const bool shown = index == 0   ? true
                           : index == 1 ? !row->Active()
                           : index == 2 ? row->Active()
                                        : IsFavorite(row->dwID);
        if (shown)
            rows.push_back(row);
    }
    StableSort(rows, [](const Shared<_TABLE_ITEM_COLLECTION>& x, const Shared<_TABLE_ITEM_COLLECTION>& y) {
        return x->sortValue < y->sortValue;
    });
    std::vector<uint32_t> ids;
    ids.reserve(rows.size());
    for (const auto& row : rows)
        ids.push_back(row->dwID);
    return ids;
}

// The filter is replaced before the reload, because the scroller asks it for the count and the
// rows.
void UICollectionGoldCard::UpdateTab(int32_t index) {
    listFilter = Filter(index);
    stepScroller->ReloadData();
}

// The tab being switched off reports as well; ignoring it keeps the old tab from filling the list
// again.
void UICollectionGoldCard::OnTab0(bool bToggle) {
    if (bToggle)
        UpdateTab(0);
}

void UICollectionGoldCard::OnTab1(bool bToggle) {
    if (bToggle)
        UpdateTab(1);
}

void UICollectionGoldCard::OnTab2(bool bToggle) {
    if (bToggle)
        UpdateTab(2);
}

void UICollectionGoldCard::OnTab3(bool bToggle) {
    if (bToggle)
        UpdateTab(3);
}

void UICollectionGoldCard::ReloadDataKeepPosition() {
    stepScroller->ReloadDataKeepPosition();
}

// A 0 in the favorites stands for a free place. Without one the star cannot be set: the notice is
// shown, and the redraw puts the toggle back to what the stored list says.
void UICollectionGoldCard::OnUpdateFavorite(const Ref<CollectionCellView>& cell, uint32_t tableID, bool value) {
    const auto redraw = [self = Ref(this), cell] {
        if (self)
            self->RedrawCell(cell);
    };
    const auto id = static_cast<int32_t>(tableID);
    if (!value) {
        Send_GoldcardFavoriteDeleteCollection(id, redraw);
        return;
    }
    if (Player().FavoriteCollectionList.Contains(0u)) {
        Send_GoldcardFavoriteAddCollection(id, redraw);
        return;
    }
    InterAttention::Set(Localize("UI_GC_Collection_10"));
    RedrawCell(cell);
}

void UICollectionGoldCard::OnClickSlotIndex(const Ref<CollectionCellView>& cell, int32_t slotIndex) {
    if (!cell)
        return;
    // The row's candidates may date from before another card was used up or gained, so they are
    // worked out again before they are read.
    cell->UpdateTableData();
    const Shared<_TABLE_ITEM_COLLECTION> row = cell->Table();
    if (!row || row->Active())
        return;
    if (slotIndex < row->maxCount && row->Coll.Has(slotIndex) && row->Coll[slotIndex].isCandidate()) {
        auto records = SharedList<UISelectItem::Item>::Make();
        // Candidates are slot ids. One that no longer leads to a card in the player's list is left
        // out of the picker.
        for (const int32_t slotID : row->Coll[slotIndex].candidate)
            if (const auto card = Items::FindSlotID(Player().GoldCardData, slotID))
                records.Add(card);
        // Set anew for each opening, and before OnOpen, so that the chosen card goes to the slot
        // clicked now and not to one from an earlier opening.
        uiSelectItem->onSelectDone = [self = Ref(this), cell, id = static_cast<int32_t>(row->dwID),
                                      slotIndex](const UISelectItem::Item& record) {
            if (!record)
                return;
            Send_GoldcardAddCollection(id, slotIndex, record->nSlotID, [self, cell] {
                if (!self || !cell)
                    return;
                // The reply is already stored when this runs, so the row now counts the new card.
                // If that completed the collection, it is taken out of the favorites and no longer
                // holds a place there.
                cell->UpdateTableData();
                const Shared<_TABLE_ITEM_COLLECTION> done = cell->Table();
                if (done && done->Active() && IsFavorite(done->dwID))
                    Send_GoldcardFavoriteDeleteCollection(static_cast<int32_t>(done->dwID), [self, cell] {
                        if (self)
                            self->RedrawCell(cell);
                    });
                InventoryData::AddDirty(InventoryType::GoldCard);
                // The page's details may show the card that was used up: its grid then selects another.
                if (const Ref<UIInventoryGoldCard> page = self->Object()->GetComponentInParent<UIInventoryGoldCard>())
                    page->UpdateData(false, true, true);
                self->stepScroller->RefreshActiveCellViews();
            });
        };
        uiSelectItem->OnOpen(records);
        return;
    }
    // Reached when no owned card fits the slot; the redraw shows the progress just worked out.
    RedrawCell(cell);
}

void UICollectionGoldCard::OnClickGetAbility() {
    InterTakeAbility::Abilities totals;
    for (const Shared<_TABLE_ITEM_COLLECTION>& row : TableManager::instance().mTableItemCollection.Values()) {
        if (!row)
            continue;
        // Every row is brought up to date here, since the tabs may have left some of them stale;
        // after that the complete ones alone add to the totals.
        row->UpdateData(FindCollection(row->dwID), false);
        if (!row->Active())
            continue;
        for (const AbilityInfo& ability : row->Ability)
            if (ability.dwID != 0)
                totals.Add(ability.dwID, ability.dwValue);
    }
    InterTakeAbility::SetData(totals, "", nullptr);
}

// Requests

void UICollectionGoldCard::Send_GoldcardCollectionInfo(Callback<> response, bool /*checkDirty*/) {
    // Nothing is sent: the book reads the collections from the player's record, so the caller is
    // answered at once.
    response();
}

// Returns without calling `response` while an earlier registration is unanswered, or when the slot
// index does not fit.
void UICollectionGoldCard::Send_GoldcardAddCollection(int32_t collectionID, int32_t slotIndex, int32_t materialID,
                                                      Callback<> response) {
    if (Packets().IsAwaiting<_PACKET_REQUEST_GOLDCARD_ADD_COLLECTION>())
        return;
    // The list has one place per slot, with 0 for no card: card 41 for slot index 2 is sent as 0,
    // 0, 41, 0, 0.
    auto materials = SharedList<int32_t>(std::vector<int32_t>(kSlots, 0));
    if (!materials.TrySet(slotIndex, materialID))
        return;
    const auto store = [](const _PACKET_RESPONSE_GOLDCARD_ADD_COLLECTION& reply) {
        // The used card leaves both the inventory and the player's list. The inventory goes first,
        // by the key taken from the record that was found; a material of 0 means that there is
        // none to remove.
        if (reply.Material != 0)
            if (const auto card = Items::FindSlotID(Player().GoldCardData, reply.Material)) {
                InventoryData::Remove(card->InvenKey());
                Player().GoldCardData.Remove(card);
            }
        const Shared<Struct::_COLLECTION_DATA>& sent = reply.GoldCardCollection;
        if (!sent)
            return;
        // A known record is changed in place rather than replaced, because cells hold on to it and
        // would otherwise go on showing the old slots.
        if (const auto stored = FindCollection(static_cast<uint32_t>(sent->nCollectionID))) {
            stored->nCollectionID = sent->nCollectionID;
            stored->nCollectionReward = sent->nCollectionReward;
            stored->nCollectionSlot = sent->nCollectionSlot;
        } else {
            if (!Player().GoldCardCollection)
                Player().GoldCardCollection = SharedList<Shared<Struct::_COLLECTION_DATA>>::Make();
            Player().GoldCardCollection.Add(sent);
        }
    };
    Packets().Send_GoldcardAddCollection(StoreReply(store, IfSucceeded(std::move(response))), collectionID, materials);
}

namespace {

// Not a mere question: an id that was not waiting is put on the list by asking. Adding and
// deleting share the list, so switching the same star on and off quickly is held back as well.
bool Delayed(int32_t id) {
    auto& delay = UICollectionGoldCard::listDelay;
    if (std::ranges::find(delay, id) != delay.end())
        return true;
    delay.push_back(id);
    return false;
}

void StoreFavorites(const SharedList<uint32_t>& list) {
    // A reply without a list is stored as an empty one, so that later lookups have a list to
    // search.
    Player().FavoriteCollectionList = list ? list : SharedList<uint32_t>::Make();
}

} // namespace

void UICollectionGoldCard::Send_GoldcardFavoriteAddCollection(int32_t nCollectionID, Callback<> response) {
    // A request that is held back still answers, which lets the caller draw the star as stored.
    // The order of the two checks matters: while another request is unanswered, Delayed is not
    // reached and the id is not put on the waiting list.
    if (Packets().IsAwaiting<_PACKET_REQUEST_GOLDCARD_FAVORITE_ADD_COLLECTION>() || Delayed(nCollectionID))
        return response();
    const auto store = [](const _PACKET_RESPONSE_GOLDCARD_FAVORITE_ADD_COLLECTION& reply) {
        StoreFavorites(reply.FavoriteCollectionList);
    };
    Packets().Send_GoldcardFavoriteAddCollection(StoreReply(store, IfSucceeded(std::move(response))), nCollectionID);
}

// Has its own packet type to wait for, but the delay list in common with adding.
void UICollectionGoldCard::Send_GoldcardFavoriteDeleteCollection(int32_t nCollectionID, Callback<> response) {
    if (Packets().IsAwaiting<_PACKET_REQUEST_GOLDCARD_FAVORITE_DELETE_COLLECTION>() || Delayed(nCollectionID))
        return response();
    const auto store = [](const _PACKET_RESPONSE_GOLDCARD_FAVORITE_DELETE_COLLECTION& reply) {
        StoreFavorites(reply.FavoriteCollectionList);
    };
    Packets().Send_GoldcardFavoriteDeleteCollection(StoreReply(store, IfSucceeded(std::move(response))), nCollectionID);
}
