/*
 * Runs the guide window: tab, fold, filter and claim buttons change the shared cards, and the list
 * is then drawn again from them. The tab group held by uiContentsGuide decides which cards and
 * which fold flag an action touches, so SetGroup has to run before the fold text and the claim-all
 * button are updated. Claim-all marks the records as claimed first and sends the request
 * afterwards; a refusal turns them back. The reply handlers are static and look the window up,
 * since it may be closed by then.
 */
#include "quests/guide/InterContentsGuide.h"

#include "core/GameUtils.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/Toggle.h"
#include "engine/widgets/graphics/Text.h"
#include "flow/state/GameData.h"
#include "protocol/Extensions_Struct.h"
#include "protocol/packets/contents/QuestPackets.h"
#include "protocol/state/contents/QuestData.h"
#include "protocol/state/player/UserData.h"
#include "quests/guide/UIContentsGuide.h"
#include "quests/guide/UIContentsGuideFilter.h"
#include "tables/Localize.h"
#include "ui/StoreReply.h"

DEFINE_TYPE(InterContentsGuide);

using namespace Zelqor::Enum;

namespace {

/// Where claim-all puts the card to show: 3 % of the view's length below its top.
constexpr float kReceiveAllJumpOffset = 0.03f;

} // namespace

void InterContentsGuide::OnCreate() {
    InitCardGroups();
    uiContentsGuideFilter->Object()->SetActive(false);
}

void InterContentsGuide::DestroyReady() {
    ClearCardGroups();
    InterBase::DestroyReady();
}

void InterContentsGuide::OnClose() {
    // With the tab back at 0, choosing the same tab after reopening gets past the early return in
    // OnTab.
    tab = 0;
    for (const Ref<Toggle>& toggle : toggleGroup)
        toggle->SetIsOnSilently(false);
    InterBase::OnClose();
}

void InterContentsGuide::OnTab0(bool bToggle) {
    // The toggle that is switched off reports here too; only the one switched on picks a tab
    // group, which is its number plus one.
    if (bToggle)
        OnTab(1);
}

void InterContentsGuide::OnTab1(bool bToggle) {
    if (bToggle)
        OnTab(2);
}

void InterContentsGuide::OnTab2(bool bToggle) {
    if (bToggle)
        OnTab(3);
}

void InterContentsGuide::OnTab(int32_t newTab) {
    if (newTab == tab)
        return;
    tab = newTab;
    // SetGroup comes first: it sets the tabGroup that the fold text reads and the rewardIndex that
    // the claim-all button reads. Passing false keeps the folds of the cards as they were.
    uiContentsGuide->SetGroup(newTab, false);
    GameUtils::SetActive(goActiveFilter, uiContentsGuideFilter->GetFilterCount(newTab) > 0);
    UpdateReceiveAll();
    UpdateFold();
}

bool InterContentsGuide::bFold() const {
    const int32_t group = uiContentsGuide->tabGroup;
    // Tab groups 1 to 3 map to places 0 to 2; a group outside them reads as unfolded, and SetFold
    // ignores it.
    return InRange(group - 1, bFolds.size()) && bFolds[static_cast<size_t>(group - 1)];
}

void InterContentsGuide::SetFold(bool value) {
    const int32_t group = uiContentsGuide->tabGroup;
    if (InRange(group - 1, bFolds.size()))
        bFolds[static_cast<size_t>(group - 1)] = value;
}

void InterContentsGuide::OnFold() {
    // The tab's flag flips, and its cards all take the new value whatever their own state: with
    // the flag off and one card folded by hand, a press folds the others and leaves that one
    // folded.
    SetFold(!bFold());
    InitCardGroups();
    for (GroupData& group : *CardGroups)
        if (group.groupKey.first == uiContentsGuide->tabGroup)
            group.fold = bFold();
    uiContentsGuide->ReloadAtJumpIndex();
    UpdateFold();
}

void InterContentsGuide::UpdateFold() {
    textFold->SetText(Localize(bFold() ? "UI_InGame_ContentsGuide_03" : "UI_InGame_ContentsGuide_02"));
}

