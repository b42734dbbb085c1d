/*
 * Runs the page that enchants a card with other cards as its materials. OnOpen hands the card's
 * line-up to the figure info, whose update callback finds the table row of the next enchant step
 * and fills the grid of candidates. Clicks and the automatic choice collect slot ids in
 * `materials`, OnEnchnat sends them with the request of the card's family, and the answer reopens
 * the page a frame later. While tblIntensionFigure is null, choosing and enchanting do nothing.
 */
#include "enhance/cards/UIItemFigureEnchnat.h"

#include "core/CoroutineAgent.h"
#include "core/GameUtils.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"
#include "engine/world/particles/ParticleSystem.h"
#include "enhance/cards/ItemFigureInfo.h"
#include "enhance/options/UIItemOptionRate.h"
#include "flow/state/CardOrder.h"
#include "flow/state/GameData.h"
#include "flow/state/inventory/InventoryData.h"
#include "inventory/InterInventory.h"
#include "inventory/details/UIItemInfo.h"
#include "inventory/pages/UIInventoryFigure.h"
#include "inventory/pages/UIInventoryGoldCard.h"
#include "inventory/slots/ItemSlotScroller.h"
#include "mine/exchange/InterMineExchange.h"
#include "protocol/Extensions_Struct.h"
#include "protocol/state/player/ItemData.h"
#include "protocol/state/player/UserData.h"
#include "tables/Localize.h"
#include "tables/TableHelper.h"
#include "tables/rows/items/EnhanceRows.h"
#include "tables/rows/items/ItemRows.h"
#include "ui/Controls.h"
#include "ui/hints/HelpPopup.h"
#include "ui/popups/InterAttention.h"
#include "ui/popups/InterWait.h"
#include "ui/popups/MessageBox.h"

DEFINE_TYPE(UIItemFigureEnchnat);

using namespace Zelqor;
using CardFamily::Family;
namespace Items = Zelqor::Extensions_Struct;

namespace {

const Items::User& User() {
    return GameData::Inst()->UserData();
}

void Notice(std::string_view key) {
    InterAttention::Set(Localize(key));
}

// The second material is an amount among the player's points, not a card in a slot, so its item id
// is first turned into the matching point index.
int64_t Owned(int32_t itemID) {
    return User()->llPoint.At(TableHelper::ItemPoint(itemID));
}

// Reads the card's key straight away, so the card must not be null; both callers test for that
// first.
bool IsLocked(const Shared<Struct::_ITEM_DATA>& card) {
    return Items::IsLockItem(User(), InventoryData::FindItemNode(card->InvenKey()));
}

} // namespace

void UIItemFigureEnchnat::OnCreate() {
    for (const Ref<ParticleSystem>& effect : {particle, particleFail})
        if (effect) {
            // Keeps the effects from starting by themselves when Replay activates them, which
            // clears and plays them in its own order.
            effect->playOnEnable = false;
            effect->Object()->SetActive(false);
        }
    uiItemOptionRate->Object()->SetActive(false);
    // Has to be bound before the first OnOpen, since the candidates are worked out through this
    // callback alone.
    itemFigureInfo->onUpdateItemData = Bind(this, &UIItemFigureEnchnat::OnUpdateCandidates);
    itemSlotScroller->onClickSlot = Bind(this, &UIItemFigureEnchnat::OnSelectMaterial);
    itemSlotScroller->onDrawData += Bind(this, &UIItemFigureEnchnat::UpdateItemSlot);
}

// The target isn't kept here: it is whatever card the figure info shows at the moment, or null.
// Code that waits must therefore ask again afterwards.
UIItemFigureEnchnat::Item UIItemFigureEnchnat::Target() const {
    return itemFigureInfo->itemData();
}

Family UIItemFigureEnchnat::CurrentFamily() const {
    const Item target = Target();
    return target ? CardFamily::Of(target->nItemID) : Family::None;
}

