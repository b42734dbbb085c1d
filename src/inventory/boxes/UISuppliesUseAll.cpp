/*
 * Opens the stacks that the player ticks, one item after another, in a task that runs across
 * frames. UseAll starts a repeater for each item and waits on two flags: bExit ends that item,
 * bExitAll the whole run. Replies, the repeater's end and the reward popup's cancel set them, so
 * they live in shared Run and Opening objects that late callbacks can still reach.
 */
#include "inventory/boxes/UISuppliesUseAll.h"

#include "engine/time/Time.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/ScrollView.h"
#include "engine/widgets/controls/Toggle.h"
#include "enhance/treasure/InterTreasure.h"
#include "flow/panels/InterLoading.h"
#include "flow/state/inventory/InventoryData.h"
#include "inventory/InterInventory.h"
#include "inventory/boxes/UISuppliesUse.h"
#include "inventory/grids/Inventory2.h"
#include "inventory/pages/UIInventorySupplies.h"
#include "inventory/rewards/InterReward2.h"
#include "inventory/slots/ItemSlot.h"
#include "net/PacketManager.h"
#include "net/SocketMng.h"
#include "protocol/Extensions_Struct.h"
#include "protocol/state/player/ItemData.h"
#include "protocol/state/player/UserData.h"
#include "tables/Localize.h"
#include "tables/TableManager.h"
#include "tables/rows/CurrentPlayer.h"
#include "tables/rows/items/ItemRows.h"
#include "ui/Controls.h"
#include "ui/UIPlayerInfo.h"
#include "ui/badges/BadgeManager.h"
#include "ui/popups/InterAttention.h"

DEFINE_TYPE(UISuppliesUseAll);

using namespace Zelqor::Enum;
namespace Items = Zelqor::Extensions_Struct;

namespace {

constexpr float kToggleRefresh = 1;

Shared<Zelqor::Struct::_ITEM_DATA> OwnedStack(int32_t itemID) {
    return Items::Find(CurrentPlayer().Inventory, itemID);
}

bool IsConnectionLost() {
    const auto manager = Network::SocketMng::Get();
    return !manager || manager->IsDown();
}

Ref<UIInventorySupplies> SuppliesPage() {
    const auto window = UGUIManager::GetOpened<InterInventory>();
    return window ? window->uiInventorySupplies : Ref<UIInventorySupplies>();
}

} // namespace

// Choosing

void UISuppliesUseAll::OnOpen(const SharedList<Shared<ItemNode>>& list) {
    Object()->SetActive(true);
    Controls::SetActive(baseItem, false);
    button->SetInteractable(false);
    toggleAll->SetIsOnSilently(false);
    for (const auto& [itemID, slot] : items)
        if (slot)
            slot->Object()->Destroy();
    scrollRect->SetVerticalNormalizedPosition(1);
    items.clear();
    for (const Shared<ItemNode>& node : list) {
        if (!node || !node->tbl)
            continue;
        const Ref<ItemSlot> slot = Instantiate(baseItem, baseItem->Object()->Parent());
        const auto itemID = static_cast<int32_t>(node->tbl->dwID);
        slot->Object()->SetName(FormatValue(itemID));
        slot->Object()->SetActive(true);
        slot->onClickSlot = Bind(this, &UISuppliesUseAll::OnClickItem);
        slot->SetTable(node->tbl);
        slot->SetItemData(node->itemData);
        slot->Select(false);
        items[itemID] = slot;
    }
    // Cancelled first, so opening the list twice leaves one timer. The method goes by its name as
    // text: renaming UpdateToggle means changing it here, in OnDisable and in OPERATIONS.
    CancelInvoke("UpdateToggle");
    InvokeRepeating("UpdateToggle", kToggleRefresh, kToggleRefresh);
}

void UISuppliesUseAll::OnClickItem(const Ref<ItemSlot>& itemSlot) {
    itemSlot->Select();
    UpdateButton();
    UpdateToggle();
}

