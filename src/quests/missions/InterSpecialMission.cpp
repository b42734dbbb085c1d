/*
 * Runs a window of daily missions with a points bar above them. SetTable lays out the reward steps
 * of one bar, and UpdateData groups the mission rows by day, picks a day and marks the steps.
 * Selecting a day asks the server for it once and Redraw then fills both scrollers; the reply is
 * written into the player's own records, which the rows point at. A successful claim runs
 * UpdateData again, so SetTable must have run before it. The badge is computed from the same
 * player records and needs no open window.
 */
#include "quests/missions/InterSpecialMission.h"

#include "core/CoroutineAgent.h"
#include "core/GameUtils.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/ScrollView.h"
#include "engine/widgets/controls/Slider.h"
#include "engine/widgets/controls/Toggle.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"
#include "engine/widgets/layout/UIRect.h"
#include "flow/state/GameData.h"
#include "inventory/slots/ItemSlot.h"
#include "net/PacketManager.h"
#include "protocol/Extensions_Packet.h"
#include "protocol/Extensions_Struct.h"
#include "protocol/Packets.h"
#include "protocol/state/contents/QuestData.h"
#include "protocol/state/player/UserData.h"
#include "quests/slot/UIMainQuestSlot.h"
#include "tables/Localize.h"
#include "tables/TableHelper.h"
#include "tables/TableManager.h"
#include "tables/rows/items/ItemRows.h"
#include "tables/rows/items/LootRows.h"
#include "tables/rows/world/QuestRows.h"
#include "tables/rows/world/ZoneRows.h"
#include "ui/StoreReply.h"
#include "ui/lists/StepScroller.h"
#include "ui/popups/InterWait.h"
#include "ui/popups/MessageBox.h"

DEFINE_TYPE(InterSpecialMission);
DEFINE_TYPE(DayItem);
DEFINE_TYPE(SpecialMission);
DEFINE_TYPE(UIItemList);

using namespace Zelqor;
using namespace Zelqor::Enum;
using namespace Zelqor::Packet;
using namespace Zelqor::Struct;

namespace {

constexpr std::string_view kBadgeKey = "InterSpecialMission.BadgeMission";
// The overlay stops blocking taps after this time even without a reply, so the claim handlers and
// the day request also check IsAwaiting.
constexpr float kWaitSeconds = 2;
/// The bar's claim names the week's bar, whichever is shown; the server knows which step comes next.
constexpr int32_t kBarRequestType = SPECIALMISSIONTYPE_WEEK_DAY;
// The dwAddIcon value of a step that is drawn larger, has its own button and stays grey until its
// points are reached.
constexpr int32_t kFeaturedStep = 1;
constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1};
constexpr Color kWhite{1, 1, 1, 1};
constexpr float kFeaturedScale = 1.8f;
constexpr float kMiddle = 0.5f;
/// Where the mission list brings the row to look at: a tenth of the way down.
constexpr float kJumpViewOffset = 0.1f;

_USER_DATA& Player() {
    return *GameData::Inst()->UserData();
}

// Null when the player has no record of the quest; callers treat that as not started.
Shared<_QUEST_DATA> QuestOf(uint32_t questID) {
    return Extensions_Struct::Find(Player().QuestData, questID);
}

Shared<_SPECIAL_MISSION_DATA> DayRecord(int32_t day) {
    for (const auto& record : Player().SpecialMissionData)
        if (record && record->nGroup == day)
            return record;
    return nullptr;
}

// Finds the record a reply refers to. The day number cannot serve as the key there, because the
// reply may overwrite nGroup.
Shared<_SPECIAL_MISSION_DATA> DayRecordByKey(uint32_t key) {
    for (const auto& record : Player().SpecialMissionData)
        if (record && record->nQuestID == key)
            return record;
    return nullptr;
}

// A day without a record counts as locked, just like one whose date is 0.
bool IsOpen(int32_t day) {
    const auto record = DayRecord(day);
    return record && record->nDate != 0;
}

/// Covers the screen until the reply, then stores a success (or counts a refusal) and tells `answered`.
template <class Reply>
auto Waited(auto store, Callback<bool> answered) {
    InterWait::Show(true, false, kWaitSeconds, {});
    return StoreReply(store, [answered](bool succeeded) {
        // The overlay goes before the listener runs, because the listener may send the next
        // request and raise the overlay again: a claim's success leads through UpdateData to a new
        // day request. Hiding it afterwards would uncover that request.
        InterWait::Show(false);
        answered(succeeded);
    });
}