void InterContentsGuide::OnFilter() {
    const int32_t group = uiContentsGuide->tabGroup;
    uiContentsGuideFilter->OnOpen(group);
    // The group is captured, so the keys go to the tab the filter was opened for. The window is
    // checked because the callback can outlive it.
    uiContentsGuideFilter->onCondition = [self = Ref(this), group](const std::vector<int32_t>& keys) {
        if (!self)
            return;
        InitCardGroups();
        // The lists are filtered before SetGroup, which leaves out cards whose list is empty.
        // SetGroup also unfolds the cards it keeps, hence the fold flag is cleared after it.
        for (GroupData& data : *CardGroups)
            if (data.groupKey.first == group)
                data.UpdateFilter(keys);
        self->uiContentsGuide->SetGroup(group, true);
        GameUtils::SetActive(self->goActiveFilter, !keys.empty());
        self->SetFold(false);
        self->UpdateFold();
    };
}

void InterContentsGuide::OnReceiveAll() {
    if (IsClaiming())
        return;
    InitCardGroups();
    const auto& records = GameData::Inst()->UserData()->GuideQuestData;
    SharedList<uint32_t> claimed;
    for (const GroupData& group : *CardGroups) {
        if (group.groupKey.first != uiContentsGuide->tabGroup)
            continue;
        for (const auto& goal : group.contents) {
            const auto record = Zelqor::Extensions_Struct::Find(records, goal.first);
            if (record && record->nQuestState == GUIDEQUESTSTATE_REGIST) {
                // The record changes before the server answers, so the list and the button below
                // already treat the goal as claimed.
                record->nQuestState = GUIDEQUESTSTATE_COMPLETE;
                claimed.Add(goal.first);
            }
        }
    }
    if (claimed.Count() == 0)
        return;
    // The stop indices are worked out again from the changed records; otherwise the jump would
    // still lead to a card that was just claimed.
    uiContentsGuide->UpdateStopIndex();
    uiContentsGuide->scroller->Scroller()->JumpToRow(
        uiContentsGuide->JumpIndex(), {.viewOffset = kReceiveAllJumpOffset, .cellOffset = 0, .withGaps = true});
    UpdateReceiveAll();
    // A refusal gives the goals back, or they would wait for the next log-in.
    Send_GuideQuestReward(claimed, {}, [claimed] { TakeBack(claimed); });
}

void InterContentsGuide::TakeBack(const SharedList<uint32_t>& goals) {
    const auto& records = GameData::Inst()->UserData()->GuideQuestData;
    // Only goals that still read as claimed go back; a record that has moved to another state in
    // the meantime is left alone.
    for (const uint32_t goal : goals)
        if (const auto record = Zelqor::Extensions_Struct::Find(records, goal);
            record && record->nQuestState == GUIDEQUESTSTATE_COMPLETE)
            record->nQuestState = GUIDEQUESTSTATE_REGIST;
    if (const Ref<InterContentsGuide> window = UGUIManager::GetOpened<InterContentsGuide>())
        window->RefreshTab();
    // The red dot is asked even when the window is closed, since the records changed either way.
    BadgeManager::InstanceCheckMethodName("InterContentsGuide.BadgeCheckContentsGuide");
}

void InterContentsGuide::RefreshTab() {
    // This must precede UpdateReceiveAll, which reads the rewardIndex found here.
    uiContentsGuide->UpdateStopIndex();
    uiContentsGuide->scroller->RefreshActiveCellViews();
    UpdateReceiveAll();
    UpdateFold();
}

void InterContentsGuide::UpdateReceiveAll() {
    buttonReceiveAll->SetInteractable(uiContentsGuide->rewardIndex != -1);
}

bool InterContentsGuide::IsClaiming() {
    return Network::Packets().IsAwaiting<Zelqor::Packet::_PACKET_REQUEST_GUIDE_QUEST_REWARD>();
}

void InterContentsGuide::Send_GuideQuestReward(const SharedList<uint32_t>& nQuestID, Callback<> response,
                                               Callback<> refused) {
    Network::Packets().Send_GuideQuestReward(HandleReply([response, refused](const auto& reply) {
                                                 // Zero is a refusal as well as a negative code: 0
                                                 // runs refused, 1 runs response.
                                                 if (reply.nReturnCode <= 0) {
                                                     UIPlayerInfo::ErrorSign(1);
                                                     refused();
                                                 } else {
                                                     response();
                                                 }
                                             }),
                                             nQuestID);
}

void InterContentsGuide::LateRefresh() {
    if (const Ref<InterContentsGuide> window = UGUIManager::GetOpened<InterContentsGuide>())
        window->RefreshTab();
    BadgeManager::InstanceCheckMethodName("InterContentsGuide.BadgeCheckContentsGuide");
}
