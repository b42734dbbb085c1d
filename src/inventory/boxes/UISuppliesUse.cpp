/*
 * Lets the player choose how many of one stack to open, and for a choice box which reward, then
 * requests it and shows what came back. SetData fills the popup from the player's data and sets
 * nItemID, which the later steps read, so it has to run first. A single opening goes through
 * Send_BoxOpen to OnOpened, an automatic one through a repeater that calls OnStep for each
 * request. Both lead to Refresh, which reads the stack anew and drops the count and the pick.
 */
#include "inventory/boxes/UISuppliesUse.h"

#include "core/GameUtils.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/ScrollView.h"
#include "engine/widgets/controls/Toggle.h"
#include "enhance/treasure/InterTreasure.h"
#include "flow/panels/InterLoading.h"
#include "flow/state/GameData.h"
#include "inventory/InterInventory.h"
#include "inventory/MinMaxCount.h"
#include "inventory/details/UIItemInfo.h"
#include "inventory/grids/Inventory.h"
#include "inventory/pages/UIInventorySupplies.h"
#include "inventory/rewards/InterReward2.h"
#include "inventory/slots/ItemSlot.h"
#include "net/PacketManager.h"
#include "protocol/EquipSlotTool.h"
#include "protocol/Extensions_Struct.h"
#include "protocol/state/player/ItemData.h"
#include "protocol/state/player/UserData.h"
#include "tables/Localize.h"
#include "tables/TableHelper.h"
#include "tables/TableManager.h"
#include "tables/rows/CurrentPlayer.h"
#include "tables/rows/items/ItemRows.h"
#include "tables/rows/items/LootRows.h"
#include "ui/Controls.h"
#include "ui/badges/BadgeManager.h"
#include "ui/hints/InterWhy.h"
#include "ui/popups/InterAttention.h"
#include "ui/popups/MessageBox.h"

DEFINE_TYPE(UISuppliesUse);

using namespace Zelqor::Enum;
namespace Items = Zelqor::Extensions_Struct;

namespace {

/// The count type of a group from which the player picks one reward, in place of a draw.
constexpr int32_t kChoiceGroup = 3;

/// The reward rows of the box's choice groups, in order.
std::vector<Shared<_TABLE_ITEM>> ChoicesOf(const _TABLE_ITEM& box, Callback<> afterGroup = {}) {
    // Places holding 0 and ids without a table row are left out. afterGroup runs once for each
    // choice group, even one that added no row.
    std::vector<Shared<_TABLE_ITEM>> choices;
    TableHelper::GetGetPackTable(box.dwItemDropIndex, [&](int32_t /*rate*/, const auto& group) {
        if (group->dwCountType != kChoiceGroup)
            return;
        for (const int32_t reward : group->dwItemIndex)
            if (const auto row = reward != 0 ? TableManager::instance().mTableItem.Find(reward) : nullptr)
                choices.push_back(row);
        afterGroup();
    });
    return choices;
}

void ReportSeen(const Shared<Zelqor::Struct::_ITEM_DATA>& entry) {
    InterInventory::Send_Reddot(entry->nItemID, TableHelper::GetRedDotMask(entry, nullptr, nullptr), {});
}

} // namespace

void UISuppliesUse::OnCreate() {
    Controls::SetActive(baseItem, false);
}

Shared<Zelqor::Struct::_ITEM_DATA> UISuppliesUse::Owned() const {
    return Items::Find(CurrentPlayer().Inventory, nItemID);
}

int32_t UISuppliesUse::FreeFigurePlaces() {
    return Items::GetSlotRemainCount(CurrentPlayer().FigureData, kFigurePlaces);
}

int64_t UISuppliesUse::OpenableCount(const _TABLE_ITEM& row, int64_t owned) {
    return row.dwItemType == ITEMTYPE_PACK_FIGURE_ITEM ? std::min<int64_t>(owned, FreeFigurePlaces()) : owned;
}

