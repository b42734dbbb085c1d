/*
 * Trades copies of an item for the next one in the grid and shows the effect on both counts
 * beforehand. UpdateItemData() prepares the shown item: it reads the copies per combine into step,
 * fills the result slot and sets the range of the quantity picker. The picker's updates lead to
 * UpdateData(), which redraws the counts. OnCombine() sends the request, the reply is merged into
 * the player's items, and OnCombined() redraws from them.
 */
#include "enhance/combine/UIItemCombine.h"

#include "battle/sound/AudioManager.h"
#include "core/GameUtils.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/graphics/Text.h"
#include "engine/world/particles/ParticleSystem.h"
#include "flow/state/GameData.h"
#include "inventory/InterInventory.h"
#include "inventory/MinMaxCount.h"
#include "inventory/grids/Inventory.h"
#include "inventory/slots/ItemSlot.h"
#include "protocol/Enums.h"
#include "protocol/Extensions_Struct.h"
#include "protocol/packets/player/ItemPackets.h"
#include "protocol/state/player/UserData.h"
#include "tables/Localize.h"
#include "tables/TableHelper.h"
#include "tables/TableManager.h"
#include "tables/rows/items/ItemRows.h"
#include "tables/rows/items/LootRows.h"
#include "ui/StoreReply.h"
#include "ui/popups/InterAttention.h"

DEFINE_TYPE(UIItemCombine);

using namespace Zelqor;
using Packet::_PACKET_REQUEST_ALL_MIX_ITEM;
using Packet::_PACKET_REQUEST_MIX_ITEM;

namespace {

/// Beyond this grade nothing is combined by hand.
constexpr int32_t kHighestCombined = Enum::ITEMGRADE_BLUEGREEN;

// A record is enough, even one whose count is 0.
bool IsOwned(const Ref<ItemSlot>& slot) {
    return static_cast<bool>(slot->itemData);
}

bool IsCombinable(const Ref<ItemSlot>& slot) {
    return slot && slot->tbl && slot->tbl->dwGradeMain <= kHighestCombined;
}

/// Merges the server's records; gives whether any of them changed the list. `gains` hears by how much each count rose.
bool StoreItems(const SharedList<Shared<Struct::_ITEM_DATA>>& items, std::map<int32_t, int64_t>* gains = nullptr) {
    bool changed = false;
    Extensions_Struct::Safety(items);
    Extensions_Struct::UpdateItemData(GameData::Inst()->UserData()->ItemData, items,
                                      [&](int32_t, const auto& entry, const auto& now) {
                                          changed = true;
                                          // A record not held before counts from 0. Rises add up
                                          // by item id, so two records of one item that grow by 2
                                          // and 3 give 5; a fall, such as that of the copies used
                                          // up, is not noted.
                                          if (const int64_t was = entry ? entry->nCount : 0; gains && now->nCount > was)
                                              (*gains)[now->nItemID] += now->nCount - was;
                                      });
    return changed;
}

} // namespace

// Requests

bool UIItemCombine::Send_MixItem(int32_t nItemID, int64_t count, Callback<> response) {
    if (Network::Packets().IsAwaiting<_PACKET_REQUEST_MIX_ITEM>())
        return false;
    // The player is told what the combine made, as the records that came back show it.
    const auto store = [](const Packet::_PACKET_RESPONSE_MIX_ITEM& reply) {
        std::map<int32_t, int64_t> gains;
        StoreItems(reply.ItemData, &gains);
        std::vector<std::string> made;
        for (const auto& [itemID, gain] : gains)
            made.push_back(
                Localize("UI_made_count", TableHelper::GetItemName(itemID), GameUtils::GetDigitNumber(gain)));
        if (!made.empty())
            InterAttention::Set(Strings::Join(made, "\n"));
    };
    Network::Packets().Send_MixItem(StoreReply(store, IfSucceeded(std::move(response))), nItemID, count);
    return true;
}

bool UIItemCombine::Send_AllMixItem(int32_t nEquipType, Callback<> response) {
    if (Network::Packets().IsAwaiting<_PACKET_REQUEST_ALL_MIX_ITEM>())
        return false;
    const auto handle = [response](const Packet::_PACKET_RESPONSE_ALL_MIX_ITEM& reply) {
        if (reply.nReturnCode <= 0)
            return;
        if (StoreItems(reply.ItemData)) {
            InterAttention::Set(Localize("IG_string_szText_96"), /*showfx=*/true);
            AudioManager::PlayEffect("ui_message_01");
        } else {
            InterAttention::Set(Localize("IG_string_szText_97"), /*showfx=*/true);
            AudioManager::PlayEffect("ui_message_02");
        }
        // Also reached when nothing changed: the reply was still a success, and the caller is
        // waiting for it.
        response();
    };
    Network::Packets().Send_AllMixItem(HandleReply(handle), nEquipType);
    return true;
}

// Drawing

void UIItemCombine::OnCreate() {
    minMaxCount->onUpdate = Bind(this, &UIItemCombine::UpdateData);
}

void UIItemCombine::OnEnable() {
    GameUtils::SetActive(fx, false);
}

// A row whose value is 0 or less counts as none, which keeps step at 1 or more where
// UpdateItemData() divides by it.
bool UIItemCombine::HasMixRow() const {
    return tblitemMix && tblitemMix->dwvalue1 > 0;
}