// Merges a day's reply into the records the player already has. An entry without a matching record
// is passed over; none is added.
void StoreDayList(const _PACKET_RESPONSE_SPECIAL_MISSION_LIST& reply) {
    auto& player = Player();
    StoreIfSent(player.nSpecialMissionLevel, reply.nSpecialMissionLevel);
    if (reply.SpecialMissionData)
        if (const auto record = DayRecordByKey(reply.SpecialMissionData->nQuestID)) {
            // The kind stays as the log-in gave it.
            record->nGroup = reply.SpecialMissionData->nGroup;
            record->nCount = reply.SpecialMissionData->nCount;
            record->nDate = reply.SpecialMissionData->nDate;
            record->nTime = reply.SpecialMissionData->nTime;
        }
    for (const auto& quest : reply.QuestData) {
        if (!quest || quest->nQuestID == 0)
            continue;
        // The record is changed in place rather than replaced, so the pointers held in
        // listMissions show the new state without the days being rebuilt.
        if (const auto record = QuestOf(quest->nQuestID)) {
            record->nQuestState = quest->nQuestState;
            record->nCount = quest->nCount;
        }
    }
    if (reply.llPoint)
        Extensions_Packet::UpdatePoint(GameData::Inst()->UserData(), reply.llPoint);
}

} // namespace

// The day and mission rows

void DayItem::SetDay(int32_t index_, int32_t day_, bool bLock, bool bOn, bool bNew) {
    // The index is the cell's place in the list and goes back through onClick; the day is the
    // number shown. The two need not match.
    index = index_;
    day = day_;
    textDay->SetText(Localize("IG_SpecialMission_szNewBieMission_00001", day));
    goBar->SetActive(day != 0);
    goOn->SetActive(bOn);
    goLock->SetActive(bLock);
    goNew->SetActive(bNew);
}

void DayItem::OnClick() {
    onClick(index);
}

void SpecialMission::OnCreate() {
    StepCellView::OnCreate();
    // Both reward slots lead to the same claim; OnClickRewardSlot decides whether there is
    // anything to claim.
    for (const Ref<ItemSlot>& slot : rewardSlots)
        slot->onClickSlot = [self = Ref(this)](const Ref<ItemSlot>&) {
            if (self)
                self->OnClickRewardSlot();
        };
}

// Resets everything a recycled row may still show from its last mission. It must run before
// SetData, which reads tbl and changes only what differs from this blank state.
void SpecialMission::SetTable(uint32_t questID) {
    tbl = TableManager::instance().mTableQuest.Find(questID);
    if (!tbl)
        return;
    text->SetText(tbl->QuestName());
    textProgress->SetText("");
    sliderReward->SetRange(0, 1);
    sliderReward->SetValue(0);
    const std::array<std::pair<int32_t, int32_t>, 2> rewards = {
        std::pair{tbl->dwQuestReward_1, tbl->dwQuestRewardCount_1},
        std::pair{tbl->dwQuestReward_2, tbl->dwQuestRewardCount_2}};
    for (size_t i = 0; i < rewardSlots.size() && i < rewards.size(); ++i) {
        const Ref<ItemSlot>& slot = rewardSlots[i];
        // A mission without a second reward hides that slot, which a recycled row would otherwise keep.
        slot->Object()->SetActive(rewards[i].first > 0);
        if (rewards[i].first > 0)
            slot->SetTableCount(rewards[i].first, rewards[i].second);
        // Starts each slot in the look of a reward not yet earned; SetData lifts it when the
        // mission can be claimed.
        slot->NotExist(true);
        if (slot->confirmed)
            slot->confirmed->SetActive(false);
        slot->Select(false);
    }
    button->SetActive(true);
}