bool UISuppliesUse::IsFigureBox() const {
    const auto row = TableManager::instance().mTableItem.Find(nItemID);
    return row && row->dwItemType == ITEMTYPE_PACK_FIGURE_ITEM;
}

// Showing a box

void UISuppliesUse::SetData(int32_t itemID) {
    // Cleared before the checks, so each early return leaves no box set. A missing entry leaves
    // the popup as it stands, while an entry with a count of 0 hides it.
    nItemID = 0;
    const auto entry = Items::Find(CurrentPlayer().Inventory, itemID);
    if (!entry)
        return;
    if (entry->nCount == 0) {
        if (Object()->ActiveSelf())
            Object()->SetActive(false);
        if (const auto window = UGUIManager::GetOpened<InterInventory>()) {
            window->uiItemInfo->Clear();
            if (const Ref<Inventory> grid = window->GetInventory())
                grid->UpdateData(/*scrollReposition=*/false);
        }
        return;
    }
    const auto row = TableManager::instance().mTableItem.Find(itemID);
    if (!row)
        return;

    nItemID = itemID;
    Object()->SetActive(true);
    itemSlot->SetTable(row);
    itemSlot->SetItemData(entry);
    textName->SetText(row->ItemName());
    textName2->SetText(row->ItemName());
    textMessage->SetText(Format("{0} : {1}", Localize("IG_string_szText_134"), entry->nCount));

    // A stack of 350 gives 200; if it holds figure boxes and there is room for 120 figures, it
    // gives 120.
    int64_t most = std::min(entry->nCount, kMostAtOnce);
    if (row->dwItemType == ITEMTYPE_PACK_FIGURE_ITEM) {
        most = std::min<int64_t>(most, FreeFigurePlaces());
        if (FreeFigurePlaces() == 0)
            InterAttention::Set(Localize("ERROR_INVENTORY_OVER"));
    }
    // Bound before Setcount, which calls it at once and clamps to the range set here. When most is
    // 0, Setcount also lowers min from 1 to 0, so the count becomes 0 and OnUpdateCondition
    // disables the button.
    minMaxCount->onUpdate = Bind(this, &UISuppliesUse::OnUpdateCondition);
    minMaxCount->min = 1;
    minMaxCount->max = most;
    minMaxCount->Setcount(most);

    // The automatic mode starts off and is offered just for stacks that one request can't empty:
    // 201 qualifies, 200 doesn't.
    toggleAuto->SetIsOn(false);
    toggleAuto->SetInteractable(entry->nCount > kMostAtOnce);
    // Runs after the count was set to most, because a choice group brings it down to 1. It also
    // fills items, which decides between goType1 and goType2.
    ShowChoices(*row);
    Controls::SetActive(goType1, items.empty());
    Controls::SetActive(goType2, !items.empty());
    // The slots were rebuilt without a mark, so an earlier pick mustn't go out with the next
    // request.
    selectID = 0;
    OnUpdateCondition();
}

void UISuppliesUse::ClearChoices() {
    // Back to the start, however the list runs.
    scrollRect->SetNormalizedPosition({0, 1});
    for (const Ref<ItemSlot>& slot : items)
        if (slot)
            slot->Object()->Destroy();
    items.clear();
}

void UISuppliesUse::ShowChoices(const _TABLE_ITEM& row) {
    ClearChoices();
    if (row.dwItemType != ITEMTYPE_PACK_NORM_ITEM)
        return;
    // A choice box starts at one instead of the full stack, and a single selectID goes with the
    // whole request. The player can still raise the count up to max.
    const auto afterGroup = [self = Ref(this)] {
        self->toggleAuto->SetIsOn(false);
        self->minMaxCount->Setcount(1);
    };
    for (const Shared<_TABLE_ITEM>& choice : ChoicesOf(row, afterGroup))
        AddChoice(choice);
}

