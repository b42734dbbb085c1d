/*
 * Connects handlers to the push, record and UI hooks, so that code which knows just the hooks can
 * draw item slots, show rewards and refresh the inventory. ConnectInventory is the entry point and
 * passes on to ConnectRewards and ConnectInventoryPages. The two draw handlers share SlotIn, which
 * keeps a slot in its place and reuses it on the next draw. The reward popup handlers ask
 * UGUIManager for their window at each call and do nothing when they get none.
 */
#include "engine/resources/Resources.h"
#include "engine/widgets/graphics/Image.h"
#include "growth/skills/InterSkill.h"
#include "inventory/InterInventory.h"
#include "inventory/details/ItemInfoConjurant.h"
#include "inventory/details/ItemInfoMercenary.h"
#include "inventory/grids/Inventory.h"
#include "inventory/pages/UIInventoryConjurant.h"
#include "inventory/pages/UIInventoryMercenary.h"
#include "inventory/rewards/InterReward.h"
#include "inventory/rewards/InterReward2.h"
#include "inventory/rewards/InterRewardRecord.h"
#include "inventory/slots/ItemSlotThin.h"
#include "net/PushHooks.h"
#include "protocol/RecordHooks.h"
#include "ui/Controls.h"
#include "ui/UIHooks.h"

void ConnectInventoryPages();

namespace {

/// The slot that fills one of the framework's empty rectangles, made at the first call.
template <class Slot>
Ref<Slot> SlotIn(const Ref<SceneObject>& place, std::string_view templatePath) {
    // Inactive slots count too; otherwise a hidden slot would be missed and a second one
    // instantiated beside it.
    if (const Ref<Slot> slot = place->GetComponentInChildren<Slot>(Inactive::Include))
        return slot;
    return Resources::LoadTemplate(templatePath)->Instantiate(place)->GetComponent<Slot>();
}

void DrawNeededItem(const Ref<SceneObject>& place, const UIHooks::NeededItem& item) {
    const auto slot = SlotIn<ItemSlot>(place, "Datas/UI/Items/NeededItem");
    // The table entry is drawn first with a count of 0, and the optional parts then go over it:
    // the owned item, the needed count, and last a ready text for textCount.
    slot->SetTableCount(item.itemID, 0);
    if (item.owned)
        slot->SetItemData(item.owned);
    if (item.neededCount != 0)
        slot->UpdateCount(0, item.neededCount, false);
    if (!item.countText.empty())
        Controls::SetText(slot->textCount, item.countText);
}

bool DrawTooltipItem(const Ref<SceneObject>& place, int32_t itemID) {
    const auto slot = SlotIn<ItemSlotThin>(place, "Datas/UI/Items/TooltipItem");
    slot->SetTable(itemID, 0);
    slot->UpdateTableStarGrade();
    Controls::SetActive(slot->textCount, false);
    // Tells the caller whether the icon ended up with a sprite for this item.
    return static_cast<bool>(slot->icon->GetSprite());
}

void ConnectRewards() {
    PushHooks::openRewardPopup.Connect([](Zelqor::Enum::eUI kind, const Rewards::List& rewards, int32_t seconds) {
        if (const auto popup = UGUIManager::GetUI<InterReward>())
            popup->OpenReward(kind, rewards, seconds);
    });
    // GetOpened rather than GetUI: a message is for a popup that is already open, and is dropped
    // otherwise.
    PushHooks::setRewardPopupMessage.Connect([](const std::string& text) {
        if (const auto popup = UGUIManager::GetOpened<InterReward>())
            popup->SetMessage(text);
    });
    PushHooks::openWideRewardPopup.Connect([](const Rewards::List& rewards) {
        if (const auto popup = UGUIManager::GetUI<InterReward2>())
            popup->OpenReward(rewards);
    });
    PushHooks::openDeveloperRewardPopup.Connect([](const Rewards::List& rewards) {
        if (const auto popup = UGUIManager::GetUI<InterReward2>())
            popup->OpenDev(rewards);
    });

    // The tally goes through static functions, so it needs no record window; rewardsDelivered
    // redraws that window if it is open.
    PushHooks::rewardsTallied.Connect([](const Rewards::List& rewards) { InterRewardRecord::AddCount(rewards); });
    RecordHooks::pointGained.Connect(&InterRewardRecord::AddPoint);
    PushHooks::rewardsDelivered.Connect([] {
        if (const auto record = UGUIManager::GetOpened<InterRewardRecord>())
            record->UpdateItemData();
    });
}

} // namespace

void ConnectInventory() {
    UIHooks::drawNeededItem.Connect(&DrawNeededItem);
    UIHooks::drawTooltipItem.Connect(&DrawTooltipItem);
    UIHooks::windowsRemoved.Connect(&Inventory::ForgetTables);
    UIHooks::windowsRemoved.Connect(&UIInventoryMercenary::ForgetTables);
    UIHooks::windowsRemoved.Connect(&UIInventoryConjurant::ForgetTables);
    PushHooks::mercenaryReceived.Connect([](int32_t itemID) { ItemInfoMercenary::SendMercenaryEquip(itemID); });
    PushHooks::conjurantReceived.Connect(&ItemInfoConjurant::AddConjurantData);
    // `done` is copied into the callback, because the reply comes after this handler has returned.
    // The flag is ignored, so `done` runs after a time-out as well, and once more if the reply
    // still arrives.
    PushHooks::reloadInventory.Connect([](const Callback<>& done) {
        InterInventory::Send_InventoryInfo([done](bool /*answered*/) {
            // Skill books and rune stones come with the inventory, and the skill window counts them.
            InterSkill::StockChanged();
            done();
        });
    });
    ConnectRewards();
    ConnectInventoryPages();
}