// Draws the player's progress over the blank row. Without a record the row shows zero progress and
// keeps its button.
void SpecialMission::SetData(uint32_t questID) {
    questData = QuestOf(questID);
    if (!tbl)
        return;
    const int32_t trigger = tbl->dwQuestClearType_1;
    // Missions with these triggers are either done or not, so they read 0/1 or 1/1 whatever clear
    // count the table holds.
    const bool once =
        trigger == QUESTTRIGGER_STAGE || trigger == QUESTTRIGGER_INDUN || trigger == QUESTTRIGGER_STAGE_ZONEID;
    if (!questData) {
        textProgress->SetText(once ? std::string("0/1") : Format("0/{0}", tbl->dwQuestClearCount_1));
        return;
    }
    const eQUESTSTATE state = questData->nQuestState;
    const bool done = state == QUESTSTATE_REWARD || state == QUESTSTATE_COMPLETE;
    if (once) {
        textProgress->SetText(done ? "1/1" : "0/1");
        sliderReward->SetValue(done ? 1 : 0);
    } else if (done) {
        // A finished mission shows its goal on both sides instead of the stored count: with a goal
        // of 5 it reads 5/5 even if the record holds another number.
        textProgress->SetText(Format("{0}/{1}", tbl->dwQuestClearCount_1, tbl->dwQuestClearCount_1));
        sliderReward->SetRange(0, 1);
        sliderReward->SetValue(1);
    } else {
        // With 3 counted towards a goal of 5, the text is 3/5 and the bar stands at 3 in a range
        // of 0 to 5.
        textProgress->SetText(Format("{0}/{1}", questData->nCount.At(0), tbl->dwQuestClearCount_1));
        // A goal of 0 leaves the bar empty rather than dividing by nothing.
        const int32_t goal = tbl->dwQuestClearCount_1;
        sliderReward->SetRange(0, goal > 0 ? static_cast<float>(goal) : 1);
        sliderReward->SetValue(goal > 0 ? static_cast<float>(questData->nCount.At(0)) : 0);
    }
    // A claimed mission gets its marks, a claimable one gets highlighted slots. Both lose the
    // button, which leads to where the mission is done and is of use only while it is unfinished.
    if (state == QUESTSTATE_COMPLETE) {
        for (const Ref<ItemSlot>& slot : rewardSlots)
            if (slot->confirmed)
                slot->confirmed->SetActive(true);
        button->SetActive(false);
    } else if (state == QUESTSTATE_REWARD) {
        for (const Ref<ItemSlot>& slot : rewardSlots) {
            slot->NotExist(false);
            slot->Select(true);
        }
        button->SetActive(false);
    }
}

void SpecialMission::OnClickRewardSlot() {
    // Taps in any other state do nothing, so the slots can stay tappable all the time.
    if (questData && questData->nQuestState == QUESTSTATE_REWARD)
        onClickReward(questData->nQuestID);
}

// Leads the player to the place of the mission. A condition key of 0 means there is none; a
// condition that is not met shows its message and leaves the window open.
void SpecialMission::OnClick() {
    if (!tbl)
        return;
    const uint32_t key = UIMainQuestSlot::QuestConditionID(tbl);
    if (key != 0)
        if (const auto condition = TableManager::instance().mTableCondition.Find(key);
            condition && !condition->Enable()) {
            MessageBox::Set(condition->Message());
            return;
        }
    // The target is opened first; onClick then closes this window, as bound in InitMission.
    UIMainQuestSlot::QuestOpenUI(tbl);
    onClick();
}

void SpecialMission::OnClickLog() {
    Log::Info("");
}

// The item list

void UIItemList::OnOpen(int32_t max, const std::function<std::pair<int32_t, int32_t>(int32_t)>& entry) {
    // Fills the list by asking `entry` for each index from 0 to max - 1. An ID of 0 is an empty
    // entry and is skipped, so gaps in the source leave no gaps in the list.
    baseItemSlot->Object()->SetActive(false);
    Object()->SetActive(true);
    const Ref<SceneObject> content = scrollRect->Content()->Object();
    GameUtils::DestroyActiveChild(content, 1);
    // Returns to the start, since the content may have been left scrolled by the previous list.
    scrollRect->Content()->SetAnchoredPosition(Vec2{});
    for (int32_t k = 0; k < max; ++k) {
        const auto [id, count] = entry(k);
        if (id == 0)
            continue;
        const Ref<ItemSlot> slot = Instantiate(baseItemSlot, content);
        slot->Object()->SetActive(true);
        slot->Object()->SetName(std::to_string(id));
        slot->SetTableCount(id, count);
    }
}

void UIItemList::OnClose() {
    Object()->SetActive(false);
}

// The window