// Gives 0 without a table row, so no card can be chosen then.
int32_t UIItemFigureEnchnat::Needed() const {
    return tblIntensionFigure ? tblIntensionFigure->Material.At(0).dwCount : 0;
}

// Goes by slot id, not item id, so two copies of the same card are chosen separately.
bool UIItemFigureEnchnat::IsChosen(int32_t slotID) const {
    return std::ranges::find(materials, slotID) != materials.end();
}

// Opening

void UIItemFigureEnchnat::OnOpen(const Item& itemData, bool updateCount) {
    if (!itemData)
        return;
    materials.clear();
    Controls::SetText(textMaterialCount, "");
    Controls::SetText(textProbability, "");
    Controls::SetText(textMaterial2Count, "");
    const CardFamily::Family family = CardFamily::Of(itemData->nItemID);
    // The count from the first opening is what OnClose compares with. The reopening after an
    // enchant passes false and so keeps it: with 40 cards at the start and 38 at the end, the
    // difference is still seen.
    if (updateCount && InventoryData::FindItemNode(itemData->InvenKey()))
        startCount = Items::GetSlotIDCount(CardFamily::PlayerList(family));
    const Items::ItemList lineUp = Items::GetLineUp(User(), itemData->nItemID, true, true, false, false, -1);
    if (lineUp.Count() == 0)
        return;
    Object()->SetActive(true);
    Object()->SetAsLastSibling();
    // The list goes in before the selection, which picks a slot out of it.
    itemFigureInfo->SetList(lineUp);
    itemFigureInfo->SetSelect(itemData->nSlotID);
}

void UIItemFigureEnchnat::OnUpdateCandidates(const Item& item, const Shared<_TABLE_ITEM>& tblItem,
                                             const Shared<_TABLE_ITEM_ABILITY>& tblItemAbility) {
    // Materials were chosen for the card shown before and may not suit this one, so a change of
    // target starts with none.
    materials.clear();
    Controls::SetText(textMaterialCount, "");
    Controls::SetText(textProbability, "");
    // Reset ahead of the early returns, so that no card, or one at its maximum, leaves no step
    // behind to enchant with.
    tblIntensionFigure = nullptr;
    // A card without special abilities has no group of rates to show.
    dwRanAbilityGroup = tblItemAbility ? tblItemAbility->SpAbility.At(0).dwRanID : 0;
    Controls::SetActive(buttonSpecialAbilityRate, dwRanAbilityGroup != 0);
    if (!item || !tblItem)
        return;
    const bool atMaximum = item->nEnchant >= tblItem->dwItemIntensionMax;
    goEnchnatMax->SetActive(atMaximum);
    Controls::SetActive(goMaterials, !atMaximum);
    if (atMaximum)
        return;
    const CardFamily::Family family = CardFamily::Of(item->nItemID);
    tblIntensionFigure = CardFamily::EnchantStep(family, item->nItemID, item->nEnchant);
    if (!tblIntensionFigure) {
        // Without a step the grid is emptied, and the text for having no material is hidden too,
        // as a lack of cards isn't the reason.
        itemSlotScroller->items = Items::ItemList::Make();
        itemSlotScroller->ReloadData();
        Controls::SetActive(textNoMaterial, false);
        // Nor does the cost of the card shown before stay.
        UpdateMaterialCount();
        // Names the step as item id times 100 plus the next level: item 1234 at level 5 gives
        // 123406. Widening to 64 bits first keeps a large id from overflowing.
        Log::Error("error table : {0}", int64_t{item->nItemID} * 100 + item->nEnchant + 1);
        return;
    }
    const Items::ItemList candidates = Items::GetLineUp(User(), item->nItemID, false, true, true, true, item->nSlotID);
    // The order matters beyond looks, since OnAutoRegister takes cards from the front. Gold cards
    // keep the order in which GetLineUp returns them.
    if (family == Family::Figure)
        CardOrder::Sort(candidates, CardOrder::ComparerFigureMaterial);
    else if (family == Family::GuardianCard)
        CardOrder::Sort(candidates, CardOrder::ComparerGuardianCardMaterial);
    itemSlotScroller->items = candidates;
    itemSlotScroller->ReloadData();
    Controls::SetActive(textNoMaterial, candidates.Count() == 0);
    Controls::SetText(textProbability, Format("{0}%", tblIntensionFigure->dwRate));
    UpdateMaterialCount();
}

