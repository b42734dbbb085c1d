/*
 * Drives the quest popup, the attendance window and the special mission window through their own
 * widgets, with the test standing in for the server. A test writes table rows and player records
 * first, opens a window, steps frames so that it draws, then clicks or switches tabs. Requests
 * that go out are noted by the id of the reply they wait for, and the test hands in that reply,
 * accepted or refused. The expectations then compare three places that must agree: the player's
 * records, the stored preferences and what the widgets show. The fixtures for attendance and
 * missions build on the common one and only prepare further records.
 */
#include "engine/base/Log.h"
#include "engine/os/files/Prefs.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/Slider.h"
#include "engine/widgets/controls/Toggle.h"
#include "engine/widgets/graphics/Image.h"
#include "flow/state/GameData.h"
#include "inventory/slots/ItemSlot.h"
#include "net/PacketManager.h"
#include "protocol/Extensions_Struct.h"
#include "protocol/PacketIds.h"
#include "protocol/Packets.h"
#include "protocol/enums/StatEnums.h"
#include "protocol/state/contents/QuestData.h"
#include "protocol/state/player/TimedData.h"
#include "protocol/state/player/UserData.h"
#include "quests/attend/InterAttend.h"
#include "quests/missions/InterSpecialMission.h"
#include "quests/popup/InterQuestPopup.h"
#include "quests/popup/UIQuestPopupItem.h"
#include "support/Replies.h"
#include "tables/TableManager.h"
#include "tables/rows/world/QuestRows.h"
#include "tables/rows/world/ZoneRows.h"
#include "ui/UIPlayerInfo.h"
#include "ui/UITest.h"

#include <gmock/gmock.h>

using namespace Zelqor::Enum;
using namespace Zelqor::Packet;
using namespace Zelqor::Protocol;
using namespace Zelqor::Struct;
using Replies::Answered;
using Replies::Deliver;

namespace {

class DaysTest : public UITest {
protected:
    DaysTest() {
        // The callback captures this and is held by the packet manager, which lives on after the
        // fixture. The destructor therefore has to replace it.
        Network::Packets().WatchRequests([this](int32_t replyId) { asked.push_back(replyId); });
    }
    ~DaysTest() override {
        // Unhooks the watcher first, so that a request sent while the windows close can't reach a
        // half-destroyed fixture. Windows, messages and preferences are cleared as well, since
        // they are global and would carry over into the next test.
        Network::Packets().WatchRequests({});
        UGUIManager::CloseAll();
        MessageBox::Clear();
        Prefs::DeleteAll();
    }

    // Sets a quest's state, reusing the record when the player already has the id, so there is one
    // record per id and pointers handed out earlier see the change. Calling it again without a
    // count resets the progress to 0.
    Shared<_QUEST_DATA> Quest(uint32_t id, eQUESTSTATE state, int32_t count = 0) {
        auto quest = Zelqor::Extensions_Struct::Find(player->QuestData, id);
        if (!quest) {
            quest = MakeShared<_QUEST_DATA>(_QUEST_DATA{.nQuestID = id});
            player->QuestData.Add(quest);
        }
        quest->nQuestState = state;
        quest->nCount = {count, 0};
        return quest;
    }
    // Puts a whole new row in place of whatever the table held under the id. Fields not named here
    // take their defaults, so such a quest has one clear condition and one reward: `reward` pieces
    // for reaching `goal`.
    static void Row(uint32_t id, eQUESTTYPE type, int32_t goal = 10, int32_t reward = 3) {
        TableManager::instance().mTableQuest.Set(
            id, MakeShared<_TABLE_QUEST>(_TABLE_QUEST{.dwID = id,
                                                      .dwQuestType = type,
                                                      .dwQuestClearType_1 = QUESTTRIGGER_STAGE,
                                                      .dwQuestClearCount_1 = goal,
                                                      .dwQuestReward_1 = 1,
                                                      .dwQuestRewardCount_1 = reward}));
    }
    // Counts from the start of the test, across windows closed and opened again, unless the test
    // clears `asked`. Expectations are therefore running totals.
    int Sent(int32_t replyId) const { return static_cast<int>(std::ranges::count(asked, replyId)); }
    // A missing part gives "(none)", so the comparison fails with a readable text and doesn't
    // dereference null. A part that is found must carry a Text component.
    static std::string TextIn(const Ref<Component>& part, std::string_view name) {
        const Ref<SceneObject> found = part->Object()->FindDescendant(name);
        return found ? found->GetComponent<Text>()->GetText() : "(none)";
    }

