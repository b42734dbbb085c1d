/*
 * Shows the gold cards or, on the second tab, their collection, along with the row of equipped
 * cards and a gauge of their cost against the kind's capacity. The grid's current tab decides the
 * kind. UpdateData first requests the collection info and does its drawing in that request's
 * callback. Equip replies put the card and the capacities of all three kinds into the user data,
 * from which UpdateEquip and UpdateCost work out the numbers that ShowCost draws.
 */
#include "inventory/pages/UIInventoryGoldCard.h"

#include "economy/auction/UIExchangeImmediateSellPopup2.h"
#include "engine/widgets/controls/Slider.h"
#include "engine/widgets/controls/Toggle.h"
#include "engine/widgets/graphics/Text.h"
#include "enhance/cards/UICollectionGoldCard.h"
#include "enhance/cards/UIGoldCardExpansion.h"
#include "flow/state/GameData.h"
#include "inventory/InterInventory.h"
#include "inventory/details/UIItemInfo.h"
#include "inventory/grids/Inventory2.h"
#include "inventory/slots/ItemSlot.h"
#include "inventory/slots/ItemSlotThin.h"
#include "protocol/Extensions_Packet.h"
#include "protocol/Extensions_Struct.h"
#include "protocol/packets/player/GoldCardPackets.h"
#include "protocol/state/player/EquipmentSets.h"
#include "protocol/state/player/ItemData.h"
#include "protocol/state/player/UserData.h"
#include "tables/rows/items/ItemRows.h"
#include "ui/StoreReply.h"
#include "ui/badges/BadgeManager.h"
#include "ui/hints/HelpPopup.h"
#include "ui/hints/InterWhy.h"
#include "ui/popups/InterWait.h"

DEFINE_TYPE(UIInventoryGoldCard);

using namespace Zelqor::Enum;
using namespace Zelqor::Packet;
namespace Items = Zelqor::Extensions_Struct;

namespace {

// The frame of any empty place, whatever its index; figures instead have a frame for each place.
constexpr std::string_view kEmptyFrameAtlas = "bg_grade";
constexpr std::string_view kEmptyFrame = "bg_item_grade_00_3";

Zelqor::Struct::_USER_DATA& Player() {
    return *GameData::Inst()->UserData();
}

/// Only into a place that the kind has. The capacities come with every reply, whatever kind it was about.
void StoreEquipped(const _PACKET_RESPONSE_GOLDCARD_EQUIP& reply) {
    // A kind without a tab is skipped, while the abilities and the three capacities below are
    // still taken from the reply.
    if (const auto tab = Player().GoldCardTab.At(reply.nType))
        tab->nEquipGoldCard.TrySet(reply.nEquipSlot, reply.nSlotID);
    GameData::Inst()->UpdateAbility(reply);
    const Items::User& user = GameData::Inst()->UserData();
    Zelqor::Extensions_Packet::UpdatePoint(user, GOLD_CARD_WING_COST, reply.GOLD_CARD_WING_COST);
    Zelqor::Extensions_Packet::UpdatePoint(user, GOLD_CARD_SHIELD_COST, reply.GOLD_CARD_SHIELD_COST);
    Zelqor::Extensions_Packet::UpdatePoint(user, GOLD_CARD_CROWN_COST, reply.GOLD_CARD_CROWN_COST);
}

} // namespace

void UIInventoryGoldCard::OnCreate() {
    inventory->onSelectClicked = [page = Ref(this)](const Shared<ItemNode>& node, bool /*selected*/) {
        page->onSelectItem(node ? node->tbl : nullptr, node ? node->itemData : nullptr);
    };
    UIInventoryBase::OnCreate();
    // The grid isn't reloaded here, because this hook is called for a tab change of the grid
    // itself.
    inventory->onChangeTabCondition = [page = Ref(this)](auto&&) { page->UpdateData(true, false, true); };
    for (size_t place = 0; place < equipSlots.size(); ++place)
        equipSlots[place]->onButton = [page = Ref(this), place](auto&&) {
            page->OnUnequip(static_cast<int32_t>(place));
        };
    // Calling front() on an empty vector is undefined, so a page without tabs has to be ruled out
    // first.
    if (!tabs.empty())
        tabs.front()->SetIsOn(true);
}