int32_t InterSpecialMission::MissionData::GetRewardIndex(bool findRegist) const {
    const auto first = [this](eQUESTSTATE state) {
        for (size_t i = 0; i < list.size(); ++i)
            if (list[i].questData && list[i].questData->nQuestState == state)
                return static_cast<int32_t>(i);
        return -1;
    };
    // A claimable mission comes before one in progress wherever they stand. For the states
    // COMPLETE, REGIST, REWARD the result is 2; for COMPLETE, REGIST it is 1 with findRegist and
    // -1 without.
    const int32_t reward = first(QUESTSTATE_REWARD);
    return reward != -1 || !findRegist ? reward : first(QUESTSTATE_REGIST);
}

// Works from the tables and player records alone, so it can answer while the window is closed. A
// claimable mission of a locked day does not light the badge.
bool InterSpecialMission::BadgeMission(const BadgeManager::Arguments& /*arguments*/) {
    for (const Shared<_TABLE_QUEST>& row : TableManager::instance().mTableQuest.Values()) {
        if (row->dwQuestType != QUESTTYPE_SPECIALMISSION)
            continue;
        const auto quest = QuestOf(row->dwID);
        if (quest && quest->nQuestState == QUESTSTATE_REWARD && IsOpen(row->dwQuestGroup))
            return true;
    }
    return false;
}

void InterSpecialMission::LateRefresh() {
    // The window may not be open; the badge is checked either way.
    if (const Ref<InterSpecialMission> window = UGUIManager::GetOpened<InterSpecialMission>())
        window->UpdateDayQuest();
    BadgeManager::InstanceCheck(kBadgeKey);
}

void InterSpecialMission::Send_SpecialMissionList(int32_t nType, Callback<bool> answered) {
    Network::Packets().Send_SpecialMissionList(Waited<_PACKET_RESPONSE_SPECIAL_MISSION_LIST>(&StoreDayList, answered),
                                               nType);
}

void InterSpecialMission::Send_SpecialMissionAllReward(int32_t nType, Callback<bool> answered) {
    // Nothing is stored from this reply. The claimed states come with the day list that UpdateData
    // asks for after a success.
    Network::Packets().Send_SpecialMissionAllReward(
        Waited<_PACKET_RESPONSE_SPECIAL_MISSION_ALL_REWARD>([](const auto&) {}, answered), nType);
}

// Only the level is kept from the reply; UpdateData turns it into claimed marks on the steps.
void InterSpecialMission::Send_SpecialMissionBarReward(int32_t barType, Callback<bool> answered) {
    const auto store = [](const _PACKET_RESPONSE_SPECIAL_MISSION_BAR_REWARD& reply) {
        StoreIfSent(Player().nSpecialMissionLevel, reply.nSpecialMissionLevel);
    };
    Network::Packets().Send_SpecialMissionBarReward(
        Waited<_PACKET_RESPONSE_SPECIAL_MISSION_BAR_REWARD>(store, answered), barType);
}

void InterSpecialMission::OnCreate() {
    typeLast.clear();
    for (const Shared<_TABLE_SPECIALMISSION_REWARD>& row :
         TableManager::instance().mTableSpecialMissionReward.Values()) {
        // Each type keeps its last row, in the order the types first appear. Entry k names tab k
        // and SetTable reads entry type - 1, so the table has to bring types 1, 2 and 3 in that
        // order. The last row serves as the end of the bar and as the reward whose contents
        // OnClickReward lists.
        const auto group = std::ranges::find(typeLast, row->dwType, [](const auto& entry) { return entry.first; });
        if (group == typeLast.end())
            typeLast.emplace_back(row->dwType, row);
        else
            group->second = row;
    }
    for (const Ref<Toggle>& tab : tabs)
        tab->Object()->SetActive(false);
    NameTabs();
    // Only as many tabs appear as there are bar types.
    for (size_t k = 0; k < typeLast.size() && k < tabs.size(); ++k)
        tabs[k]->Object()->SetActive(true);
    for (const Ref<ItemSlot>& slot : rewardSlots) {
        slot->Clear();
        slot->onClickSlot = [self = Ref(this)](const Ref<ItemSlot>&) {
            if (self)
                self->OnClickBarSlot();
        };
        // A featured step is tapped through its own button, which must lead to the same claim as a
        // tap on the slot.
        slot->onButton = slot->onClickSlot;
    }
    scrollerDay->onCount = [self = Ref(this)] { return self ? static_cast<int32_t>(self->listMissions.size()) : 0; };
    scrollerDay->onDrawRow = Bind(this, &InterSpecialMission::DrawDay);
    // No day is selected before the first UpdateData and after OnDisable, when the index is -1;
    // the mission list is then empty.
    scrollerMission->onCount = [self = Ref(this)] {
        if (!self || !InRange(self->_selectDayIndex, self->listMissions.size()))
            return 0;
        return static_cast<int32_t>(self->listMissions[static_cast<size_t>(self->_selectDayIndex)].list.size());
    };
    scrollerMission->onDrawInit = Bind(this, &InterSpecialMission::InitMission);
    scrollerMission->onDrawRow = Bind(this, &InterSpecialMission::DrawMission);
    uiItemList->Object()->SetActive(false);
}