    // Reply ids in the order in which their requests went out, with repeats kept because Sent
    // counts them.
    std::vector<int32_t> asked;
};

using QuestPopupTest = DaysTest;

std::vector<Ref<UIQuestPopupItem>> ShownRows(const Ref<InterQuestPopup>& popup) {
    std::vector<Ref<UIQuestPopupItem>> rows;
    // The search passes over inactive children, so rows that the popup has hidden for reuse are
    // left out. ChildCount on the same object still includes them.
    for (const auto& row : popup->Object()->FindDescendant("content")->GetComponentsInChildren<UIQuestPopupItem>())
        rows.push_back(row);
    return rows;
}

// Keeps the order in which the rows stand on screen, so comparing with a list checks the sorting
// too.
std::vector<uint32_t> ShownIds(const Ref<InterQuestPopup>& popup) {
    std::vector<uint32_t> ids;
    for (const auto& row : ShownRows(popup))
        ids.push_back(row->QuestID());
    return ids;
}

} // namespace

TEST_F(QuestPopupTest, OpensOnTheTabThatTheClaimableIdsPointToAndListsRowsByTheirType) {
    // A daily quest whose id lies in the repeat range: listed as daily, counted as repeat.
    constexpr uint32_t kDailyAmongRepeats = 150;
    Row(kDailyAmongRepeats, QUESTTYPE_DAILY);
    for (const uint32_t id : {1u, 2u})
        Row(id, QUESTTYPE_DAILY);
    Row(101, QUESTTYPE_REPEAT);
    Row(1001, QUESTTYPE_NEXT);
    // Tab 0 is the daily one and tab 1 the repeat one. A claimable 101 opens tab 1, but 1 and 101
    // together open tab 0, so daily goes first. Quest 1001 belongs to neither tab: claimable
    // alone, it leaves the popup on tab 0 with nothing to claim at once.
    struct Case {
        std::vector<uint32_t> claimable;
        int32_t tab;
        bool claimAll;
    };
    for (const Case& opening : {Case{{}, 0, false}, Case{{101}, 1, true}, Case{{kDailyAmongRepeats}, 1, true},
                                Case{{1001}, 0, false}, Case{{1, 101}, 0, true}}) {
        // The old popup has to go before the records are replaced; otherwise the next Open would
        // not be a fresh opening that picks its tab.
        UGUIManager::CloseAll();
        player->QuestData = {};
        for (const uint32_t id : {1u, 2u, 101u, 1001u, kDailyAmongRepeats})
            Quest(id, QUESTSTATE_REGIST);
        // Second pass over records that exist already: it turns the chosen ids to claimable and
        // leaves the others in progress.
        for (const uint32_t id : opening.claimable)
            Quest(id, QUESTSTATE_REWARD);
        const auto popup = UGUIManager::Open<InterQuestPopup>();
        StepFrames();
        const std::string seen = testing::PrintToString(opening.claimable);
        EXPECT_EQ(popup->SelectedTab(), opening.tab) << seen;
        EXPECT_EQ(Get<Button>("buttonRewardAll")->Interactable(), opening.claimAll) << seen;
        // Rows follow the table's type, so 150 is expected under daily even in the case where its
        // id opened the repeat tab.
        const std::vector<uint32_t> listed =
            opening.tab == 0 ? std::vector<uint32_t>{1, 2, kDailyAmongRepeats} : std::vector<uint32_t>{101};
        EXPECT_EQ(ShownIds(popup), listed) << seen;
        // The next opening starts from the repeat tab, which it leaves when the daily one is wanted.
        popup->OnQuestTab(1);
    }
    // The red dot too goes by the id.
    Quest(1, QUESTSTATE_REGIST);
    Quest(101, QUESTSTATE_REGIST);
    // Only 150 is left claimable now. Asked about kind "1" the dot stays off, because 150 counts
    // as a repeat quest by its id; adding "2" turns it on.
    Quest(kDailyAmongRepeats, QUESTSTATE_REWARD);
    EXPECT_FALSE(InterQuestPopup::BadgeCheckReward({"1"}));
    EXPECT_TRUE(InterQuestPopup::BadgeCheckReward({"1", "2"}));
}