void UIInventoryGoldCard::OnEnable() {
    // The bonus of a slot's enchant levels means nothing for cards.
    if (const auto window = UGUIManager::GetOpened<InterInventory>())
        window->uiItemInfo->UpdateAddAbility(ITEMTYPE_EQUIP_ITEM, EQUIPSLOT_GOLDCARD_WING);
}

void UIInventoryGoldCard::UpdateData(bool bUpdateEquip, bool bInventory, bool bSlotCount) {
    UICollectionGoldCard::Send_GoldcardCollectionInfo(
        [page = Ref(this), bUpdateEquip, bInventory, bSlotCount] {
            // The page can be destroyed before the callback runs. The flags were captured by
            // value, so they still hold what the caller asked for.
            if (!page)
                return;
            if (bUpdateEquip)
                page->UpdateEquip();
            if (bInventory)
                page->inventory->ReloadTab(Inventory2::kToStart);
            if (bSlotCount)
                page->textSlotCount->SetText(
                    Format("{0} / {1}", Items::GetSlotIDCount(Player().GoldCardData), kGoldCardPlaces));
        },
        true);
}

void UIInventoryGoldCard::UpdateEquip() {
    UpdateEquip(inventory->ItemType(), inventory->EquipType());
}

SharedList<Shared<Zelqor::Struct::_ITEM_DATA>> UIInventoryGoldCard::UpdateEquipList() {
    auto worn = SharedList<Shared<Zelqor::Struct::_ITEM_DATA>>::Make();
    // An empty place adds a null, so the list's index stays equal to the place. UpdateEquip relies
    // on this when it pairs the cards with the slots.
    for (const auto& [itemID, slotID] : Items::GetEquipItems(GameData::Inst()->UserData(), inventory->EquipType()))
        worn.Add(slotID != 0 ? Items::FindSlotID(Player().GoldCardData, slotID) : nullptr);
    return worn;
}

// The equip type chooses only the capacity, while the cards come from the grid's current tab. A
// caller must therefore pass the grid's own equip type, as the override above does; with another
// one, the cost of one kind would be set against the capacity of another.
void UIInventoryGoldCard::UpdateEquip(int32_t /*itemType*/, int32_t equipType) {
    // The base class has to be named, since a plain UpdateEquip() would reach this method again
    // through the override and never end.
    UIInventoryBase::UpdateEquip();
    const SharedList<Shared<Zelqor::Struct::_ITEM_DATA>> worn = UpdateEquipList();
    int64_t sum = 0;
    for (size_t place = 0; place < equipSlots.size(); ++place) {
        // Cards that cost 30 and 45 beside an empty place make a sum of 75; the empty place adds
        // nothing and gets the empty frame.
        if (const auto card = worn.At(static_cast<int32_t>(place)))
            sum += card->nCost;
        else
            GameData::SetAtlasImage(equipSlots[place]->rank, kEmptyFrameAtlas, kEmptyFrame);
    }
    // A result below 1 means that the kind has no capacity. The capacity then stays 0, which makes
    // ShowCost leave it out and write the sum alone.
    const int32_t point = Items::GetPointCost(equipType);
    // Here the capacity is taken as the 32-bit number that the server means it to be.
    const int64_t capacity = point >= 1 ? static_cast<int32_t>(Player().llPoint.At(point)) : 0;
    ShowCost(sum, capacity);
}

void UIInventoryGoldCard::UpdateCost() {
    const int32_t equipType = inventory->EquipType();
    const int32_t point = Items::GetPointCost(equipType);
    // The sum comes straight from the user data, so the slots of the row are neither read nor
    // redrawn. For a kind without a capacity both numbers are passed as 0, and the text reads "0".
    const int64_t sum = Items::GetEquipCost(GameData::Inst()->UserData(), equipType);
    ShowCost(point >= 1 ? sum : 0, point >= 1 ? Player().llPoint.At(point) : 0);
    // The badge is named by a string, so the compiler won't notice when the class or method it
    // names is renamed.
    BadgeManager::InstanceCheckMethodName("UIGoldCardExpansion.BadgeCheckCondition");
}

