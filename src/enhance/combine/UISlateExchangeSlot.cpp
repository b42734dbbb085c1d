/*
 * Takes one slate through a trade for another element's. OnOpen() sets the quantity range and
 * lists the targets, a tap stores the target's place in selectIndex, OnExchange() copies both
 * slates into the confirm popup, and OnConfirm() sends the request. The reply updates the player's
 * records before OnTraded() opens the panel again on the same record. Closing it redraws the slate
 * page and the trade screen around it, since both show counts that a trade changes.
 */
#include "enhance/combine/UISlateExchangeSlot.h"

#include "core/GameUtils.h"
#include "engine/widgets/graphics/Text.h"
#include "enhance/combine/UISlateExchange.h"
#include "flow/state/GameData.h"
#include "inventory/InterInventory.h"
#include "inventory/MinMaxCount.h"
#include "inventory/pages/UIInventorySlate.h"
#include "inventory/rewards/InterReward2.h"
#include "inventory/slots/ItemSlot.h"
#include "protocol/Extensions_Struct.h"
#include "protocol/packets/RewardItem.h"
#include "protocol/packets/player/ItemPackets.h"
#include "protocol/state/player/UserData.h"
#include "tables/Localize.h"
#include "tables/TableManager.h"
#include "tables/rows/items/ItemRows.h"
#include "ui/StoreReply.h"
#include "ui/hints/InterWhy.h"
#include "ui/popups/MessageBox.h"

DEFINE_TYPE(UISlateExchangeSlot);

using namespace Zelqor;

namespace {

/// The same slate in the next element.
constexpr int32_t kElementStep = 1000;

Shared<Struct::_ITEM_DATA> FirstRecord(int32_t itemID) {
    return Extensions_Struct::Find(GameData::Inst()->UserData()->ItemData, itemID);
}

void ShowSlate(ItemSlot& slot, const Shared<_TABLE_ITEM>& row, const Shared<Struct::_ITEM_DATA>& record) {
    slot.SetTable(row);
    slot.SetItemData(record);
    // Written last, so that it stands in place of any count text the slot sets for itself.
    if (record && slot.textCount)
        slot.textCount->SetText(
            Format("{0}: {1}", Localize("UI_ElementalTablet20"), GameUtils::GetUnitNumber(record->nCount)));
}

void StoreTrade(const Packet::_PACKET_RESPONSE_SLATE_TRADE& reply) {
    auto rewards = SharedList<Shared<Packet::_REWARD_ITEM>>::Make();
    Extensions_Struct::Safety(reply.ItemData);
    Extensions_Struct::UpdateItemData(GameData::Inst()->UserData()->ItemData, reply.ItemData,
                                      [&](int32_t, const auto& before, const auto& after) {
                                          if (after->nCount <= before->nCount)
                                              return;
                                          const auto reward = MakeShared<Packet::_REWARD_ITEM>();
                                          reward->nItemID = after->nItemID;
                                          // Only the rise is shown as a reward: from 4 to 9 gives
                                          // 5.
                                          reward->nCount = after->nCount - before->nCount;
                                          rewards.Add(reward);
                                      });
    if (!rewards.empty())
        if (const Ref<InterReward2> popup = UGUIManager::GetUI<InterReward2>())
            popup->OpenReward(rewards);
}

} // namespace

bool UISlateExchangeSlot::Send_SlateTrade(int32_t nItemID, int32_t nTargetItemID, int64_t nCount,
                                          Callback<int32_t> response) {
    if (Network::Packets().IsAwaiting<Packet::_PACKET_REQUEST_SLATE_TRADE>())
        return false;
    const auto handle = [response](const Packet::_PACKET_RESPONSE_SLATE_TRADE& reply) {
        // Records are merged before response() runs, because OnTraded() reads the new count from
        // them. A refusal stores nothing and shows the error sign, yet is still answered.
        if (reply.nReturnCode > 0)
            StoreTrade(reply);
        else
            UIPlayerInfo::ErrorSign(1);
        response(reply.nReturnCode);
    };
    Network::Packets().Send_SlateTrade(HandleReply(handle), nItemID, nTargetItemID, nCount);
    return true;
}

void UISlateExchangeSlot::OnCreate() {
    minMaxCount->onUpdate = Bind(this, &UISlateExchangeSlot::OnCount);
    for (const Ref<ItemSlot>& slot : slateSlots)
        slot->onClickSlot = Bind(this, &UISlateExchangeSlot::OnClickTarget);
}

void UISlateExchangeSlot::OnCount() {
    minMaxCount->SetCountText(Localize("IG_string_szText_258", minMaxCount->count()));
}