TEST_F(QuestPopupTest, ARowClaimsItsOwnQuestAndARefusalIsCounted) {
    Row(1, QUESTTYPE_DAILY);
    // Empties the player's quests so that the row at index 0 can only be quest 1.
    player->QuestData = {};
    Quest(1, QUESTSTATE_REWARD, 10);
    const auto popup = UGUIManager::Open<InterQuestPopup>();
    StepFrames();
    const auto claim = ShownRows(popup).at(0)->Object()->FindDescendant("buttonClaim")->GetComponent<Button>();
    // ErrorSign(1) counts in the slot after the log levels'.
    constexpr int32_t kRefusals = ToInt(LogLevel::Exception) + 1;
    // The counter is static and may already hold refusals from elsewhere, so the test compares
    // with the value read here and not with zero.
    const int32_t refusals = UIPlayerInfo::ErrorCount(kRefusals);
    claim->click();
    EXPECT_EQ(Sent(_PACKET_RESPONSE_QUEST_REWARD_ID), 1);
    // The argument is the result code, and 0 counts as a refusal for this reply. Leaving the
    // argument out, as further down, builds a successful one.
    Deliver(Answered<_PACKET_RESPONSE_QUEST_REWARD>(0));
    EXPECT_EQ(UIPlayerInfo::ErrorCount(kRefusals), refusals + 1);
    claim->click();
    Deliver(Answered<_PACKET_RESPONSE_QUEST_REWARD>());
    // Still one above the starting value: the accepted claim added nothing.
    EXPECT_EQ(UIPlayerInfo::ErrorCount(kRefusals), refusals + 1);
}

TEST_F(QuestPopupTest, ARepeatQuestPaysForEveryRoundAndAGoalOfNoneLeavesTheBarEmpty) {
    Row(101, QUESTTYPE_REPEAT, 10, 3);
    Row(102, QUESTTYPE_REPEAT, 0, 3);
    player->QuestData = {};
    // The record is kept in a variable because the test later changes its state and hands it to
    // UpdateData, as a push would.
    const auto repeat = Quest(101, QUESTSTATE_REWARD, 25);
    Quest(102, QUESTSTATE_REGIST, 4);
    const auto popup = UGUIManager::Open<InterQuestPopup>();
    StepFrames();
    auto rows = ShownRows(popup);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(TextIn(rows[0], "textProgress"), "25/10");
    // A count of 25 against a goal of 10 makes two full rounds, and two rounds of 3 pay 6. The 5
    // left over pay nothing.
    EXPECT_EQ(TextIn(rows[0], "textCount"), "6");
    EXPECT_EQ(TextIn(rows[1], "textProgress"), "4/0");
    // With a goal of 0 there is no ratio of 4 to 0 to show, so the bar has to stay at 0 while the
    // text still prints both numbers.
    EXPECT_EQ(rows[1]->Object()->GetComponentInChildren<Slider>()->GetValue(), 0);

    // A push redraws the quest's row; in progress it pays once.
    repeat->nQuestState = QUESTSTATE_REGIST;
    popup->UpdateData(repeat);
    // The count is still 25, yet the reward falls back from 6 to 3 because the multiplying applies
    // to the claimable state only.
    EXPECT_EQ(TextIn(rows[0], "textCount"), "3");
    EXPECT_FALSE(Get<Button>("buttonRewardAll")->Interactable());

    // Fewer quests hide the rows left over, which the next rebuild takes again.
    const int32_t made = popup->Object()->FindDescendant("content")->ChildCount();
    // Quest 102 drops out while 101 keeps its record. UpdateData without an argument rebuilds the
    // whole list from the player's quests.
    player->QuestData = {repeat};
    popup->UpdateData();
    EXPECT_EQ(ShownIds(popup), std::vector<uint32_t>{101});
    // A completed quest is listed too, so two rows are needed again. The child count must equal
    // the one taken before, which shows that the hidden row was reused and no third one made.
    Quest(102, QUESTSTATE_COMPLETE, 0);
    popup->UpdateData();
    EXPECT_EQ(ShownRows(popup).size(), 2u);
    EXPECT_EQ(popup->Object()->FindDescendant("content")->ChildCount(), made);
}

