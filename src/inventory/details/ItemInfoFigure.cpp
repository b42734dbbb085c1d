/*
 * Fills the details panel of an owned figure or gold card and carries out its buttons. The card
 * itself stays in the UIItemInfo above the panel: SetItemData reads it from there, stores its slot
 * and has UpdateAbility draw the tab, and the stored slot later tells figures from gold cards.
 * Init therefore has to run first, and SetItemData before the buttons. Equipping and taking out
 * show InterWait, send a request through the inventory page of the kind, and share one callback
 * that hides the wait and refreshes page, panel and badges.
 */
#include "inventory/details/ItemInfoFigure.h"

#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/Toggle.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"
#include "enhance/cards/UIItemFigureEnchnat.h"
#include "enhance/cards/UIItemFigureSuccession.h"
#include "enhance/combine/UICombineFigure.h"
#include "enhance/combine/UICombineGoldCard.h"
#include "enhance/options/UIItemOption.h"
#include "flow/state/GameData.h"
#include "growth/stats/AbilityScroll.h"
#include "growth/stats/CardLines.h"
#include "inventory/InterInventory.h"
#include "inventory/details/ItemInfoEquip.h"
#include "inventory/pages/UIInventoryFigure.h"
#include "inventory/pages/UIInventoryGoldCard.h"
#include "protocol/EquipSlotTool.h"
#include "protocol/Extensions_Struct.h"
#include "protocol/state/player/ItemData.h"
#include "protocol/state/player/UserData.h"
#include "tables/Localize.h"
#include "tables/TableHelper.h"
#include "tables/rows/items/ItemRows.h"
#include "ui/Controls.h"
#include "ui/popups/InterWait.h"
#include "ui/popups/MessageBox.h"

DEFINE_TYPE(ItemInfoFigure);

using namespace Controls;
using namespace Zelqor::EquipSlotTool;
namespace Items = Zelqor::Extensions_Struct;

namespace {

const Items::User& Player() {
    return GameData::Inst()->UserData();
}

void Offer(const Ref<Button>& button, bool shown) {
    SetActive(button, shown);
}

Ref<InterInventory> Window() {
    return UGUIManager::GetOpened<InterInventory>();
}

} // namespace

// tbl() and itemData() read through uiItemInfo without a test, so the other methods depend on this
// having found it.
void ItemInfoFigure::Init() {
    abilityScroll->Clear();
    uiItemInfo = GetComponentInParent<UIItemInfo>();
}

bool ItemInfoFigure::IsFigureCard() const {
    return IsFigure(equipSlot);
}

// Showing a card

void ItemInfoFigure::SetItemData() {
    // A card that is not owned leaves the panel as it was, its active state included.
    if (!tbl() || !itemData())
        return;
    Object()->SetActive(true);
    const auto slot = static_cast<Zelqor::Enum::eEQUIPSLOT>(tbl()->dwEquipItemType);
    if (slot == equipSlot) {
        UpdateAbility(tab);
    } else {
        // Has to be set before the toggles: switching the first one on leads to UpdateAbility,
        // which chooses between figure and gold card by this slot.
        equipSlot = slot;
        // Switched off silently, so no handler runs for these, and the first toggle then really
        // changes from off to on even if it was on already.
        for (const Ref<Toggle>& toggle : toggles)
            toggle->SetIsOnSilently(false);
        if (!toggles.empty())
            toggles.front()->SetIsOn(true);
        else
            UpdateAbility(kBaseTab);
    }
    const bool equipped = Items::IsEquip(Player(), itemData()->nItemID, itemData()->nSlotID);
    Offer(btnEquip, !equipped);
    Offer(btnUnequip, equipped);
    // With a maximum of 10, a card at 10 offers succession but no enchanting, and a card at 0
    // offers enchanting but has nothing to pass on.
    Offer(btnEnchnat, itemData()->nEnchant < tbl()->dwItemIntensionMax);
    Offer(btnEnchnatSuccession, itemData()->nEnchant > 0);
    Offer(btnMix, true);
    Offer(btnOption, true);
}