void UISuppliesUse::AddChoice(const Shared<_TABLE_ITEM>& row) {
    const Ref<ItemSlot> slot = Instantiate(baseItem, baseItem->Object()->Parent());
    slot->Object()->SetName(FormatValue(row->dwID));
    slot->Object()->SetActive(true);
    slot->onClickSlot = Bind(this, &UISuppliesUse::OnClickItem);
    slot->SetTable(row);
    items.push_back(slot);
    if (!Zelqor::EquipSlotTool::IsAccessory(row->dwEquipItemType))
        return;
    const auto owned = Items::Find(CurrentPlayer().AccData, static_cast<int32_t>(row->dwID));
    slot->SetItemData(owned);
    slot->Equip(owned && Items::IsEquip(GameData::Inst()->UserData(), owned->nItemID, 0));
    const int64_t count = owned ? owned->nCount : 0;
    // An accessory at grade 2 looks up grade 3, and one not owned looks up grade 1. With 12 held
    // and a dwvalue1 of 30 the text reads 12 / 30; without such a row, or with 0 in it, the held
    // number stands alone.
    const int32_t nextStars = owned ? owned->nStarGradeLevel + 1 : 1;
    const auto step = TableHelper::GetTableStarGrade(static_cast<int32_t>(row->dwID), nextStars);
    const std::string have = GameUtils::GetUnitNumber(count);
    if (slot->textCount) {
        Controls::SetActive(slot->textCount, true);
        slot->textCount->SetText(step && step->dwvalue1 != 0 ? Format("{0} / {1}", have, step->dwvalue1) : have);
    }
}

// Choosing

void UISuppliesUse::OnUpdateCondition() {
    const int64_t count = minMaxCount->count();
    // Setcount writes the bare number and then calls onUpdate, so the worded text has to be put
    // back here each time.
    minMaxCount->SetCountText(Localize("IG_string_szText_258", count));
    textMessageCount->SetText(Localize("IG_string_szText_238", std::min(minMaxCount->max, kMostAtOnce)));
    if (const auto entry = Owned(); !entry || entry->nCount < kMostAtOnce)
        toggleAuto->SetIsOn(false);
    buttonUse->SetInteractable(count != 0);
}

void UISuppliesUse::OnClickItem(const Ref<ItemSlot>& itemSlot) {
    for (const Ref<ItemSlot>& slot : items)
        slot->Select(false);
    itemSlot->Select(true);
    selectID = itemSlot->tbl ? static_cast<int32_t>(itemSlot->tbl->dwID) : 0;
    OnUpdateCondition();
}

// Opening

void UISuppliesUse::OnBoxOpen() {
    const auto row = TableManager::instance().mTableItem.Find(nItemID);
    if (minMaxCount->count() == 0 || !row)
        return;
    if (!items.empty() && selectID == 0) {
        MessageBox::Set(Localize("IG_string_szText_138"), [list = Ref(scrollRect)](bool /*ok*/) {
            if (list)
                InterWhy::Show(list->Object());
        });
        return;
    }
    if (!toggleAuto->Interactable() || !toggleAuto->IsOn())
        Send_BoxOpen(nItemID, minMaxCount->count(), selectID, Bind(this, &UISuppliesUse::OnOpened));
    else
        OpenAutomatically();
}

void UISuppliesUse::OnOpened(int32_t /*retValue*/, const Rewards& rewardItems) {
    // Read before Refresh: once the last box is opened, SetData leaves nItemID at 0, and
    // IsFigureBox looks the type up by that id.
    const bool figureBox = IsFigureBox();
    if (!rewardItems.empty())
        UGUIManager::GetUI<InterReward2>()->OpenReward(rewardItems);
    Refresh();
    if (figureBox)
        CheckFullFigure(true);
}