namespace {

class AttendTest : public DaysTest {
protected:
    // Gives each kind a record with day 0 in the registered state, which the window treats as not
    // running. A test then starts just the kinds it needs.
    AttendTest() {
        for (int32_t kind = 0; kind < TOTAL_ATTEND; ++kind)
            Attend(kind, 0, ATTENDSTATE_REGIST);
    }
    // The kind is the index into the list, so the list is first filled up to it: kind 2 on an
    // empty list adds three records. Existing records are changed in place, and a window already
    // open sees the new values through them.
    void Attend(int32_t kind, int32_t day, eATTENDSTATE state) {
        while (player->AttendData.Count() <= kind)
            player->AttendData.Add(MakeShared<_ATTEND_DATA>());
        player->AttendData[kind]->nAttendID = day;
        player->AttendData[kind]->eAttendState = state;
    }
    static Ref<Toggle> Tab(std::string_view name) { return Get<Toggle>(name); }

    // Ids of the first day in their kind. Later days count up from there, so kDefaultDay + 2 is
    // 203, the third day.
    static constexpr int32_t kDefaultDay = 201, kNewDay = 101;
};

} // namespace

TEST_F(AttendTest, OpeningClaimsTheDefaultDayOnceAndASuccessRemembersTheHourByTab) {
    Attend(ATTEND_DEFAULT, kDefaultDay + 2, ATTENDSTATE_REWARD);
    const auto window = UGUIManager::Open<InterAttend>();
    StepFrames();
    // Nobody pressed anything: opening the window sent the claim for the default kind by itself.
    EXPECT_EQ(Sent(_PACKET_RESPONSE_ATTEND_REWARD_ID), 1);
    // Days up to the one reached are ticked, also before it is claimed.
    const auto board = window->Boards()[0];
    EXPECT_TRUE(
        board->Object()->FindDescendant(std::to_string(kDefaultDay + 2))->FindDescendant("check")->ActiveSelf());
    EXPECT_FALSE(
        board->Object()->FindDescendant(std::to_string(kDefaultDay + 3))->FindDescendant("check")->ActiveSelf());

    Deliver(Answered<_PACKET_RESPONSE_ATTEND_REWARD>());
    EXPECT_EQ(player->AttendData[ATTEND_DEFAULT]->eAttendState, ATTENDSTATE_COMPLETE);
    EXPECT_EQ(board->rewardItemID, 0);
    EXPECT_TRUE(Prefs::HasKey(InterAttend::RewardPrefKey(0)));
    // The stored value is a whole number of hours, the same unit that the rule for hiding the
    // second event compares with.
    EXPECT_EQ(Prefs::GetInt(InterAttend::RewardPrefKey(0)), static_cast<int32_t>(GameData::TotalHours2024()));

    window->OnClose();
    UGUIManager::Open<InterAttend>();
    StepFrames();
    // The record is complete by now, so opening the window again asks for nothing and the total
    // stays at 1.
    EXPECT_EQ(Sent(_PACKET_RESPONSE_ATTEND_REWARD_ID), 1);
}

TEST_F(AttendTest, ARefusedClaimKeepsTheDayToClaimAndRemembersNothing) {
    Attend(ATTEND_NEW, kNewDay, ATTENDSTATE_REWARD);
    const auto window = UGUIManager::Open<InterAttend>();
    StepFrames();
    // Only the default kind is claimed on opening, and its record isn't claimable here. The claim
    // for the new kind waits until its tab is chosen.
    EXPECT_EQ(Sent(_PACKET_RESPONSE_ATTEND_REWARD_ID), 0);
    Tab("tabNew")->SetIsOn(true);
    EXPECT_EQ(Sent(_PACKET_RESPONSE_ATTEND_REWARD_ID), 1);
    Deliver(Answered<_PACKET_RESPONSE_ATTEND_REWARD>(-6));
    EXPECT_EQ(player->AttendData[ATTEND_NEW]->eAttendState, ATTENDSTATE_REWARD);
    // The board still holds day 101 as its reward to claim, in step with the unchanged record and
    // the red dot on the tab.
    EXPECT_EQ(window->Boards()[1]->rewardItemID, kNewDay);
    EXPECT_FALSE(Prefs::HasKey(InterAttend::RewardPrefKey(1)));
    EXPECT_TRUE(Find("tabNew")->FindDescendant("imageNew")->ActiveSelf());
}

