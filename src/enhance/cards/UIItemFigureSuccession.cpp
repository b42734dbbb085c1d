/*
 * Moves one card's enchant onto a lower card of the same line-up. OnOpen puts the source in the
 * first slot and fills the strip of candidates. A tapped cell goes through OnFigureInfo to the
 * panel; OnTargetSelect checks the card shown there, and Confirm puts it in the second slot and
 * enables the succession button. OnFigureSuccession sends both slot ids, and OnSucceeded redraws
 * the window and the inventory a frame later. The two slots are the window's state: source, target
 * and family are read back from them, so each slot must be read before it is cleared.
 */
#include "enhance/cards/UIItemFigureSuccession.h"

#include "core/CoroutineAgent.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/ScrollView.h"
#include "engine/widgets/graphics/Text.h"
#include "engine/world/particles/ParticleSystem.h"
#include "enhance/cards/ItemFigureInfo.h"
#include "flow/state/CardOrder.h"
#include "flow/state/GameData.h"
#include "inventory/InterInventory.h"
#include "inventory/details/UIItemInfo.h"
#include "inventory/pages/UIInventoryFigure.h"
#include "inventory/pages/UIInventoryGoldCard.h"
#include "inventory/slots/ItemSlot.h"
#include "protocol/Extensions_Struct.h"
#include "protocol/state/player/ItemData.h"
#include "protocol/state/player/UserData.h"
#include "tables/Localize.h"
#include "tables/TableManager.h"
#include "tables/rows/items/ItemRows.h"
#include "ui/hints/HelpPopup.h"
#include "ui/popups/MessageBox.h"

DEFINE_TYPE(UIItemFigureSuccession);

using CardFamily::Family;
namespace Items = Zelqor::Extensions_Struct;

namespace {

const Items::User& User() {
    return GameData::Inst()->UserData();
}

bool Equipped(const Shared<Zelqor::Struct::_ITEM_DATA>& card) {
    return Items::IsEquip(User(), card->nItemID, card->nSlotID);
}

void RefuseSameOrHigher() {
    MessageBox::Set(Localize("IG_string_szText_462"));
}

} // namespace

void UIItemFigureSuccession::OnCreate() {
    // The effect is optional in the template. Its own start is switched off because OnSucceeded
    // activates the object and then calls Play() itself.
    if (particle) {
        particle->playOnEnable = false;
        particle->Object()->SetActive(false);
    }
    // This cell is the template that the strip's cells are filled from, so it stays hidden itself.
    baseItem->Object()->SetActive(false);
    goSelect->SetActive(false);
    itemSlot2->onButton = [self = Ref(this)](const Ref<ItemSlot>&) {
        if (self)
            self->OnRemoveTarget();
    };
}

// An empty first slot gives None, for which OnFigureSuccession sends nothing.
Family UIItemFigureSuccession::CurrentFamily() const {
    return itemSlot1->itemData ? CardFamily::Of(itemSlot1->itemData->nItemID) : Family::None;
}

// A null card leaves the window as it was. The window is reused, so the slots, the panel, the
// button and the strip are all reset before the new card's data goes in.
void UIItemFigureSuccession::OnOpen(const Item& itemData) {
    if (!itemData)
        return;
    Object()->SetActive(true);
    Object()->SetAsLastSibling();
    baseItem->Object()->SetActive(false);
    buttonSuccession->SetInteractable(false);
    goDisable->SetActive(false);
    goSelect->SetActive(false);

    itemSlot1->Clear();
    itemSlot1->SetItemData(itemData);
    itemSlot1->Equip(Equipped(itemData));
    itemSlot2->Clear();
    itemSlot2->ButtonRemove(false);

    // Emptied before the refill, since entries of the previous opening would let Mark() highlight
    // cells that now show other cards.
    dicCandidates.clear();
    scrollRect->SetHorizontalNormalizedPosition(0);

    const Items::ItemList list =
        Items::GetLineUp(User(), itemData->nItemID, true, true, false, false, itemData->nSlotID);
    // The sort rearranges the list in place, so it has to come before SetList() and before the
    // strip is built; both then show the same order.
    switch (CardFamily::Of(itemData->nItemID)) {
    case Family::Figure:
        CardOrder::Sort(list, CardOrder::ComparerFigure);
        textTitle->SetText(Localize("UI_FigureEnchantInherit"));
        break;
    case Family::GoldCard:
        CardOrder::Sort(list, CardOrder::ComparerGoldCard);
        textTitle->SetText(Localize("UI_GoldenCard08"));
        break;
    case Family::GuardianCard:
    case Family::None: textTitle->SetText(""); break;
    }
    itemFigureInfo->SetList(list);

    // The source's maximum serves for the whole strip, as the candidates share its kind and grade.
    // With a maximum of 10, cards at 9 and 0 get a cell and one at 10 does not. Without a table
    // row the maximum is 0 and the strip stays empty. Cards at or above the source's own enchant
    // are still offered here and refused on the tap.
    const Shared<_TABLE_ITEM> row = TableManager::instance().mTableItem.Find(itemData->nItemID);
    const int32_t maximum = row ? row->dwItemIntensionMax : 0;
    std::vector<Item> offered;
    for (const Item& card : list)
        if (card && card->nEnchant < maximum)
            offered.push_back(card);
    cells.Fill(baseItem, offered, [&](ItemSlot& cell, const Item& card) {
        cell.Object()->SetName(Format("{0} {1}", card->nItemID, card->nSlotID));
        cell.Clear();
        cell.SetItemData(card);
        cell.Select(false);
        cell.Equip(Equipped(card));
        cell.onClickSlot = Bind(this, &UIItemFigureSuccession::OnFigureInfo);
        // Keyed by slot id and not item id, because several owned cards can share an item id.
        dicCandidates[card->nSlotID] = Ref(&cell);
    });
}