void UISuppliesUseAll::OnToggleAll(bool bToggle) {
    for (const auto& [itemID, slot] : items)
        slot->Select(bToggle);
    UpdateButton();
}

void UISuppliesUseAll::UpdateButton() {
    button->SetInteractable(std::ranges::any_of(items, [](const auto& item) { return item.second->IsSelect(); }));
}

void UISuppliesUseAll::UpdateToggle() {
    // Hidden slots don't count against it: with five slots, one hidden and the other four ticked,
    // the toggle goes on. With no slots at all it is on too.
    const bool all = std::ranges::all_of(
        items, [](const auto& item) { return !item.second->Object()->ActiveSelf() || item.second->IsSelect(); });
    // Set silently, because OnToggleAll(false) would untick the rest as soon as one slot is
    // unticked.
    toggleAll->SetIsOnSilently(all);
}

// The run

void UISuppliesUseAll::OnButton() {
    // A running task is stopped first. The new run gets its own flags, so a late reply to the old
    // one can't end it.
    StopAllTasks();
    StartTask(UseAll(std::make_shared<Run>()));
}

// Takes the pointer by value: the task outlives the call, and a reference could dangle after the
// first wait.
Task UISuppliesUseAll::UseAll(std::shared_ptr<Run> run) {
    co_await NextFrame();
    run->bExitAll = false;
    run->interReward = UGUIManager::GetUI<InterReward2>();
    if (run->interReward)
        run->interReward->onCancel = [run] { run->bExitAll = true; };

    // Copied out first, since RemoveSlot erases from items while the run is under way and ticks
    // may change between frames.
    std::vector<int32_t> chosen;
    for (const auto& [itemID, slot] : items)
        if (slot->IsSelect() && slot->itemData)
            chosen.push_back(slot->itemData->nItemID);

    for (const int32_t itemID : chosen) {
        const auto opening = std::make_shared<Opening>();
        opening->itemID = itemID;
        opening->itemData = OwnedStack(itemID);
        if (!opening->itemData) {
            RemoveSlot(itemID);
            continue;
        }
        const auto row = TableManager::instance().mTableItem.Find(itemID);
        opening->bFigureBox = row && row->dwItemType == ITEMTYPE_PACK_FIGURE_ITEM;
        opening->remainCount = row ? UISuppliesUse::OpenableCount(*row, opening->itemData->nCount) : 0;
        opening->startTime = Time::Unscaled();

        // A stack of 450 makes 2.25, so 3 requests; figure boxes with room for 30 figures make 1.
        // Without a table row or without room there are 0 steps.
        const int32_t steps =
            CeilToInt(static_cast<double>(opening->remainCount) / static_cast<double>(UISuppliesUse::kMostAtOnce));
        const auto step = [self = Ref(this), run, opening](int32_t /*index*/, Callback<bool> answer) {
            if (self)
                self->OnStep(run, opening, std::move(answer));
        };
        StartTask(Network::PacketManager::Repeater(steps, step, {}, [opening] { opening->bExit = true; }));

        // OnStep sets startTime again for each request, so the 3 seconds bound one reply and not
        // the whole item. Unscaled time keeps counting when game time is slowed or paused. A
        // timeout or a lost connection ends the whole run, not just this item.
        while (!opening->bExit && !run->bExitAll) {
            if (IsConnectionLost() || Time::Unscaled() - opening->startTime > kPatience) {
                opening->bExit = true;
                run->bExitAll = true;
            }
            co_await NextFrame();
        }
        RefreshSlot(*opening);
        if (run->bExitAll)
            break;
    }

    // Looks at unticked stacks as well: the popup stays while one slot still holds something.
    const bool anyLeft = std::ranges::any_of(items, [](const auto& item) {
        const auto& owned = item.second->itemData;
        return owned && owned->nItemID != 0 && owned->nCount != 0;
    });
    if (!anyLeft)
        Object()->SetActive(false);
    if (const Ref<UIInventorySupplies> page = SuppliesPage())
        page->inventory->ReloadTab(Inventory2::kKeepPosition);
    Log::Info("done");
}

