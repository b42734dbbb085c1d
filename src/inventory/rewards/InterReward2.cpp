/*
 * Shows a sorted list of rewards in a scroller whose rows hold one slot per column. ShowList
 * stores the list and reloads; the scroller then asks for the count, has DrawColumn fill each slot
 * and has each finished row centred.
 */
#include "inventory/rewards/InterReward2.h"

#include "inventory/slots/ItemSlot.h"
#include "tables/Localize.h"
#include "ui/Controls.h"
#include "ui/UICommon.h"
#include "ui/lists/StepScroller.h"

DEFINE_TYPE(RewardItemCellView);
DEFINE_TYPE(InterReward2);

using Controls::SetActive;

namespace {

constexpr int32_t kMostWithoutScrolling = 40;

} // namespace

void RewardItemCellView::Init() {
    // Only a template with exactly one slot is filled up, so a second call adds nothing to a row
    // that has its copies. With a step of 5, four are added.
    if (rows.size() != 1 || !rows.front())
        return;
    while (std::ssize(rows) < step) {
        rows.push_back(Instantiate(rows.front(), Object()));
        SetActive(rows.back(), false);
    }
}

Ref<ItemSlot> RewardItemCellView::SetData(const Shared<Zelqor::Packet::_REWARD_ITEM>& rewardItem, int32_t column) {
    const Ref<ItemSlot> slot = rows.at(column);
    SetActive(slot, static_cast<bool>(rewardItem));
    if (rewardItem) {
        Rewards::Draw(*slot, *rewardItem);
        // Stops the effect first; DrawColumn starts it again afterwards if the row is part of the
        // opening.
        slot->StopParticle();
    }
    return slot;
}

void RewardItemCellView::RepositionWidth() {
    UICommon::RepositionWidth(Object(), static_cast<float>(spacing), true);
}

void InterReward2::OnCreate() {
    // Must come before the first reload, as SetData expects a slot for every column.
    stepScroller->baseStep.As<RewardItemCellView>()->Init();
    stepScroller->onCount = [self = Ref(this)] { return self->rewardList.Count(); };
    stepScroller->onDrawColumn = Bind(this, &InterReward2::DrawColumn);
    stepScroller->onDrawRow = [](const Ref<StepCellView>& cell, int32_t /*row*/) {
        cell.As<RewardItemCellView>()->RepositionWidth();
    };
}

void InterReward2::OnDisable() {
    // Emptied before it runs, so a callback set from within it is kept for the next hiding.
    std::exchange(onCancel, {})();
}

void InterReward2::OpenReward(const Rewards::List& rewards) {
    ShowList(rewards, true);
}

void InterReward2::OpenDev(const Rewards::List& rewards) {
    ShowList(rewards, false);
}

void InterReward2::ShowList(const Rewards::List& rewards, bool festive) {
    Rewards::Sort(rewards);
    rewardList = rewards;
    InterBase::OnOpen();
    textTitle->SetText(festive ? Localize("IG_string_szText_85") : "");
    // Forty rewards still close at a tap anywhere; with 41 the cover would block scrolling.
    SetActive(frontClose, festive && rewardList.Count() <= kMostWithoutScrolling);
    startFX = festive;
    stepScroller->ReloadData();
    startFX = false;
}

void InterReward2::DrawColumn(const Ref<StepCellView>& cell, int32_t /*row*/, int32_t column, int32_t index) const {
    const Ref<ItemSlot> slot = cell.As<RewardItemCellView>()->SetData(rewardList.At(index), column);
    // The last row's spare columns have no reward and stay still.
    if (startFX && rewardList.Has(index))
        slot->Play();
}