void ItemInfoFigure::OnMix() {
    const Ref<InterInventory> window = UGUIManager::GetUI<InterInventory>();
    if (!tbl() || !window)
        return;
    if (IsFigureCard()) {
        if (!uiCombineFigure)
            uiCombineFigure = window->LoadUI<UICombineFigure>(UICombineFigure::kTemplate);
        uiCombineFigure->OnOpen();
    } else {
        if (!uiCombineGoldCard)
            uiCombineGoldCard = window->LoadUI<UICombineGoldCard>(UICombineGoldCard::kTemplate);
        uiCombineGoldCard->OnOpen();
    }
}

void ItemInfoFigure::OnEnchnat() {
    const Ref<InterInventory> window = UGUIManager::GetUI<InterInventory>();
    if (!tbl() || !itemData() || !window)
        return;
    // A reference, so that the window loaded below lands in the member; with a copy the member
    // would stay empty and each call would load another window. Both kinds use one class with
    // different templates, hence two members.
    Ref<UIItemFigureEnchnat>& screen = IsFigureCard() ? uiItemFigureEnchnat : uiItemGoldCardEnchnat;
    if (!screen)
        screen = window->LoadUI<UIItemFigureEnchnat>(IsFigureCard() ? UIItemFigureEnchnat::fileName
                                                                    : UIItemFigureEnchnat::fileNameGoldCard);
    screen->OnOpen(itemData(), true);
}

void ItemInfoFigure::OnEnchnatSuccession() {
    const Ref<InterInventory> window = UGUIManager::GetUI<InterInventory>();
    if (!tbl() || !itemData() || !window)
        return;
    if (!uiItemFigureSuccession)
        uiItemFigureSuccession = window->LoadUI<UIItemFigureSuccession>(UIItemFigureSuccession::fileName);
    uiItemFigureSuccession->OnOpen(itemData());
}

void ItemInfoFigure::OnToggle01(bool on) {
    if (on)
        UpdateAbility(kBaseTab);
}

void ItemInfoFigure::OnToggle02(bool on) {
    if (on)
        UpdateAbility(kEnchantTab);
}

void ItemInfoFigure::OnToggle03(bool on) {
    if (on)
        UpdateAbility(kOptionTab);
}

void ItemInfoFigure::UpdateAbility(int32_t newTab) {
    // Stored before the early return, so that SetItemData draws the chosen tab for the next card
    // of this slot even if nothing could be drawn now.
    tab = newTab;
    // A card whose row is missing keeps the lines that were there.
    const Shared<_TABLE_ITEM_ABILITY> abilities = uiItemInfo->tblItemAbility;
    if (!itemData() || !abilities)
        return;
    abilityScroll->Clear();
    int32_t counted = 0;
    switch (tab) {
    case kBaseTab: counted = AddBaseAbilities(); break;
    case kEnchantTab:
        counted = CardLines::AddEnchantEffects(abilityScroll, *itemData(), *abilities, IsFigureCard());
        break;
    case kOptionTab:
        counted = IsFigureCard() ? CardLines::AddFigureOptions(abilityScroll, *itemData(), *abilities)
                                 : CardLines::AddGoldCardOptions(abilityScroll, *itemData(), *abilities);
        break;
    default: break;
    }
    // Only a tab that went through nothing says so: an effect that the card has no line for yet still has the line of
    // the levels at which the effects open.
    if (counted == 0)
        abilityScroll->AddString(Localize("UI_NoAbility2"));
}

int32_t ItemInfoFigure::AddBaseAbilities() {
    int32_t counted = 0;
    const auto add = [&](int32_t ability, double value) {
        abilityScroll->addAbilityValue(ability, value);
        ++counted;
    };
    if (IsFigureCard())
        TableHelper::GetAbilityFigure(itemData()->nItemID, itemData()->nEnchant, add);
    else
        TableHelper::GetAbilityGoldCard(itemData()->nItemID, itemData()->nEnchant, add);
    return counted;
}

// Equipping