// Only opens the panel on the tapped card; nothing is chosen until OnTargetSelect.
void UIItemFigureSuccession::OnFigureInfo(const Ref<ItemSlot>& slot) {
    const Item card = slot ? slot->itemData : nullptr;
    const Item source = itemSlot1->itemData;
    if (!card || !source)
        return;
    // An equal enchant is refused too: from a source at 5, a card at 4 passes and one at 5 does
    // not.
    if (card->nEnchant >= source->nEnchant) {
        RefuseSameOrHigher();
        return;
    }
    goSelect->SetActive(true);
    itemFigureInfo->SetSelect(card->nSlotID);
}

void UIItemFigureSuccession::OnTargetSelect() {
    // The card comes from the panel, which may have been stepped on since the tap, so the
    // comparison made in OnFigureInfo has to be made again here.
    const Item card = itemFigureInfo->itemData();
    const Item source = itemSlot1->itemData;
    if (!card || !source)
        return;
    if (card->nEnchant >= source->nEnchant) {
        RefuseSameOrHigher();
        return;
    }
    // A card at 0 is taken at once; one at 3, under a source at 5, needs the player's yes first.
    if (card->nEnchant == 0) {
        Confirm(card);
        return;
    }
    // The card is captured by value, so the answer applies to the card that was asked about, even
    // if the panel shows another by then.
    MessageBox::Confirm(Localize("IG_string_szText_461"), [self = Ref(this), card] {
        if (self)
            self->Confirm(card);
    });
}

// Expects a card whose enchant the caller has already compared. The old target is unmarked first,
// because the second slot is the only record of which cell was highlighted.
void UIItemFigureSuccession::Confirm(const Item& card) {
    if (itemSlot2->itemData)
        Mark(itemSlot2->itemData->nSlotID, false);
    buttonSuccession->SetInteractable(true);
    itemSlot2->Clear();
    itemSlot2->SetItemData(card);
    itemSlot2->ButtonRemove(true);
    itemSlot2->Equip(Equipped(card));
    Mark(card->nSlotID, true);
    goSelect->SetActive(false);
}

// A slot id without a cell is passed over. That happens when the source has no table row: the
// strip is empty while the panel still holds the full list.
void UIItemFigureSuccession::Mark(int32_t slotID, bool on) const {
    if (const auto found = dicCandidates.find(slotID); found != dicCandidates.end() && found->second)
        found->second->Select(on);
}

void UIItemFigureSuccession::OnRemoveTarget() {
    if (itemSlot2->itemData)
        Mark(itemSlot2->itemData->nSlotID, false);
    itemSlot2->Clear();
    itemSlot2->ButtonRemove(false);
    buttonSuccession->SetInteractable(false);
}

void UIItemFigureSuccession::OnFigureSuccession() {
    const Item source = itemSlot1->itemData;
    const Item target = itemSlot2->itemData;
    if (!source || !target)
        return;
    const Callback<> response = Bind(this, &UIItemFigureSuccession::OnSucceeded);
    // The family picks the request. The button goes off before sending, so a second press cannot
    // repeat it; Confirm() is what turns it on again.
    switch (CurrentFamily()) {
    case Family::Figure:
        buttonSuccession->SetInteractable(false);
        Send_SuccessionItem(source->nSlotID, target->nSlotID, response);
        break;
    case Family::GoldCard:
        buttonSuccession->SetInteractable(false);
        Send_SuccessionGoldcard(source->nSlotID, target->nSlotID, response);
        break;
    case Family::GuardianCard:
    case Family::None: break;
    }
}

void UIItemFigureSuccession::OnSucceeded() {
    // Stays up until the next OnOpen() takes it down.
    goDisable->SetActive(true);
    CoroutineAgent::OnNextFrameRoutine([self = Ref(this)] {
        if (!self)
            return;
        // Read from the first slot; it decides which inventory page is reloaded, if the inventory
        // window is open at all.
        const Family family = self->CurrentFamily();
        if (const Ref<InterInventory> window = UGUIManager::GetOpened<InterInventory>()) {
            if (family == Family::Figure)
                window->uiInventoryFigure->ReloadTab(-1);
            else if (family == Family::GoldCard)
                window->uiInventoryGoldCard->ReloadTab(-1);
        }
        self->itemSlot1->UpdateUserData();
        self->itemSlot2->UpdateUserData();
        // The strip's cell for the target is a separate view of the same card, so it is refreshed
        // along with the slot.
        if (const Item target = self->itemSlot2->itemData) {
            const auto found = self->dicCandidates.find(target->nSlotID);
            if (found != self->dicCandidates.end() && found->second)
                found->second->UpdateUserData();
        }
        if (self->particle) {
            self->particle->Object()->SetActive(true);
            // Clearing before playing makes the effect start from nothing, even if an earlier run
            // has not ended.
            self->particle->Clear();
            self->particle->Play();
        }
        if (const Ref<InterInventory> window = UGUIManager::GetOpened<InterInventory>())
            window->uiItemInfo->ResetData();
    });
}

void UIItemFigureSuccession::OnClose() {
    if (goSelect->ActiveSelf())
        goSelect->SetActive(false);
    else
        Object()->SetActive(false);
}

void UIItemFigureSuccession::OnHelp() {
    ShowHelpPopup("IG_string_szText_459");
}