// Drawing

void UIItemFigureEnchnat::UpdateMaterialCount() {
    // Without a row the material is a blank one, and item id 0 empties the text. With two cards
    // chosen of three needed it reads "2 / 3".
    const _MATERIAL_DATA cards = tblIntensionFigure ? tblIntensionFigure->Material.At(0) : _MATERIAL_DATA{};
    Controls::SetText(textMaterialCount,
                      cards.dwItemID != 0 ? Format("{0} / {1}", static_cast<int32_t>(materials.size()), cards.dwCount)
                                          : "");
    if (!goMaterial2)
        return;
    const std::optional<_MATERIAL_DATA> second =
        tblIntensionFigure ? tblIntensionFigure->GetSecondMaterial() : std::nullopt;
    // Also hides the second cost when the card shown before had one and this step doesn't.
    goMaterial2->SetActive(second.has_value());
    if (!second)
        return;
    if (imageMaterial2)
        GameData::SetIcon(imageMaterial2, TableHelper::ItemIconID(second->dwItemID));
    if (!textMaterial2Count)
        return;
    const int64_t owned = Owned(second->dwItemID);
    // Red only when the player has less than the cost: 999 of 1000 is red, 1000 of 1000 white. The
    // owned amount goes through the unit format, the cost through the digit format.
    const std::string have = Format("<color=\"{0}\">{1}</color>", owned < second->dwCount ? "red" : "white",
                                    GameUtils::GetUnitNumber(owned));
    textMaterial2Count->SetText(Format("{0} / {1}", have, GameUtils::GetDigitNumber(second->dwCount)));
}

void UIItemFigureEnchnat::UpdateItemSlot(const Ref<ItemSlot>& itemSlot, const ItemSlot::Item& itemData,
                                         int32_t /*index*/) {
    // Sets both marks either way on each draw, so a cell reused for another card, or for none,
    // doesn't keep old ones. This is why a change of `materials` needs no more than a redraw.
    itemSlot->Select(itemData && IsChosen(itemData->nSlotID));
    itemSlot->Equip(itemData && Items::IsEquip(User(), itemData->nItemID, itemData->nSlotID));
}

void UIItemFigureEnchnat::RedrawGrid() {
    // Unlike ReloadData, used for a new list of candidates, this leaves the player where they had
    // scrolled to.
    itemSlotScroller->ReloadDataKeepPosition();
}

void UIItemFigureEnchnat::Unchoose(int32_t slotID) {
    std::erase(materials, slotID);
    RedrawGrid();
    UpdateMaterialCount();
}

// Choosing materials

void UIItemFigureEnchnat::OnSelectMaterial(const Ref<ItemSlot>& slot) {
    const Item card = slot ? slot->itemData : nullptr;
    if (!card || !tblIntensionFigure)
        return;
    // Tested before anything else, so a click on a locked card changes nothing; families without a
    // text for it stay silent.
    if (IsLocked(card)) {
        if (const std::string_view text = CardFamily::LockedText(CurrentFamily()); !text.empty())
            Notice(text);
        return;
    }
    // A second click takes the card back without a question, even when the selection is full.
    if (IsChosen(card->nSlotID)) {
        Unchoose(card->nSlotID);
        return;
    }
    if (static_cast<int32_t>(materials.size()) < Needed())
        StartTask(ConfirmMaterial(card));
    else
        Notice("IG_string_szText_432");
}