TEST_F(AttendTest, AReplyAfterTheWindowClosedIsKeptReportedAndShownByTheWindowOpenThen) {
    std::string log;
    // Captures the local string by reference, so the listener has to be removed before the test
    // ends.
    const Log::Listener listener = [&](LogLevel, std::string_view line) { log += line; };
    Log::AddListener(listener);
    Attend(ATTEND_DEFAULT, kDefaultDay, ATTENDSTATE_REWARD);
    // The window is closed again before a frame passes, so the reply below finds no window open.
    // Record, preference and log line must be written all the same.
    UGUIManager::Open<InterAttend>()->OnClose();
    Deliver(Answered<_PACKET_RESPONSE_ATTEND_REWARD>());
    EXPECT_EQ(player->AttendData[ATTEND_DEFAULT]->eAttendState, ATTENDSTATE_COMPLETE);
    EXPECT_TRUE(Prefs::HasKey(InterAttend::RewardPrefKey(0)));
    EXPECT_THAT(log, testing::HasSubstr("receive_reward"));

    // The claim of a window that has gone shows in the one open when its reply comes.
    Attend(ATTEND_DEFAULT, kDefaultDay + 1, ATTENDSTATE_REWARD);
    // A new day, 202, is waiting when this window opens. After the reply its board must have
    // nothing left to claim and its red dot must be off.
    const auto window = UGUIManager::Open<InterAttend>();
    StepFrames();
    Deliver(Answered<_PACKET_RESPONSE_ATTEND_REWARD>());
    Log::RemoveListener(listener);
    EXPECT_EQ(window->Boards()[0]->rewardItemID, 0);
    EXPECT_FALSE(Find("tabDefault")->FindDescendant("imageNew")->ActiveSelf());
}

TEST_F(AttendTest, AKindThatIsNotRunningCannotBeOpenedAndTheTimeTabSaysSo) {
    // The default kind's reward is claimed already, yet its tab can be opened: what counts is that
    // the kind is running. The other kinds keep the idle records from the constructor.
    Attend(ATTEND_DEFAULT, kDefaultDay, ATTENDSTATE_COMPLETE);
    UGUIManager::Open<InterAttend>();
    StepFrames();
    EXPECT_TRUE(Tab("tabDefault")->Interactable());
    EXPECT_FALSE(Tab("tabNew")->Interactable());
    EXPECT_FALSE(Tab("tabTime")->Interactable());
    // The event tab is taken away altogether, whereas the new and time tabs are tested for being
    // locked.
    EXPECT_FALSE(IsShown("tabEvent1"));
    EXPECT_TRUE(IsShown("buttonTimeClosed"));
    // The time tab's label is its board's title.
    EXPECT_EQ(TextOf("tab5Name"), "Hourly Gifts");
}

TEST_F(AttendTest, TheSecondEventShowsFromItsFirstClaimToADayAfterItsLast) {
    constexpr int32_t kFirst = 401, kLast = 407;
    // Read once, so that the claim times of all cases are measured from the same hour.
    const auto hours = static_cast<int32_t>(GameData::TotalHours2024());
    struct Case {
        int32_t day;
        eATTENDSTATE state;
        // Empty means that no claim time is stored at all, which on the last day counts as over.
        std::optional<int32_t> claimedHoursAgo;
        bool hidden;
    };
    for (const Case& rule : {
             Case{kFirst, ATTENDSTATE_REWARD, {}, true},
             Case{kFirst, ATTENDSTATE_COMPLETE, {}, false},
             Case{kFirst + 3, ATTENDSTATE_REWARD, {}, false},
             Case{kLast, ATTENDSTATE_COMPLETE, {}, true},
             Case{kLast, ATTENDSTATE_COMPLETE, 23, false},
             Case{kLast, ATTENDSTATE_COMPLETE, 24, true},
         }) {
        // Removes the claim time of the case before. Without this, a time stored earlier would
        // answer for a case that has none.
        Prefs::DeleteAll();
        Attend(ATTEND_EVENT_SECOND, rule.day, rule.state);
        if (rule.claimedHoursAgo)
            Prefs::SetInt(InterAttend::RewardPrefKey(InterAttend::kSecondEventTab), hours - *rule.claimedHoursAgo);
        // On day 401 the tab is hidden until the claim is made, and day 404 shows it even while
        // unclaimed. On day 407 a claim 23 hours old still shows it and one 24 hours old doesn't,
        // so the limit is exclusive.
        EXPECT_EQ(InterAttend::IsHideTab2(), rule.hidden) << rule.day << " " << rule.claimedHoursAgo.value_or(-1);
        // The red dot goes by the same rule; the first event never counts.
        Attend(ATTEND_EVENT_FIRST, 301, ATTENDSTATE_REWARD);
        // The day is made claimable for the dot, so the hidden flag of a case applies only if its
        // state was claimable to begin with; the others are skipped. In the case of day 401 the
        // first event is claimable as well, yet the dot must stay off.
        Attend(ATTEND_EVENT_SECOND, rule.day, ATTENDSTATE_REWARD);
        if (rule.state == ATTENDSTATE_REWARD)
            EXPECT_EQ(InterAttend::BadgeCheckAttend({}), !rule.hidden) << rule.day;
    }
}

