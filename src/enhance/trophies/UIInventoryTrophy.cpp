/*
 * Adapts the shared inventory page to trophies: a tap on the grid hands the node to the details
 * panel, and a tap on a worn place empties that place. The worn row is built from the player's
 * equipped slot ids, looked up among the player's trophies. Taking one off goes to the server
 * first, and the success callback redraws through InterTrophy::Refresh, which covers both this
 * page and the details.
 */
#include "enhance/trophies/UIInventoryTrophy.h"

#include "economy/auction/UIExchangeImmediateSellPopup2.h"
#include "engine/widgets/graphics/Text.h"
#include "enhance/trophies/InterTrophy.h"
#include "flow/state/GameData.h"
#include "inventory/details/UIItemInfoBase.h"
#include "inventory/grids/Inventory2.h"
#include "inventory/slots/ItemSlotThin.h"
#include "protocol/Extensions_Struct.h"
#include "protocol/state/player/ItemData.h"
#include "protocol/state/player/UserData.h"
#include "ui/popups/InterWait.h"

DEFINE_TYPE(UIInventoryTrophy);

namespace Items = Zelqor::Extensions_Struct;

void UIInventoryTrophy::OnCreate() {
    UIInventoryBase::OnCreate();
    inventory->onSelectClicked += [page = Ref(this)](const Shared<ItemNode>& node, bool /*selected*/) {
        if (page && page->uiItemInfoTrophy)
            page->uiItemInfoTrophy->SetItemNode(node);
    };
    for (size_t place = 0; place < equipSlots.size(); ++place)
        equipSlots[place]->onButton = [page = Ref(this), place](auto&&) {
            if (page)
                page->OnUnequip(static_cast<int32_t>(place));
        };
}

SharedList<Shared<Zelqor::Struct::_ITEM_DATA>> UIInventoryTrophy::UpdateEquipList() {
    const auto& player = *GameData::Inst()->UserData();
    auto worn = SharedList<Shared<Zelqor::Struct::_ITEM_DATA>>::Make();
    // An empty place, slot id 0, still adds a null, so that later entries do not move up.
    for (const auto& [itemID, slotID] : Items::GetEquipItems(GameData::Inst()->UserData(), inventory->EquipType()))
        worn.Add(slotID != 0 ? Items::FindSlotID(player.TrophyData, slotID) : nullptr);
    return worn;
}

void UIInventoryTrophy::UpdateEquip() {
    UIInventoryBase::UpdateEquip();
    textSlotCount->SetText(
        Format("{0} / {1}", Items::GetSlotIDCount(GameData::Inst()->UserData()->TrophyData), kTrophyPlaces));
}

void UIInventoryTrophy::OnUnequip(int32_t index) {
    InterWait::Show(true);
    Send_TrophyEquip(0, index, [] {
        InterWait::Show(false);
        if (const Ref<InterTrophy> window = UGUIManager::GetOpened<InterTrophy>())
            window->Refresh();
    });
}

void UIInventoryTrophy::OnSell() {
    UIExchangeImmediateSellPopup2::OpenFor(*this, uiSellPopup, UIExchangeImmediateSellPopup2::fileNameTrophy);
}