void ItemInfoFigure::OnOption() {
    const Ref<UIItemOption> options = itemData() ? uiItemInfo->itemInfoEquip->uiItemOption() : nullptr;
    if (!options)
        return;
    options->OnOpen(itemData());
    options->onClosing = [self = Ref(this)](int32_t /*itemID*/) {
        // Tested when the window closes, by which time the panel may be gone or another tab may be
        // on.
        if (self && self->toggles.size() > 1 && self->toggles[1]->IsOn())
            self->UpdateAbility(kEnchantTab);
    };
}

void ItemInfoFigure::OnEquip() {
    if (!tbl() || !itemData())
        return;
    if (IsFigure(equipSlot)) {
        InterWait::Show(true);
        // The place of a figure follows from its type and grade, so no free one is searched for.
        // Main grades count from 1 and the argument from 0: grade 3 is sent as 2.
        UIInventoryFigure::Send_FigureEquip(itemData()->nSlotID, Items::GetFigureType(equipSlot),
                                            tbl()->dwGradeMain - 1, AfterEquipChange());
    } else if (IsGoldCard(equipSlot)) {
        EquipGoldCard();
    }
}

void ItemInfoFigure::OnUnequip() {
    if (!tbl() || !itemData())
        return;
    if (IsFigure(equipSlot)) {
        InterWait::Show(true);
        // The same request as for equipping, with slot id 0 to empty the place.
        UIInventoryFigure::Send_FigureEquip(0, Items::GetFigureType(equipSlot), tbl()->dwGradeMain - 1,
                                            AfterEquipChange());
    } else if (IsGoldCard(equipSlot)) {
        UnequipGoldCard();
    }
}

void ItemInfoFigure::EquipGoldCard() {
    const Items::KeyList places = Items::GetEquipItems(Player(), equipSlot);
    // A pair of zeros marks a free place. Both refusals below return before InterWait is shown, so
    // no wait is left standing.
    const int32_t empty = places.IndexOf({0, 0});
    const Ref<InterInventory> window = Window();
    const Ref<UIInventoryGoldCard> page = window ? window->uiInventoryGoldCard : Ref<UIInventoryGoldCard>();
    if (empty < 0) {
        if (page)
            page->PointAtRow();
        MessageBox::Set(Localize("UI_GoldenCard18"));
        return;
    }
    const int32_t point = Items::GetPointCost(equipSlot);
    const int64_t capacity = point >= 1 ? Player()->llPoint.At(point) : 0;
    // Summed in 64 bits so that two large costs cannot overflow an int. Reaching the capacity
    // exactly is allowed: with 100 points and 80 in use, a card of 20 fits and one of 21 does not.
    if (capacity < int64_t{Items::GetEquipCost(Player(), equipSlot)} + itemData()->nCost) {
        if (page)
            page->PointAtCost();
        MessageBox::Set(Localize("UI_GoldenCard17"));
        return;
    }
    InterWait::Show(true);
    UIInventoryGoldCard::Send_GoldcardEquip(itemData()->nSlotID, Items::GetGoldCardType(equipSlot), empty,
                                            AfterEquipChange());
}

void ItemInfoFigure::UnequipGoldCard() {
    // Gold cards are searched by slot id with an item id of 0. If the card is in no place, nothing
    // is sent and no wait is shown.
    const int32_t place = Items::GetEquipItems(Player(), equipSlot).IndexOf({0, itemData()->nSlotID});
    if (place < 0)
        return;
    InterWait::Show(true);
    UIInventoryGoldCard::Send_GoldcardEquip(0, Items::GetGoldCardType(equipSlot), place, AfterEquipChange());
}

Callback<> ItemInfoFigure::AfterEquipChange() const {
    // Kind and tab type are copied when the request is sent, because the panel may show another
    // card by the time the reply comes. tbl() is read here untested, so callers have to check it
    // first.
    return [panel = uiItemInfo, figure = IsFigure(equipSlot), tabType = tbl()->TabType()] {
        InterWait::Show(false);
        if (const Ref<InterInventory> window = Window()) {
            if (figure)
                window->uiInventoryFigure->UpdateData(true, true, false);
            else
                window->uiInventoryGoldCard->UpdateData(true, true, false);
        }
        if (panel)
            panel->ResetData();
        InterInventory::BadgeAllCheck(tabType);
    };
}