namespace {

class MissionTest : public DaysTest {
protected:
    MissionTest() {
        player->nSpecialMissionLevel = {0, 0, 0, 0, 0, 0};
        // A date of 0 means locked. Only the records of group 2 get a date, so the second day is
        // the one that opens.
        for (const auto& day : player->SpecialMissionData)
            day->nDate = day->nGroup == 2 ? 20261230 : 0;
    }
    // The extra frames give the window time to pick its day and draw. The missions of that day
    // still need the reply to its list request.
    Ref<InterSpecialMission> Open() {
        const auto window = UGUIManager::Open<InterSpecialMission>();
        StepFrames(3);
        return window;
    }
    // Steps are numbered from 1, unlike the days, which are selected by an index from 0.
    static Ref<ItemSlot> Step(int32_t number) { return Get<ItemSlot>(Format("step{0}", number)); }
};

} // namespace

TEST_F(MissionTest, TheFirstOpenDayIsSelectedAndEachDayIsAskedForOncePerShowing) {
    const auto window = Open();
    // Day 1 is locked; day 2 is open and under way.
    EXPECT_EQ(window->SelectDayIndex(), 1);
    EXPECT_EQ(Sent(_PACKET_RESPONSE_SPECIAL_MISSION_LIST_ID), 1);
    // The day's missions are drawn once its reply has been handled, a refusal too.
    const auto missions = window->Object()->FindDescendant("missions");
    EXPECT_FALSE(missions->FindDescendant("Cell 0"));
    Deliver(Answered<_PACKET_RESPONSE_SPECIAL_MISSION_LIST>(-1));
    StepFrames(3);
    EXPECT_TRUE(missions->FindDescendant("Cell 0"));
    window->SetSelectDayIndex(1);
    window->SetSelectDayIndex(0);
    window->SetSelectDayIndex(0);
    // Day index 1 was asked for on opening and isn't asked for again. Index 0 is asked for the
    // first time and then skipped on the repeat, which makes 2.
    EXPECT_EQ(Sent(_PACKET_RESPONSE_SPECIAL_MISSION_LIST_ID), 2);
    const auto firstDay = window->Object()->FindDescendant("days")->FindDescendant("Cell 0");
    EXPECT_TRUE(firstDay->FindDescendant("goLock")->ActiveSelf());

    // Shown again, the window asks again and selects afresh.
    window->Object()->SetActive(false);
    // Switching the object off and on makes the window forget which days it has asked for. It
    // returns to index 1, although index 0 was selected last.
    window->Object()->SetActive(true);
    StepFrames(3);
    EXPECT_EQ(Sent(_PACKET_RESPONSE_SPECIAL_MISSION_LIST_ID), 3);
    EXPECT_EQ(window->SelectDayIndex(), 1);
}

TEST_F(MissionTest, TheDayListReplyUpdatesOnlyRecordsThatExist) {
    const auto window = Open();
    auto reply = Answered<_PACKET_RESPONSE_SPECIAL_MISSION_LIST>();
    // The reply mixes data the player has with data the player lacks: quest 2003 is known and 9999
    // is not. The record of day 1 also carries a type that differs from the player's.
    reply->nSpecialMissionLevel = {2, 0};
    reply->SpecialMissionData = MakeShared<_SPECIAL_MISSION_DATA>(
        _SPECIAL_MISSION_DATA{.nQuestID = 1, .nGroup = 1, .nType = 9, .nDate = 20261231});
    reply->QuestData = {
        MakeShared<_QUEST_DATA>(_QUEST_DATA{.nQuestID = 2003, .nQuestState = QUESTSTATE_REWARD, .nCount = {1}}),
        MakeShared<_QUEST_DATA>(_QUEST_DATA{.nQuestID = 9999, .nQuestState = QUESTSTATE_REWARD})};
    const auto before = player->QuestData.Count();
    Deliver(reply);
    EXPECT_EQ(player->nSpecialMissionLevel.At(0), 2);
    const auto day = player->SpecialMissionData[0];
    EXPECT_EQ(day->nDate, 20261231);
    // The date was taken over from the reply but the type was not, so the day's record is updated
    // in part and not replaced.
    EXPECT_NE(day->nType, 9);
    EXPECT_EQ(Zelqor::Extensions_Struct::Find(player->QuestData, 2003u)->nQuestState, QUESTSTATE_REWARD);
    // Quest 9999 was left out; the reply creates no new records.
    EXPECT_EQ(player->QuestData.Count(), before);
    EXPECT_TRUE(InterSpecialMission::BadgeMission({}));
    // Quest 2003 is the first mission of the day at index 1, so the reward found there is at index
    // 0.
    EXPECT_EQ(window->Missions().at(1).GetRewardIndex(false), 0);
}

