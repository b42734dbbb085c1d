/*
 * Shows the grid of figures with the row of equipped ones, and sends the requests that equip,
 * remove and lock them. The grid's current tab decides which kind the row shows, so a tab change
 * redraws the row. UpdateData redraws the row, the grid and the count separately, as its flags
 * ask. Removing a figure is an equip request with the slot id 0, after which the page redraws
 * itself from the stored user data.
 */
#include "inventory/pages/UIInventoryFigure.h"

#include "core/GameUtils.h"
#include "economy/auction/UIExchangeImmediateSellPopup2.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/graphics/Text.h"
#include "enhance/crystal/InterMagicCrystal.h"
#include "flow/state/GameData.h"
#include "inventory/InterInventory.h"
#include "inventory/details/UIItemInfo.h"
#include "inventory/grids/Inventory2.h"
#include "inventory/slots/ItemSlot.h"
#include "inventory/slots/ItemSlotThin.h"
#include "protocol/Extensions_Struct.h"
#include "protocol/packets/player/FigurePackets.h"
#include "protocol/state/player/EquipmentSets.h"
#include "protocol/state/player/ItemData.h"
#include "protocol/state/player/UserData.h"
#include "tables/rows/items/ItemRows.h"
#include "ui/StoreReply.h"
#include "ui/popups/InterWait.h"

DEFINE_TYPE(UIInventoryFigure);

using namespace Zelqor::Packet;
namespace Items = Zelqor::Extensions_Struct;

namespace {

Zelqor::Struct::_USER_DATA& Player() {
    return *GameData::Inst()->UserData();
}

/// Only into a place that the kind has.
void StoreEquipped(const _PACKET_RESPONSE_FIGURE_EQUIP& reply) {
    // A kind without a tab is skipped, but the abilities that came with the reply are still
    // applied.
    if (const auto tab = Player().FigureTab.At(reply.nType))
        tab->nEquipFigure.TrySet(reply.nEquipSlot, reply.nSlotID);
    GameData::Inst()->UpdateAbility(reply);
}

} // namespace

void UIInventoryFigure::OnCreate() {
    // The selected flag is ignored; the node alone tells whether there is a selection, and a null
    // node is passed on as two nulls.
    inventory->onSelectClicked = [page = Ref(this)](const Shared<ItemNode>& node, bool /*selected*/) {
        page->onSelectItem(node ? node->tbl : nullptr, node ? node->itemData : nullptr);
    };
    UIInventoryBase::OnCreate();
    // Each tab shows how many there are of all kinds.
    inventory->onChangeTabCondition = [page = Ref(this)](auto&&) { page->UpdateData(true, false, true); };
    // Each button captures its own index by value, so the third slot keeps asking for place 2
    // after the loop has ended.
    for (size_t place = 0; place < equipSlots.size(); ++place)
        equipSlots[place]->onButton = [page = Ref(this), place](auto&&) {
            page->OnUnequip(static_cast<int32_t>(place));
        };
}

void UIInventoryFigure::UpdateData(bool bUpdateEquip, bool bInventory, bool bSlotCount) {
    if (bUpdateEquip)
        UpdateEquip();
    if (bInventory)
        inventory->ReloadTab(Inventory2::kKeepPosition);
    if (bSlotCount)
        textSlotCount->SetText(Format("{0} / {1}", Items::GetSlotIDCount(Player().FigureData), kFigurePlaces));
}

void UIInventoryFigure::UpdateEquip() {
    UpdateEquip(inventory->ItemType(), inventory->EquipType());
}

SharedList<Shared<Zelqor::Struct::_ITEM_DATA>> UIInventoryFigure::UpdateEquipList() {
    auto worn = SharedList<Shared<Zelqor::Struct::_ITEM_DATA>>::Make();
    // An empty place adds a null instead of being skipped, which keeps the list's index equal to
    // the place. Slot ids of 12, 0 and 7 give the figure 12, null and the figure 7.
    for (const auto& [itemID, slotID] : Items::GetEquipItems(GameData::Inst()->UserData(), inventory->EquipType()))
        worn.Add(slotID != 0 ? Items::FindSlotID(Player().FigureData, slotID) : nullptr);
    return worn;
}

void UIInventoryFigure::UpdateEquip(int32_t /*itemType*/, int32_t /*equipType*/) {
    // The call must name the base class: a plain UpdateEquip() is this class's override, which
    // leads back here and would recurse without end. Both arguments go unused, because
    // UpdateEquipList reads the kind from the grid. In the loop below, place 0 takes the frame of
    // grade 1, place 1 that of grade 2.
    UIInventoryBase::UpdateEquip();
    // An empty place shows the frame of the grade that belongs there.
    for (size_t place = 0; place < equipSlots.size(); ++place)
        if (equipSlots[place]->itemID == 0)
            GameData::SetIcon(equipSlots[place]->rank, GameData::GetGradeFrameIcon(static_cast<int32_t>(place) + 1));
}

void UIInventoryFigure::OnClickLock(const Ref<ItemSlot>& itemSlot) {
    if (!itemSlot || !itemSlot->itemData)
        return;
    const bool locked = Items::IsLockItem(GameData::Inst()->UserData(), itemSlot->Key(), true, false, false, false);
    // The request carries the wanted state, not a toggle: a locked figure sends 0, an open one 1.
    // The slot may be gone when the reply comes, so it is tested again before it is redrawn.
    InterInventory::Send_FigureLock(itemSlot->itemData->nSlotID, locked ? 0 : 1, [itemSlot] {
        if (itemSlot)
            itemSlot->UpdateLock();
    });
}

void UIInventoryFigure::OnUnequip(int32_t index) {
    const int32_t nType = Items::GetFigureType(inventory->EquipType());
    InterWait::Show(true);
    // The tab type is captured now, since the grid may stand on another tab when the reply comes.
    // In the callback the wait is lifted before the page is tested, so it ends even if the page
    // has gone meanwhile.
    Send_FigureEquip(0, nType, index, [page = Ref(this), tabType = inventory->tabType()] {
        InterWait::Show(false);
        if (page)
            page->UpdateData(true, true, false);
        if (const auto window = UGUIManager::GetOpened<InterInventory>())
            window->uiItemInfo->ResetData();
        InterInventory::BadgeAllCheck(tabType);
    });
}

void UIInventoryFigure::Send_FigureEquip(int32_t nSlotID, int32_t nType, int32_t nEquipSlot, Callback<> response) {
    Network::Packets().Send_FigureEquip(StoreReply(&StoreEquipped, IfSucceeded(response)), nSlotID, nType, nEquipSlot);
}

void UIInventoryFigure::OnMagicCrystal() {
    if (const Ref<InterMagicCrystal> crystal = UGUIManager::GetUI<InterMagicCrystal>())
        crystal->OnOpen();
}

void UIInventoryFigure::OnSell() {
    UIExchangeImmediateSellPopup2::OpenFor(*this, uiSellPopup, UIExchangeImmediateSellPopup2::fileName);
}