void InterSpecialMission::NameTabs() {
    // Stops at the shortest of the three lists, so a type without a tab or a label is left
    // unnamed.
    for (size_t k = 0; k < typeLast.size() && k < tabs.size() && k < textTabs.size(); ++k)
        textTabs[k]->SetText(typeLast[k].second
                                 ? Localize("IG_SpecialMission_szNewBieMission_10001", typeLast[k].second->dwDate)
                                 : std::string());
}

void InterSpecialMission::UpdateLanguage() {
    NameTabs();
    // Redrawing fills the rows again, which fetches their texts anew. Without a selected day there
    // are no mission rows to renew.
    if (InRange(_selectDayIndex, listMissions.size()))
        Redraw();
}

// Forgets which days were answered and which one was selected, so the next showing asks the server
// again and -1 lets UpdateData pick a day afresh.
void InterSpecialMission::OnDisable() {
    for (const Ref<Toggle>& tab : tabs)
        tab->SetIsOnSilently(false);
    for (MissionData& day : listMissions)
        day.receiveUpdate = false;
    _selectDayIndex = -1;
}

void InterSpecialMission::OnTab1(bool bToggle) {
    OnTab(1, bToggle);
}

void InterSpecialMission::OnTab2(bool bToggle) {
    OnTab(2, bToggle);
}

void InterSpecialMission::OnTab3(bool bToggle) {
    OnTab(3, bToggle);
}

void InterSpecialMission::OnTab(int32_t barType, bool bToggle) {
    // A switch turned off is ignored; only the tab turned on loads its bar.
    if (!bToggle)
        return;
    // SetTable goes first: UpdateData reads the points and kind it leaves on each slot and the
    // range it gives the slider.
    SetTable(barType);
    UpdateData();
}

void InterSpecialMission::EnableTaps(const Ref<ItemSlot>& slot, bool enabled) {
    // A featured step is tapped on its button, the others on the slot itself.
    if (slot->button)
        slot->button->SetEnabled(enabled);
    if (const Ref<Button> own = slot->Object()->GetComponent<Button>())
        own->SetEnabled(enabled);
}