void UISuppliesUse::OpenAutomatically() {
    const auto entry = Owned();
    const auto row = TableManager::instance().mTableItem.Find(nItemID);
    if (!entry || !row)
        return;
    const int64_t remaining = OpenableCount(*row, entry->nCount);
    // A count of 0 is taken as 1 to avoid dividing by zero. 450 boxes at 200 a step make 2.25,
    // rounded up to 3 requests of 200, 200 and 50.
    const auto perStep = static_cast<double>(std::max<int64_t>(minMaxCount->count(), 1));
    const int32_t steps = CeilToInt(static_cast<double>(remaining) / perStep);
    // An earlier series is stopped before the new one starts. Refresh is left to the closing
    // callback, as SetData would reset the count and the pick that each OnStep reads.
    StopAllTasks();
    StartTask(Network::PacketManager::Repeater(steps, Bind(this, &UISuppliesUse::OnStep), {},
                                               Bind(this, &UISuppliesUse::Refresh)));
}

void UISuppliesUse::OnStep(int32_t /*index*/, Callback<bool> answer) {
    // The stack is looked up anew on each step, since the previous reply may have changed it. If
    // it is gone, or bLoading is set, the step is answered with false and nothing is sent.
    const auto entry = Owned();
    const auto row = TableManager::instance().mTableItem.Find(nItemID);
    if (!entry || !row || InterLoading::bLoading)
        return answer(false);
    const int64_t remaining = OpenableCount(*row, entry->nCount);
    const bool figureBox = row->dwItemType == ITEMTYPE_PACK_FIGURE_ITEM;
    // Doesn't capture this, so a reply that comes after the popup is gone can still show its
    // rewards and be answered.
    const auto stepped = [answer, figureBox](int32_t retValue, const Rewards& rewardItems) {
        if (!rewardItems.empty()) {
            const Ref<InterReward2> popup = UGUIManager::GetUI<InterReward2>();
            popup->OpenReward(rewardItems);
            popup->onCancel = [answer] { answer(false); };
        }
        if (figureBox)
            CheckFullFigure(true);
        answer(retValue > 0);
    };
    // A count of 0 sends nothing and so gets no answer: the series then ends when it has waited long enough.
    Send_BoxOpen(nItemID, std::min(minMaxCount->count(), remaining), selectID, stepped);
}

void UISuppliesUse::Refresh() {
    // Kept aside because SetData clears nItemID and leaves it at 0 for a used-up stack, whose
    // entry is still looked up at the end.
    const int32_t shown = nItemID;
    SetData(shown);
    if (const auto window = UGUIManager::GetOpened<InterInventory>()) {
        if (const Ref<UIInventorySupplies> page = window->uiInventorySupplies)
            page->UpdateData();
        window->uiItemInfo->ResetData();
    }
    if (const auto entry = Items::Find(CurrentPlayer().Inventory, shown))
        ReportSeen(entry);
}

void UISuppliesUse::CheckFullFigure(bool bMessageBox) {
    if (Items::GetSlotIDCount(CurrentPlayer().FigureData) < kFigurePlaces)
        return;
    if (bMessageBox)
        MessageBox::Set(Localize("ERROR_INVENTORY_OVER"));
    else
        InterAttention::Set(Localize("ERROR_INVENTORY_OVER"));
}

// Closing

void UISuppliesUse::OnClose() {
    Object()->SetActive(false);
}

void UISuppliesUse::OnDisable() {
    StopAllTasks();
    if (!BadgeManager::Get())
        return;
    // The callback holds nothing of the popup and asks for the grid when the reply arrives, so it
    // doesn't need the popup to exist by then.
    InterInventory::Send_InventoryInfo([](bool arrived) {
        if (!arrived)
            return;
        InterTreasure::BadgeTreasureUpdate();
        InterInventory::BadgeAllCheck(0);
        if (const Ref<Inventory> grid = InterInventory::CurrentGrid())
            grid->UpdateData(/*scrollReposition=*/true);
    });
    BadgeManager::InstanceCheckMethodName("InterSkill");
}