TEST_F(MissionTest, TheBarStepsOpenWithThePointsAndShowWhatIsClaimed) {
    struct Case {
        int64_t points;
        int32_t level;
        bool firstSelected;
        bool firstConfirmed;
    };
    // The first step of the week's bar takes 30 stars.
    for (const Case& bar : {Case{29, 0, false, false}, Case{30, 0, true, false}, Case{0, 1, false, true}}) {
        // One point short, at 29, the step is closed, and 30 opens it. Level 1 marks the step as
        // claimed even with 0 points, because the claim is read from the level and not from the
        // points.
        UGUIManager::CloseAll();
        player->llPoint.TrySet(SPECIAL_MISSION_POINT, bar.points);
        player->nSpecialMissionLevel = {bar.level, 0};
        Open();
        EXPECT_EQ(Step(1)->IsSelect(), bar.firstSelected) << bar.points;
        EXPECT_EQ(Step(1)->confirmed->ActiveSelf(), bar.firstConfirmed) << bar.points;
        EXPECT_EQ(TextOf("textRewardInfo"), Format("{0}/90", bar.points));
    }
    // A tap on any step asks for the bar's next step; the server decides. The featured last step takes it on its
    // own button.
    asked.clear();
    // The case before left 0 points and a level of 1, so this step is already claimed. The tap
    // sends a request anyway.
    Step(1)->OnClickSlot();
    EXPECT_FALSE(Step(1)->button->Object()->ActiveSelf());
    ASSERT_TRUE(Step(3)->button->Object()->ActiveSelf());
    Step(3)->button->click();
    // One request came from the tap on step 1 and one from the button on step 3.
    EXPECT_EQ(Sent(_PACKET_RESPONSE_SPECIAL_MISSION_BAR_REWARD_ID), 2);
    // A bar of two steps hides the third, which takes no taps.
    Get<Toggle>("tab2")->SetIsOn(true);
    EXPECT_FALSE(Step(3)->Object()->ActiveSelf());
    EXPECT_FALSE(Step(3)->GetComponent<Button>()->Enabled());
    EXPECT_FALSE(Step(3)->button->Enabled());
    EXPECT_TRUE(Step(2)->GetComponent<Button>()->Enabled());

    // The featured last step is grey until its points are reached, then white with its red dot.
    for (const int64_t points : {60, 90}) {
        // Level 2 means that two steps are claimed and the third is next. At 60 of 90 points it
        // stays grey, and at 90 it turns white; it isn't confirmed in either case.
        UGUIManager::CloseAll();
        player->llPoint.TrySet(SPECIAL_MISSION_POINT, points);
        player->nSpecialMissionLevel = {2, 0};
        Open();
        EXPECT_EQ(Step(3)->goNew->ActiveSelf(), points == 90) << points;
        EXPECT_EQ(Step(3)->icon->GetColor() == Color::White(), points == 90) << points;
        EXPECT_FALSE(Step(3)->confirmed->ActiveSelf()) << points;
    }
}