void UIInventoryGoldCard::ShowCost(int64_t sum, int64_t capacity) {
    // This test also keeps a capacity of 0 out of the division; a negative one counts as none. A
    // sum of 75 and a capacity of 100 give "75 / 100" and a gauge value of 0.75. The division is
    // done in double because whole numbers would give 0 for every partly filled gauge.
    if (capacity > 0) {
        textCost->SetText(Format("{0} / {1}", sum, capacity));
        slider->SetNormalizedValue(static_cast<float>(static_cast<double>(sum) / static_cast<double>(capacity)));
    } else {
        textCost->SetText(Format("{0}", sum));
        slider->SetNormalizedValue(0);
    }
}

void UIInventoryGoldCard::OnClickLock(const Ref<ItemSlot>& itemSlot) {
    if (!itemSlot || !itemSlot->itemData)
        return;
    // Cards set the second flag, where the figure page sets the first. The request then carries
    // the opposite of the state found: 0 for a locked card, 1 for an open one.
    const bool locked = Items::IsLockItem(GameData::Inst()->UserData(), itemSlot->Key(), false, true, false, false);
    InterInventory::Send_GoldcardLock(itemSlot->itemData->nSlotID, locked ? 0 : 1, [itemSlot] {
        if (itemSlot)
            itemSlot->UpdateLock();
    });
}

void UIInventoryGoldCard::OnUnequip(int32_t index) {
    const int32_t nType = Items::GetGoldCardType(inventory->EquipType());
    InterWait::Show(true);
    // The tab type is captured before the request, as the grid may have moved to another tab by
    // the time of the reply. The count isn't refreshed afterwards, because emptying a place
    // changes which cards are worn, not which are owned.
    Send_GoldcardEquip(0, nType, index, [page = Ref(this), tabType = inventory->tabType()] {
        InterWait::Show(false);
        if (page)
            page->UpdateData(true, true, false);
        if (const auto window = UGUIManager::GetOpened<InterInventory>())
            window->uiItemInfo->ResetData();
        InterInventory::BadgeAllCheck(tabType);
    });
}

void UIInventoryGoldCard::Send_GoldcardEquip(int32_t nSlotID, int32_t nType, int32_t nEquipSlot, Callback<> response) {
    Network::Packets().Send_GoldcardEquip(StoreReply(&StoreEquipped, IfSucceeded(response)), nSlotID, nType,
                                          nEquipSlot);
}

void UIInventoryGoldCard::PointAtRow() const {
    // The first slot's parent holds the row, so the hint frames the row and not a single card.
    if (!equipSlots.empty())
        InterWhy::Show(equipSlots.front()->Object()->Parent());
}

void UIInventoryGoldCard::PointAtCost() const {
    InterWhy::Show(textCost->Object()->Parent());
}

void UIInventoryGoldCard::OnHelp() {
    ShowHelpPopup("UI_GoldenCard12");
}

void UIInventoryGoldCard::OnToggleTab0(bool on) {
    // A toggle reports being switched off as well as on. Acting on both would let the tab that is
    // being left undo the view of the one being entered.
    if (!on)
        return;
    goCards->SetActive(true);
    uiCollectionGoldCard->Object()->SetActive(false);
    UpdateData(false, true, true);
}

void UIInventoryGoldCard::OnToggleTab1(bool on) {
    if (!on)
        return;
    goCards->SetActive(false);
    uiCollectionGoldCard->Object()->SetActive(true);
    uiCollectionGoldCard->ReloadDataKeepPosition();
}

void UIInventoryGoldCard::OnGoldCardExpansion() {
    const Ref<InterInventory> window = UGUIManager::GetUI<InterInventory>();
    if (!window)
        return;
    // The popup is kept after its first load and opened again from the member. If loading fails
    // the member stays null, so the next call tries again.
    if (!uiGoldCardExpansion)
        uiGoldCardExpansion = window->LoadUI<UIGoldCardExpansion>(UIGoldCardExpansion::fileName);
    if (uiGoldCardExpansion)
        uiGoldCardExpansion->OnOpen();
}

void UIInventoryGoldCard::OnSell() {
    UIExchangeImmediateSellPopup2::OpenFor(*this, uiSellPopup, UIExchangeImmediateSellPopup2::fileNameGoldCard);
}