void UISuppliesUseAll::OnStep(const std::shared_ptr<Run>& run, const std::shared_ptr<Opening>& opening,
                              Callback<bool> answer) {
    opening->itemData = OwnedStack(opening->itemID);
    if (!opening->itemData || run->bExitAll || InterLoading::bLoading)
        return answer(false);
    const auto row = TableManager::instance().mTableItem.Find(opening->itemID);
    opening->remainCount = row ? UISuppliesUse::OpenableCount(*row, opening->itemData->nCount) : 0;
    opening->startTime = Time::Unscaled();
    const auto opened = [self = Ref(this), run, opening, answer](int32_t retValue,
                                                                 const UISuppliesUse::Rewards& rewardItems) {
        // A refusal ends both the item and the run, so the stacks after it aren't tried. A success
        // without rewards shows nothing but still goes on.
        if (retValue <= 0) {
            // On top of the count of every refused opening: a run that stops is worth telling apart.
            UIPlayerInfo::ErrorSign(1);
            if (run->interReward)
                run->interReward->OnClose();
            opening->bExit = true;
            run->bExitAll = true;
        } else if (!rewardItems.empty() && run->interReward) {
            run->interReward->OpenReward(rewardItems);
        }
        // The popup may be gone when the reply comes, but the repeater still gets its answer.
        if (self)
            self->ShowStack(opening->itemID);
        answer(retValue > 0);
    };
    // Sends nothing once no figure has room, and then the run ends when it has waited long enough.
    UISuppliesUse::Send_BoxOpen(opening->itemID, std::min(opening->remainCount, UISuppliesUse::kMostAtOnce), 0, opened);
}

Ref<ItemSlot> UISuppliesUseAll::ShowStack(int32_t itemID) {
    const auto found = items.find(itemID);
    if (found == items.end())
        return {};
    // Without a node the slot keeps what it showed before, and the caller still gets it.
    if (const auto node = InventoryData::FindItemNode({itemID, 0}))
        found->second->SetItemNode(node);
    return found->second;
}

bool UISuppliesUseAll::RefreshSlot(const Opening& opening) {
    const Ref<ItemSlot> slot = ShowStack(opening.itemID);
    if (!slot)
        return false;
    if (!slot->itemData || slot->itemData->nCount == 0) {
        RemoveSlot(opening.itemID);
        return false;
    }
    slot->UpdateCount(0, 0, false);
    // Unticked so that the next run skips it: boxes are left, but there is no room for another
    // figure.
    if (opening.bFigureBox && UISuppliesUse::FreeFigurePlaces() == 0) {
        slot->NotExist(true);
        slot->Select(false);
        InterAttention::Set(Localize("ERROR_INVENTORY_OVER"));
    }
    return true;
}

void UISuppliesUseAll::RemoveSlot(int32_t itemID) {
    const auto found = items.find(itemID);
    if (found == items.end())
        return;
    // Erasing drops just the map's reference, so the object on screen is destroyed first.
    if (found->second)
        found->second->Object()->Destroy();
    items.erase(found);
}

// Closing

void UISuppliesUseAll::OnClose() {
    Object()->SetActive(false);
}

void UISuppliesUseAll::OnDisable() {
    StopAllTasks();
    CancelInvoke("UpdateToggle");
    if (!BadgeManager::Get())
        return;
    // The badges are updated just when the reply has arrived; the page is updated either way, if
    // the inventory is open by then.
    InterInventory::Send_InventoryInfo([](bool arrived) {
        if (arrived) {
            InterTreasure::BadgeTreasureUpdate();
            InterInventory::BadgeAllCheck(0);
        }
        if (const Ref<UIInventorySupplies> page = SuppliesPage())
            page->UpdateData();
    });
    BadgeManager::InstanceCheckMethodName("InterSkill");
}