TEST_F(MissionTest, AMissionRowShowsItsProgressByTriggerAndItsClaimByState) {
    // The first mission of the day that opens selected.
    constexpr uint32_t kMission = 2003;
    auto& quests = TableManager::instance().mTableQuest;
    // Loaded whole first, so that the window's listing keeps the rows changed here.
    std::ignore = quests.Values();
    // Holds on to the original row while changed copies take its place in the table, so that it
    // can be put back at the end.
    const Shared<_TABLE_QUEST> sample = quests.Find(kMission);
    ASSERT_TRUE(sample);
    // For a stage, dungeon or zone the goal isn't shown: a count of 7 against 20 reads "0/1". For
    // a level the count is shown as it is, "4/10", until the quest is claimable; then the text is
    // full, "10/10", whatever the count says.
    struct Case {
        eQUESTTRIGGER trigger;
        int32_t goal;
        eQUESTSTATE state;
        int32_t count;
        std::string progress;
        bool claimable;
        bool claimed;
    };
    for (const Case& row : {
             // A stage, a dungeon or a zone is done or not.
             Case{QUESTTRIGGER_STAGE, 20, QUESTSTATE_REGIST, 7, "0/1", false, false},
             Case{QUESTTRIGGER_INDUN, 5, QUESTSTATE_REWARD, 0, "1/1", true, false},
             Case{QUESTTRIGGER_STAGE_ZONEID, 102001, QUESTSTATE_COMPLETE, 0, "1/1", false, true},
             Case{QUESTTRIGGER_LEVELUP, 10, QUESTSTATE_REGIST, 4, "4/10", false, false},
             Case{QUESTTRIGGER_LEVELUP, 10, QUESTSTATE_REWARD, 4, "10/10", true, false},
         }) {
        UGUIManager::CloseAll();
        // Each case starts from a copy of the original, so nothing from an earlier case remains
        // and the sample itself isn't altered.
        auto changed = MakeShared<_TABLE_QUEST>(*sample);
        changed->dwQuestClearType_1 = row.trigger;
        changed->dwQuestClearCount_1 = row.goal;
        quests.Set(kMission, changed);
        Quest(kMission, row.state, row.count);
        const auto window = Open();
        // The rows are drawn once the day's list has been answered.
        Deliver(Answered<_PACKET_RESPONSE_SPECIAL_MISSION_LIST>());
        StepFrames(3);
        const auto cell = window->Object()->FindDescendant("missions")->FindDescendant("Cell 0");
        ASSERT_TRUE(cell) << row.trigger;
        const auto mission = cell->GetComponent<SpecialMission>();
        ASSERT_TRUE(mission && mission->Table());
        ASSERT_EQ(mission->Table()->dwID, kMission);
        EXPECT_EQ(TextIn(mission, "textProgress"), row.progress) << row.trigger;
        // Both reward slots belong to the one claim, so they must light up and be ticked together.
        for (const auto* slot : {"reward1", "reward2"}) {
            const auto reward = cell->FindDescendant(slot)->GetComponent<ItemSlot>();
            EXPECT_EQ(reward->IsSelect(), row.claimable) << row.trigger << " " << slot;
            EXPECT_EQ(reward->confirmed->ActiveSelf(), row.claimed) << row.trigger << " " << slot;
        }
        // The go button stands only while the mission is in progress; a reward to claim or already
        // claimed replaces it.
        EXPECT_EQ(cell->FindDescendant("buttonGo")->ActiveSelf(), !row.claimable && !row.claimed) << row.trigger;
    }

    // A go button whose gate is shut says what opens it, and the window stays.
    UGUIManager::CloseAll();
    auto summon = MakeShared<_TABLE_QUEST>(*sample);
    summon->dwQuestClearType_1 = QUESTTRIGGER_ITEM_SUMMON;
    quests.Set(kMission, summon);
    Quest(kMission, QUESTSTATE_REGIST);
    // With no zone reached, the gate for summoning is shut, and clicking go can't lead anywhere.
    player->nMaxZone = 0;
    const auto window = Open();
    Deliver(Answered<_PACKET_RESPONSE_SPECIAL_MISSION_LIST>());
    StepFrames(3);
    window->Object()->FindDescendant("missions")->FindDescendant("Cell 0")->GetComponent<SpecialMission>()->OnClick();
    StepFrames(2);
    const auto gate = TableManager::instance().mTableCondition.Find(20002);
    ASSERT_TRUE(gate);
    // Checked on its own, because the comparison below would also hold for two empty texts.
    EXPECT_FALSE(gate->Message().empty());
    EXPECT_EQ(MessageBox::Inst()->LastMessage(), gate->Message());
    EXPECT_TRUE(window->IsOpened());
    // Puts the original row back in the table, which is shared and still holds the last changed
    // copy.
    quests.Set(kMission, sample);
}