// Takes the card by value: the coroutine goes on after the caller has returned, when a reference
// to its local would dangle.
Task UIItemFigureEnchnat::ConfirmMaterial(Item card) {
    // Starts as true, so a question whose condition doesn't hold, and which gets no answer, counts
    // as agreed. Each answer is joined with the earlier ones, so one refusal stands.
    bool confirmed = true;
    const auto answered = [&confirmed](bool ok) { confirmed = confirmed && ok; };
    co_await MessageBox::Question(card->nEnchant > 0, Localize("IG_string_szText_463"), answered);
    // Read after the first question, as the target may have changed during it; the comparison
    // below then covers the time of the second.
    const Item target = Target();
    // Asks when the material's expansion level is above the target's, such as a card of level 3
    // for a target of level 2.
    if (confirmed && target)
        co_await MessageBox::Question(target->nExpansionLevel < card->nExpansionLevel, Localize("IG_string_szText_436"),
                                      answered);
    // The target may have changed or the selection filled up while the question was open.
    if (!confirmed || !target || Target() != target || IsChosen(card->nSlotID) ||
        static_cast<int32_t>(materials.size()) >= Needed()) {
        RedrawGrid();
        UpdateMaterialCount();
        co_return;
    }
    materials.push_back(card->nSlotID);
    RedrawGrid();
    UpdateMaterialCount();
}

void UIItemFigureEnchnat::OnAutoRegister() {
    const Item target = Target();
    if (!tblIntensionFigure || !target)
        return;
    bool enchanted = false;
    bool better = false;
    // Fills only the places still free, in the grid's order: with three needed and one chosen by
    // hand, it adds the first two cards that are neither chosen nor locked.
    for (const Item& card : itemSlotScroller->items) {
        if (!card || IsChosen(card->nSlotID) || static_cast<int32_t>(materials.size()) >= Needed() || IsLocked(card))
            continue;
        materials.push_back(card->nSlotID);
        // Only cards added here raise the two questions; those chosen by hand went through them in
        // ConfirmMaterial.
        enchanted = enchanted || card->nEnchant != 0;
        better = better || card->nExpansionLevel > target->nExpansionLevel;
    }
    // The cards are already in `materials` at this point, so the questions decide whether they
    // stay, not whether they are added.
    StartTask(ConfirmAutoRegister(enchanted, better));
}

Task UIItemFigureEnchnat::ConfirmAutoRegister(bool enchanted, bool better) {
    bool confirmed = true;
    const auto answered = [&confirmed](bool ok) { confirmed = confirmed && ok; };
    co_await MessageBox::Question(enchanted, Localize("IG_string_szText_463"), answered);
    if (confirmed)
        co_await MessageBox::Question(better, Localize("IG_string_szText_436"), answered);
    // A cancel drops the whole selection, the cards chosen by hand with it.
    if (!confirmed)
        materials.clear();
    // Left until the answers are in, so the grid and the count show the outcome, kept or dropped.
    UpdateMaterialCount();
    RedrawGrid();
}

// Enchanting

void UIItemFigureEnchnat::OnEnchnat() {
    const Item target = Target();
    if (!tblIntensionFigure || !target)
        return;
    const std::optional<_MATERIAL_DATA> second = tblIntensionFigure->GetSecondMaterial();
    // Both costs must be met: two cards of three stop here, and so do three of three when the
    // second material falls short.
    if (static_cast<int32_t>(materials.size()) < Needed() || (second && Owned(second->dwItemID) < second->dwCount)) {
        // With no card chosen yet from those there are, owning too few is not the point: the player is told to choose.
        if (materials.empty() && Needed() > 0 && itemSlotScroller->items.Count() > 0)
            InterAttention::Set(Localize("IG_string_szText_110") + '\n' + Localize("UI_FigureEnchant_none_chosen"));
        else
            Notice("IG_string_szText_110");
        return;
    }
    // A copy, so clearing `materials` when the page reopens doesn't touch the list handed to the
    // request.
    const SharedList<int32_t> slots{std::vector<int32_t>(materials)};
    InterWait::Show(true, false, 2);
    const Callback<bool> answered = Bind(this, &UIItemFigureEnchnat::OnEnchanted);
    bool sent = false;
    // Each family has its own request. Without a family nothing is sent and `sent` stays false.
    switch (CurrentFamily()) {
    case Family::Figure: sent = Send_EnchantFigure(target->nSlotID, slots, answered); break;
    case Family::GoldCard: sent = Send_EnchantGoldcard(target->nSlotID, slots, answered); break;
    case Family::GuardianCard: sent = Send_EnchantGuardiancard(target->nSlotID, slots, answered); break;
    case Family::None: break;
    }
    // With nothing sent, no answer will come to take the wait screen down, so it is done here.
    if (!sent)
        InterWait::Show(false);
}