void UIItemCombine::UpdateItemData() {
    UIItemUpgrade::UpdateItemData();
    // Back to 1 first, so that an item without a mix row does not keep the previous item's step.
    step = 1;
    tblitemMix = TableManager::instance().mTableItemMix.Find(itemNode->nItemID);
    if (!tblItem || !HasMixRow()) {
        btnCombine->SetInteractable(false);
        textMessage->SetText(Localize("IG_string_szText_187"));
        nextSlot->Clear();
        // With a maximum of 0 the picker has nothing to offer, and OnCombine() returns at a count
        // of 0.
        minMaxCount->max = 0;
        minMaxCount->Setcount(0);
        return;
    }
    step = tblitemMix->dwvalue1;
    textMessage->SetText(Localize("IG_string_szText_75", step));
    btnCombine->SetInteractable(true);

    // The grid's walk stops short of a grade that is still locked.
    const Ref<Inventory> grid = InterInventory::CurrentGrid();
    // No filter is passed here, unlike in OnPre() and OnNext(): the result is shown even if the
    // player owns none of it.
    if (const Ref<ItemSlot> result = grid ? grid->NextSlot(itemNode->nItemID) : Ref<ItemSlot>();
        result && result->tbl) {
        result->UpdateUserData();
        nextSlot->SetTable(result->tbl);
        nextSlot->UpdateUserData();
    } else {
        nextSlot->Clear();
    }
    minMaxCount->min = 0;
    // Whole combines only: 10 copies at 3 each allow 3, with 1 left over. 5000 copies would allow
    // 1666 and are held to 1000. A negative count is taken as 0.
    minMaxCount->max = std::min(std::max<int64_t>(itemNode->nCount, 0) / step, kMostAtOnce);
    minMaxCount->Setcount(minMaxCount->max);
}

void UIItemCombine::UpdateData() {
    if (!tblItem)
        return;
    if (!HasMixRow()) {
        btnCombine->SetInteractable(false);
        textCount->SetText("");
        textCountNext->SetText("");
        return;
    }
    const int64_t combines = minMaxCount->count();
    const int64_t have = itemNode->nCount;
    const int64_t haveNext = nextSlot->itemData ? nextSlot->itemData->nCount : 0;
    if (combines > 0) {
        // With 10 copies, a step of 3 and 3 combines this reads 10 (-9), and the next item shows
        // (+3): one combine makes one piece.
        textCount->SetText(Format("{0} <color=\"red\">(-{1})</color>", have, WrappingMul(combines, int64_t{step})));
        textCountNext->SetText(Format("{0} <color=\"green\">(+{1})</color>", haveNext, combines));
    } else {
        textCount->SetText(Format("{0}", have));
        textCountNext->SetText(Format("{0}", haveNext));
    }
    btnCombine->SetInteractable(combines != 0);
}

// Controls

void UIItemCombine::OnPre() {
    const Ref<Inventory> grid = InterInventory::CurrentGrid();
    const Ref<ItemSlot> slot = grid ? grid->PreSlot(itemNode->nItemID, &IsOwned) : Ref<ItemSlot>();
    // With no owned slot before this one, or one above the blue-green grade, the current item
    // stays.
    if (IsCombinable(slot))
        ShowItem(slot->itemData);
}

void UIItemCombine::OnNext() {
    const Ref<Inventory> grid = InterInventory::CurrentGrid();
    const Ref<ItemSlot> slot = grid ? grid->NextSlot(itemNode->nItemID, &IsOwned) : Ref<ItemSlot>();
    if (!IsCombinable(slot))
        return;
    // Its result has to be there, open and combinable too.
    const Ref<ItemSlot> result = grid->NextSlot(static_cast<int32_t>(slot->tbl->dwID));
    if (IsCombinable(result) && result->tbl->IsEnableGrade())
        ShowItem(slot->itemData);
}

void UIItemCombine::OnCombine() {
    const int64_t combines = minMaxCount->count();
    if (combines == 0 || !tblItem)
        return;
    // The id sent is the one GetMixID() gives for the item, not the item's own. The callback
    // checks self, as the screen may be gone by the time the reply comes.
    Send_MixItem(TableHelper::GetMixID(itemNode->nItemID, 0), combines, [self = Ref(this)] {
        if (self)
            self->OnCombined();
    });
}

void UIItemCombine::OnCombined() {
    // Noted before the item is shown again, since UpdateItemData() can clear nextSlot.
    const int32_t resultID = nextSlot->tbl ? static_cast<int32_t>(nextSlot->tbl->dwID) : 0;
    ShowItem(FindOwned(itemNode->nItemID));
    if (fx) {
        fx->Object()->SetActive(true);
        // Stopped first, so that a second combine soon after the last starts the effect over.
        fx->Stop();
        fx->Play();
    }
    // Only the two pieces whose counts the combine touches are refreshed in the grid; an id of 0
    // means that there was no result slot.
    if (const Ref<Inventory> grid = InterInventory::CurrentGrid())
        for (const int32_t itemID : {itemNode->nItemID, resultID})
            if (const Ref<ItemSlot> slot = itemID != 0 ? grid->GetItemSlot(itemID) : Ref<ItemSlot>())
                slot->UpdateCount(0, 0, false);
}