void UISlateExchangeSlot::OnOpen(const Shared<_TABLE_ITEM>& row, const Shared<Struct::_ITEM_DATA>& record) {
    // The row and record may be this panel's own baseTbl and baseItem, passed in again by
    // OnTraded() after the last unit has gone.
    if (!row || !record || record->nCount < 1) {
        OnClose();
        return;
    }
    Object()->SetActive(true);
    goConfirmPopup->SetActive(false);
    baseTbl = row;
    baseItem = record;
    ShowSlate(*slateSlot, baseTbl, baseItem);
    minMaxCount->min = 1;
    minMaxCount->max = baseItem->nCount;
    minMaxCount->Setcount(minMaxCount->max);
    selectIndex = -1;
    // All are emptied and hidden first, because the loop below may fill fewer slots than the last
    // time.
    for (const Ref<ItemSlot>& slot : slateSlots) {
        slot->Clear();
        slot->Object()->SetActive(false);
    }

    // The same tier of every element, from the first.
    const auto baseID = static_cast<int32_t>(baseTbl->dwID);
    // Takes the thousands digit out of the id. For 123456 that is 3456 - 456 = 3000, so firstID is
    // 120456, and the ids tried run from there in steps of 1000 to 126456.
    const int32_t firstID = baseID - (baseID % 10000 - baseID % 1000);
    size_t next = 0;
    for (int32_t element = 0; element < static_cast<int32_t>(UISlateExchange::kElements) && next < slateSlots.size();
         ++element) {
        const int32_t targetID = firstID + kElementStep * element;
        // The slate's own element gets no row and so no slot: seven elements leave at most six
        // targets.
        const auto targetRow = targetID != baseID ? TableManager::instance().mTableItem.Find(targetID) : nullptr;
        if (!targetRow)
            continue;
        const Ref<ItemSlot>& slot = slateSlots[next];
        slot->Object()->SetActive(true);
        ShowSlate(*slot, targetRow, FirstRecord(targetID));
        // The place among the filled slots, not the element's number: the two differ once an
        // element is skipped. OnClickTarget() stores it, and OnExchange() uses it as the
        // subscript.
        slot->index = static_cast<int32_t>(next);
        slot->Select(false);
        ++next;
    }
}

void UISlateExchangeSlot::OnClickTarget(const Ref<ItemSlot>& slot) {
    // A slate the player has no record of is in view but cannot be chosen.
    if (!slot->itemData)
        return;
    selectIndex = slot->index;
    ShowSelection();
}

void UISlateExchangeSlot::ShowSelection() {
    for (size_t i = 0; i < slateSlots.size(); ++i)
        slateSlots[i]->Select(static_cast<int32_t>(i) == selectIndex);
}

void UISlateExchangeSlot::OnExchange() {
    // A selectIndex of -1 fails the range check, so a press without a choice ends in a message,
    // whose callback calls InterWhy::Show() on the parent of the target slots.
    if (!InRange(selectIndex, slateSlots.size()) || !baseTbl || !baseItem) {
        const Ref<SceneObject> targets = slateSlots.empty() ? Ref<SceneObject>() : slateSlots[0]->Object()->Parent();
        MessageBox::Set(Localize("IG_string_szText_138"), [targets](bool) {
            if (targets)
                InterWhy::Show(targets);
        });
        return;
    }
    const Ref<ItemSlot>& target = slateSlots[static_cast<size_t>(selectIndex)];
    const std::string count = Localize("IG_string_szText_266", GameUtils::GetDigitNumber(minMaxCount->count()));
    slateSlot1->SetTable(baseTbl);
    slateSlot1->SetItemData(baseItem);
    slateSlot2->SetTable(target->tbl);
    slateSlot2->SetItemData(target->itemData);
    // Both captions give the amount to be traded, in place of the owned counts.
    for (const Ref<ItemSlot>& slot : {slateSlot1, slateSlot2})
        if (slot->textCount)
            slot->textCount->SetText(count);
    goConfirmPopup->SetActive(true);
}

void UISlateExchangeSlot::OnCancelConfirm() {
    goConfirmPopup->SetActive(false);
}

void UISlateExchangeSlot::OnConfirm() {
    if (!slateSlot1->tbl || !slateSlot2->tbl)
        return;
    // The ids come from the popup's two slots, as OnExchange() filled them, and the amount from
    // the picker.
    Send_SlateTrade(static_cast<int32_t>(slateSlot1->tbl->dwID), static_cast<int32_t>(slateSlot2->tbl->dwID),
                    minMaxCount->count(), Bind(this, &UISlateExchangeSlot::OnTraded));
}

// Runs after a refusal as well. Opening again also hides the confirm popup, drops the chosen
// target and sets the quantity to all that is left.
void UISlateExchangeSlot::OnTraded(int32_t /*code*/) {
    // Redraws from the rewritten record, or closes once none of the slate is left.
    OnOpen(baseTbl, baseItem);
}

void UISlateExchangeSlot::OnClose() {
    Object()->SetActive(false);
    if (const auto window = UGUIManager::GetOpened<InterInventory>())
        if (const Ref<UIInventorySlate> page = window->GetComponentInChildren<UIInventorySlate>())
            page->UpdateData();
    if (const Ref<UISlateExchange> trade = GetComponentInParent<UISlateExchange>())
        trade->UpdateTab();
}