void UIItemFigureEnchnat::OnEnchanted(bool succeeded) {
    InterWait::Show(false);
    // Reopens whichever card is the target by then, which clears the used selection and reads the
    // next step, and passes false to keep startCount. The effect plays after that, on failure as
    // well with its own particles.
    const auto reopen = [self = Ref(this), succeeded] {
        if (!self)
            return;
        if (const Item target = self->Target())
            self->OnOpen(target, false);
        self->Replay(succeeded ? self->particle : self->particleFail);
    };
    CoroutineAgent::OnNextFrameRoutine(reopen);
}

void UIItemFigureEnchnat::Replay(const Ref<ParticleSystem>& effect) const {
    if (!effect)
        return;
    effect->Object()->SetActive(true);
    // Drops what is left of an earlier run, so that enchants in quick succession each show the
    // effect from its start.
    effect->Clear();
    effect->Play();
}

// Closing

void UIItemFigureEnchnat::OnClose() {
    // Read before the page is hidden, while the figure info still has its card.
    const CardFamily::Family family = CurrentFamily();
    Object()->SetActive(false);
    uiItemOptionRate->Object()->SetActive(false);
    // An unchanged number of cards is taken to mean that nothing was enchanted, which saves the
    // request for the inventory.
    if (Items::GetSlotIDCount(CardFamily::PlayerList(family)) == startCount)
        return;
    switch (family) {
    case Family::Figure:
        // The details beside the page show the card's new level, and the succession that it now allows.
        InterInventory::Send_InventoryInfo([](bool /*answered*/) {
            // Looked up when the answer arrives, not when it is asked for, as the inventory window
            // may have been closed in between.
            if (const Ref<InterInventory> window = UGUIManager::GetOpened<InterInventory>()) {
                window->uiInventoryFigure->UpdateData(true, true, false);
                window->uiItemInfo->ResetData();
            }
        });
        break;
    case Family::GoldCard:
        InterInventory::Send_InventoryInfo([](bool /*answered*/) {
            if (const Ref<InterInventory> window = UGUIManager::GetOpened<InterInventory>()) {
                window->uiInventoryGoldCard->UpdateData(true, true, false);
                window->uiItemInfo->ResetData();
            }
        });
        break;
    // Guardian cards are refreshed through the mine exchange, not through the inventory window as
    // the other two families are.
    case Family::GuardianCard: InterMineExchange::ReloadGuardianCards(); break;
    case Family::None: break;
    }
}

// A family without a help text, or no target at all, opens nothing.
void UIItemFigureEnchnat::OnHelp() {
    if (const std::string_view text = CardFamily::HelpText(CurrentFamily()); !text.empty())
        ShowHelpPopup(text);
}

void UIItemFigureEnchnat::OnSpecialAbilityRate() {
    // Group 0 means that the card has no special abilities; OnUpdateCandidates hides the button in
    // the same case.
    if (dwRanAbilityGroup != 0)
        uiItemOptionRate->OnOpen(dwRanAbilityGroup);
}