void InterSpecialMission::SetTable(int32_t barType) {
    type = barType;
    if (rewardSlots.empty())
        return;
    // The cast also covers a type of 0: type - 1 wraps to a huge index, fails the bound check and
    // leaves no last row.
    const auto last =
        static_cast<size_t>(type - 1) < typeLast.size() ? typeLast[static_cast<size_t>(type - 1)].second : nullptr;
    const int32_t lastPoints = last ? last->dwPointCount : 0;
    int32_t maximum = 0;
    size_t used = 0;
    for (const Shared<_TABLE_SPECIALMISSION_REWARD>& row :
         TableManager::instance().mTableSpecialMissionReward.Values()) {
        // Slots are handed out in table order and steps beyond the last slot are dropped.
        // UpdateData relies on this, taking slot i for step i + 1 of the bar.
        if (row->dwType != type || used >= rewardSlots.size())
            continue;
        const Ref<ItemSlot>& slot = rewardSlots[used++];
        slot->Object()->SetActive(true);
        slot->SetTableCount(row->dwReward, row->dwRewardCount);
        // The slot's index and filter fields are borrowed here: index carries the kind of step and
        // filter the points it needs. UpdateData reads both back.
        slot->index = row->dwAddIcon;
        slot->filter = row->dwPointCount;
        const bool featured = row->dwAddIcon == kFeaturedStep;
        slot->NotExist(!featured);
        if (slot->textCount && featured)
            slot->textCount->SetText("");
        if (slot->icon) {
            slot->icon->Object()->SetLocalScale(featured ? Vec3{kFeaturedScale, kFeaturedScale, 1} : Vec3{1, 1, 1});
            // A featured icon starts grey and UpdateData turns it white once the points suffice.
            slot->icon->SetColor(featured ? kGrey : kWhite);
        }
        if (slot->button)
            slot->button->Object()->SetActive(featured);
        if (featured) {
            if (slot->goNew)
                slot->goNew->SetActive(false);
        } else {
            slot->Select(false);
        }
        maximum = std::max(maximum, row->dwPointCount);
        // Centred across where its points are reached on the bar, however wide the bar is, at the height the
        // template gives it. A bar whose last step needs no points puts every step at its start.
        if (const Ref<UIRect> rect = slot->Object()->GetComponent<UIRect>()) {
            // On a bar ending at 200 points, a step at 50 gets a share of 0.25 and the last step
            // gets 1. Both horizontal anchors take this share and the offset becomes 0.
            const float share = lastPoints == 0 ? 0 : static_cast<float>(row->dwPointCount) / lastPoints;
            const Vec2 at = rect->AnchoredPosition();
            rect->SetAnchorMin(Vec2{share, rect->AnchorMin().y});
            rect->SetAnchorMax(Vec2{share, rect->AnchorMax().y});
            rect->SetPivot(Vec2{kMiddle, rect->Pivot().y});
            rect->SetAnchoredPosition(Vec2{0, at.y});
        }
        EnableTaps(slot, true);
    }
    // Slots left over from a bar with more steps are hidden and no longer take taps.
    for (size_t i = used; i < rewardSlots.size(); ++i) {
        rewardSlots[i]->Object()->SetActive(false);
        EnableTaps(rewardSlots[i], false);
    }
    sliderReward->SetRange(0, static_cast<float>(maximum));
}

void InterSpecialMission::UpdateData() {
    // The days are built anew, so the selected one is asked for again: that is how claimed states arrive.
    listMissions.clear();
    for (const Shared<_TABLE_QUEST>& row : TableManager::instance().mTableQuest.Values()) {
        if (row->dwQuestType != QUESTTYPE_SPECIALMISSION)
            continue;
        // Days are collected in the order their first mission appears in the table, which is also
        // the order of the day cells.
        auto day = std::ranges::find(listMissions, row->dwQuestGroup, &MissionData::day);
        if (day == listMissions.end()) {
            listMissions.push_back(MissionData{.day = row->dwQuestGroup});
            day = std::prev(listMissions.end());
        }
        const auto record = QuestOf(row->dwID);
        // The record is null for a mission the player has none of; GetRewardIndex passes over such
        // entries.
        day->list.push_back({static_cast<int32_t>(row->dwID), record});
        if (record && record->nQuestState == QUESTSTATE_COMPLETE)
            ++day->completeCount;
    }
    const auto points = static_cast<int32_t>(Player().llPoint.At(SPECIAL_MISSION_POINT));
    sliderReward->SetValue(0);
    sliderReward->SetValue(static_cast<float>(points));
    textRewardInfo->SetText(Format("{0}/{1}", points, sliderReward->MaxValue()));

    // With nothing selected, the first open day that is not complete is taken, or the first of the
    // list if there is none. If day 1 is complete and day 2 is open and unfinished, index 1 is
    // chosen.
    if (_selectDayIndex == -1) {
        int32_t chosen = 0;
        for (size_t i = 0; i < listMissions.size(); ++i) {
            // The day is matched by its place here, where the cells and the red dot go by the day's own number.
            const auto open = DayRecord(static_cast<int32_t>(i) + 1);
            if (!listMissions[i].IsComplete() && open && open->nDate != 0) {
                chosen = static_cast<int32_t>(i);
                break;
            }
        }
        SetSelectDayIndex(chosen);
    } else {
        SetSelectDayIndex(_selectDayIndex);
    }

    // The level counts claimed steps. With level 1, 60 points and steps at 20, 50 and 100, the
    // first step is claimed, the second can be claimed and the third is short of points.
    const int32_t level = Player().nSpecialMissionLevel.At(0);
    for (size_t i = 0; i < rewardSlots.size(); ++i) {
        const Ref<ItemSlot>& slot = rewardSlots[i];
        const bool claimed = level >= static_cast<int32_t>(i) + 1;
        const bool short_ = points < slot->filter;
        // The two kinds of step show the same three states differently: a featured one by icon
        // colour and its new mark, the others by the slot's own looks.
        if (slot->index == kFeaturedStep) {
            if (slot->goNew)
                slot->goNew->SetActive(false);
            if (slot->confirmed)
                slot->confirmed->SetActive(claimed);
            if (!claimed) {
                if (slot->icon)
                    slot->icon->SetColor(short_ ? kGrey : kWhite);
                if (slot->goNew)
                    slot->goNew->SetActive(!short_);
            }
        } else {
            if (slot->confirmed)
                slot->confirmed->SetActive(claimed);
            slot->NotExist(!claimed && short_);
            slot->Select(!claimed && !short_);
        }
    }
}

void InterSpecialMission::UpdateDayQuest() {
    // Selecting the same day again redraws it if it was already asked for, and otherwise sends the
    // request that had to wait.
    SetSelectDayIndex(_selectDayIndex);
}

void InterSpecialMission::SetSelectDayIndex(int32_t value) {
    // Stored before any check, so a day tapped while another request is pending is remembered and
    // can be fetched after that reply.
    _selectDayIndex = value;
    if (!InRange(value, listMissions.size()))
        return;
    MissionData& day = listMissions[static_cast<size_t>(value)];
    if (day.receiveUpdate) {
        Redraw();
        return;
    }
    // One reply is handed to every listener that waits for it, so a second day asked for before the first's reply
    // (the wait overlay lets taps through after its time) would be drawn from the first day's answer. That day is
    // asked for once the reply is in.
    if (Network::Packets().IsAwaiting<_PACKET_REQUEST_SPECIAL_MISSION_LIST>())
        return;
    // Set when sending, not when the answer comes, so another tap on this day redraws it from the
    // records at hand instead of asking twice.
    day.receiveUpdate = true;
    // The server is asked by place plus one: index 0 requests day 1. A refusal is redrawn too,
    // since the result is not looked at.
    Send_SpecialMissionList(value + 1, [self = Ref(this)](bool) {
        // Checked even if the window is gone, because the reply has already changed the player's
        // records.
        BadgeManager::InstanceCheck(kBadgeKey);
        if (!self)
            return;
        self->Redraw();
        // If index 2 was tapped while index 0 was awaited, the tap only stored the selection and
        // index 2 is still unasked. It is fetched on the next frame, unless it has been asked for
        // by then.
        if (InRange(self->_selectDayIndex, self->listMissions.size()) &&
            !self->listMissions[static_cast<size_t>(self->_selectDayIndex)].receiveUpdate)
            self->StartTask(CoroutineAgent::OnNextFrame([self] {
                if (self)
                    self->UpdateDayQuest();
            }));
    });
}

void InterSpecialMission::Redraw() {
    scrollerDay->ReloadData();
    if (!InRange(_selectDayIndex, listMissions.size()))
        return;
    // Aims at the first claimable mission, then the first in progress; a -1 for neither becomes
    // the top row.
    const int32_t row = std::max(listMissions[static_cast<size_t>(_selectDayIndex)].GetRewardIndex(true), 0);
    const Ref<ListView> list = scrollerMission->GetScroller();
    if (!list)
        return;
    // The rows are filled again once the jump is done, keeping the position it reached.
    list->JumpToRow(row, ListView::Jump{.viewOffset = kJumpViewOffset, .withGaps = true, .done = [self = Ref(this)] {
                                            if (self)
                                                self->scrollerMission->ReloadDataKeepPosition();
                                        }});
}

void InterSpecialMission::DrawDay(const Ref<StepCellView>& cell, int32_t row) {
    const Ref<DayItem> item = cell->GetComponent<DayItem>();
    if (!item || !InRange(row, listMissions.size()))
        return;
    const MissionData& day = listMissions[static_cast<size_t>(row)];
    const bool locked = !IsOpen(day.day);
    item->onClick = [self = Ref(this)](int32_t index) {
        if (self)
            self->SetSelectDayIndex(index);
    };
    // The highlight goes by the cell's place and the lock by the day's number. The new mark needs
    // an open day with a claimable mission, so a locked day shows only its lock.
    item->SetDay(row, day.day, locked, row == _selectDayIndex, !locked && day.GetRewardIndex(false) != -1);
}

void InterSpecialMission::InitMission(const Ref<StepCellView>& cell, int32_t /*row*/) {
    const Ref<SpecialMission> mission = cell->GetComponent<SpecialMission>();
    if (!mission)
        return;
    mission->onClick = [self = Ref(this)] {
        // Runs after the mission has opened its own target, so this window makes way for it.
        if (self)
            self->OnClose();
    };
    mission->onClickReward = [self = Ref(this)](uint32_t questID) {
        if (self)
            self->OnClickRewardDay(questID);
    };
}

void InterSpecialMission::DrawMission(const Ref<StepCellView>& cell, int32_t row) {
    const Ref<SpecialMission> mission = cell->GetComponent<SpecialMission>();
    if (!mission || !InRange(_selectDayIndex, listMissions.size()))
        return;
    const auto& list = listMissions[static_cast<size_t>(_selectDayIndex)].list;
    // A row may be asked for that the selected day does not have, as days differ in length; the
    // cell is then left as it is.
    if (!InRange(row, list.size()))
        return;
    const auto questID = static_cast<uint32_t>(list[static_cast<size_t>(row)].questID);
    mission->SetTable(questID);
    mission->SetData(questID);
}

void InterSpecialMission::OnClickRewardDay(uint32_t /*questID*/) {
    // The claim takes every finished mission of the selected day.
    if (Network::Packets().IsAwaiting<_PACKET_REQUEST_SPECIAL_MISSION_ALL_REWARD>())
        return;
    // Sends the selected place plus one, as the list request does. On success UpdateData rebuilds
    // the days, which clears their asked-for marks and fetches the claimed states.
    Send_SpecialMissionAllReward(_selectDayIndex + 1, IfSucceeded([self = Ref(this)] {
                                     if (self)
                                         self->UpdateData();
                                     BadgeManager::InstanceCheck(kBadgeKey);
                                 }));
}

void InterSpecialMission::OnClickBarSlot() {
    // While one claim is pending further taps are dropped, even after the overlay has stopped
    // blocking them.
    if (Network::Packets().IsAwaiting<_PACKET_REQUEST_SPECIAL_MISSION_BAR_REWARD>())
        return;
    Send_SpecialMissionBarReward(kBarRequestType, IfSucceeded([self = Ref(this)] {
                                     if (self)
                                         self->UpdateData();
                                     BadgeManager::InstanceCheck(kBadgeKey);
                                 }));
}

// Lists what is inside the last reward of the current bar. It does nothing when the bar has no
// last row or when that reward is not a pack item of this type.
void InterSpecialMission::OnClickReward() {
    const auto last =
        static_cast<size_t>(type - 1) < typeLast.size() ? typeLast[static_cast<size_t>(type - 1)].second : nullptr;
    const auto item = last ? TableManager::instance().mTableItem.Find(last->dwReward) : nullptr;
    if (!item || item->dwItemType != ITEMTYPE_PACK_NORM_ITEM)
        return;
    TableHelper::GetGetPackTable(
        item->dwItemDropIndex, [self = Ref(this)](int32_t, const Shared<_TABLE_ITEM_PACK_NORM_01>& pack) {
            // Only packs with a count type of 1 are listed; for the others the list stays closed.
            if (!self || !pack || pack->dwCountType != 1)
                return;
            // The pack is captured by value, so its row stays alive for as long as the entries are
            // being read.
            self->uiItemList->OnOpen(static_cast<int32_t>(pack->dwItemIndex.size()), [pack](int32_t k) {
                const int32_t id = pack->dwItemIndex.At(k);
                // For an empty entry the count is given as 0 without being read; OnOpen skips it
                // by its ID.
                return std::pair<int32_t, int32_t>{id, id == 0 ? 0 : static_cast<int32_t>(pack->dwItemcount.At(k))};
            });
        });
}

void InterSpecialMission::OnClose() {
    // The item list is hidden along with the window; left active, it would be up again when the
    // window is next shown.
    if (uiItemList->Object()->ActiveSelf())
        uiItemList->OnClose();
    InterBase::OnClose();
}
