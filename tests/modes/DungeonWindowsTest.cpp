/*
 * Drives the dungeon windows as a player would and checks what they show and where they send the
 * player. A test first writes progress, tickets and other player state, then opens a window and
 * steps frames so that it redraws, and at last reads its texts, buttons and rows. WindowScope
 * keeps the window under test in a static field that both window fixtures share, so it has to be
 * pointed at the new window before a lookup. Entries are read from the stage's nextStage, where 0
 * means that none was made, and server replies are delivered by hand.
 */
#include "app/desktop/StandIn.h"
#include "engine/os/files/Files.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/Toggle.h"
#include "flow/platform/partners/Analytics.h"
#include "flow/state/GameData.h"
#include "flow/state/UserSetting.h"
#include "growth/stats/AbilityValue.h"
#include "inventory/InterInventory.h"
#include "inventory/MinMaxCount.h"
#include "inventory/slots/ItemSlot.h"
#include "modes/dungeons/InterDungeonList.h"
#include "modes/dungeons/InterDungeonNormal.h"
#include "modes/dungeons/InterDungeonStone.h"
#include "modes/dungeons/UIDungeonSweep.h"
#include "modes/rescue/InterDungeonRescue.h"
#include "net/PacketManager.h"
#include "protocol/Extensions_Struct.h"
#include "protocol/enums/ItemEnums.h"
#include "protocol/enums/StatEnums.h"
#include "protocol/packets/contents/ZonePackets.h"
#include "protocol/state/contents/RaidInfo.h"
#include "protocol/state/player/UserData.h"
#include "support/BareStage.h"
#include "support/Items.h"
#include "support/Replies.h"
#include "tables/Localize.h"
#include "tables/TableHelper.h"
#include "tables/TableManager.h"
#include "tables/rows/hero/GrowthRows.h"
#include "tables/rows/items/ItemRows.h"
#include "tables/rows/world/ZoneRows.h"
#include "ui/UITest.h"

#include <set>

using namespace Zelqor::Enum;

namespace {

/// Lookups within the window under test: windows opened before it hold objects of the same names.
class WindowScope {
protected:
    // Tries the bare name first, then the name with "(Clone)" behind it, which objects
    // instantiated from a template carry. The result is null when neither is found, and some tests
    // rely on that to prove an absence.
    static Ref<SceneObject> Find(std::string_view name) {
        const Ref<SceneObject> found = scope->FindDescendant(name);
        return found ? found : scope->FindDescendant(Format("{0}(Clone)", name));
    }
    template <class T>
    static Ref<T> Get(std::string_view name) {
        // The object has to exist: a test that expects a missing one asks Find or IsShown instead.
        return Find(name)->GetComponent<T>();
    }
    // A missing object counts as not shown, and so does one that is active itself under a hidden
    // parent.
    static bool IsShown(std::string_view name) { return Find(name) && Find(name)->ActiveInHierarchy(); }
    static std::string TextOf(std::string_view name) { return Get<Text>(name)->GetText(); }

    // Static, so it outlives a test: it names the last window assigned until the next helper or
    // test sets it.
    static inline Ref<SceneObject> scope;
};

// The using declarations make the bare names mean the scoped lookups instead of those of UITest.
// What lies outside the window, such as a message popup, is still reached as UITest::IsShown.
class DungeonWindowsTest : public UITest, protected WindowScope {
protected:
    using WindowScope::Find;
    using WindowScope::Get;
    using WindowScope::IsShown;
    using WindowScope::TextOf;
    DungeonWindowsTest() {
        stage = BareStage::Make();
        BareStage::PlaceHero();
        player->nZone = 100101;
        game->SetRaidInfo(nullptr); // a party would refuse every entry
    }
    // A popup that a test left open would otherwise still stand when the next test looks for one.
    ~DungeonWindowsTest() override { MessageBox::Clear(); }

    // Opens the one staged window for a dungeon type, with `progress` as the id of the last
    // cleared stage. The progress is written before OnOpen, which picks the chapter and the next
    // stage from it. Calling this again reuses the same window, so tests can check that nothing of
    // the former dungeon is left.
    Ref<InterDungeonNormal> OpenStaged(int32_t type, int32_t progress) {
        Zelqor::Extensions_Struct::UpdateDungeonIndex(player, type, progress);
        const auto window = UGUIManager::GetUI<InterDungeonNormal>();
        scope = window->Object();
        window->OnOpen(type);
        StepFrames(3);
        return window;
    }
    /// Each shown row, in the order of its stages, as C (cleared), N (next) or L (locked).
    static std::string RowStates() {
        // The map sorts by stage id, so the order of the rows in the scene does not matter.
        std::map<uint32_t, char> states;
        for (const auto& row : scope->GetComponentsInChildren<UIDungeonStageItem>()) {
            // Cleared is asked first and wins; EnableZone then parts the next stage from the
            // locked ones.
            const bool cleared = row->Object()->FindDescendant("Clear")->ActiveSelf();
            states[row->StageItem()] = cleared ? 'C' : row->EnableZone() ? 'N' : 'L';
        }
        std::string text;
        for (const auto& [stage, state] : states)
            text += state;
        return text;
    }
    static Ref<UIDungeonSweep> Sweep() { return Get<UIDungeonSweep>("uiSweep"); }
    /// The first row's title of the sweep of that dungeon's progress, in the one window that all of them share.
    std::string RowTextOfOpened(int32_t type, int32_t progress) {
        // The row is read only after the sweep has been opened and two frames have run.
        OpenStaged(type, progress)->OnClickSweep();
        StepFrames(2);
        return RowText("sweepRow1", "textTitle");
    }
    // Searches inside the named row, because other rows may hold texts of the same name.
    static std::string RowText(std::string_view row, std::string_view text) {
        return Find(row)->FindDescendant(text)->GetComponent<Text>()->GetText();
    }

    Ref<BareStage> stage;
};

TEST_F(DungeonWindowsTest, TheNextFloorIsCurrentTheOthersClearedOrLockedAndEnterGoesThere) {
    // Progress 3005 makes 3006 the next floor, with cleared floors before it and locked ones after
    // it.
    const auto window = OpenStaged(ZONETYPE_TREASURE_DUNGEON, 3005);
    EXPECT_EQ(window->Rows().size(), 10U);
    const std::string states = RowStates();
    // "CNL" proves the order around the next floor, and the count below proves that there is no
    // second one. Together they hold however many rows the string covers.
    EXPECT_NE(states.find("CNL"), std::string::npos) << states;
    EXPECT_EQ(std::ranges::count(states, 'N'), 1) << states;
    EXPECT_TRUE(Get<Button>("buttonEnter")->Interactable());
    EXPECT_FALSE(IsShown("buttonSweepOpen")) << "the treasure has no sweep";

    window->OnClickEnter();
    StepFrames(2);
    // 3006 is the floor after the progress of 3005, and the window closes once the entry is made.
    EXPECT_EQ(stage->nextStage, 3006U);
    EXPECT_FALSE(UGUIManager::IsOpened<InterDungeonNormal>());
}

TEST_F(DungeonWindowsTest, WithEveryFloorClearedTheLastIsSelectedAndEnterDoesNothing) {
    // 3010 is the last floor, so there is no next one to enter.
    const auto window = OpenStaged(ZONETYPE_TREASURE_DUNGEON, 3010);
    StepFrames(2);
    EXPECT_FALSE(Get<Button>("buttonEnter")->Interactable());
    // Called directly, past the disabled button, so the handler itself has to refuse.
    window->OnClickEnter();
    StepFrames(2);
    EXPECT_EQ(stage->nextStage, 0U);
    EXPECT_TRUE(UGUIManager::IsOpened<InterDungeonNormal>());
}

TEST_F(DungeonWindowsTest, APetWindowWithoutAProgressRowEntersNothingOfAnotherDungeon) {
    // Leaves 3006 behind as the target of the shared window, which the pet dungeon below must not
    // take over.
    OpenStaged(ZONETYPE_TREASURE_DUNGEON, 3005)->OnClickEnter();
    StepFrames(2);
    // Forgets the treasure entry, or the check for 0 below would read 3006 from the first click.
    stage->nextStage = 0;
    const auto window = OpenStaged(ZONETYPE_PET_DUNGEON, 2999);
    window->OnClickEnter();
    StepFrames(2);
    EXPECT_EQ(stage->nextStage, 0U);
    // The target is cleared too, not just left unused: a stale one would still be 3006 here.
    EXPECT_EQ(window->TargetZone(), 0U);
}

TEST_F(DungeonWindowsTest, APetChapterHoldsNineStagesAndTheNextStageMayOpenTheNextChapter) {
    // 2009 is the first chapter's last stage: its next stage is the second chapter's first.
    const auto window = OpenStaged(ZONETYPE_PET_DUNGEON, 2009);
    EXPECT_EQ(window->Chapter(), 2);
    // The ids jump from 2009 to 2011, so the next stage cannot be found by adding one to the
    // progress.
    EXPECT_EQ(window->Rows().front(), 2011U);
    EXPECT_EQ(window->Rows().size(), 9U);
    window->OnClickPrevChapter();
    StepFrames(3);
    EXPECT_EQ(window->Chapter(), 1);
    // Compared with as many C's as there are rows, so the check does not depend on how many are
    // shown.
    EXPECT_EQ(RowStates(), std::string(RowStates().size(), 'C'));
    window->OnClickEnter();
    EXPECT_EQ(stage->nextStage, 2011U) << "the next stage, whatever the chapter shown";
}

TEST_F(DungeonWindowsTest, ThePickerFollowsTheTicketsUpToAHundred) {
    struct Case {
        int64_t tickets, min, max, count;
        bool sweepMany;
    };
    // Without tickets the range is 0 to 0 and the button is off. Seven tickets give 1 to 7, and
    // 250 are cut to 100. The count starts at the minimum in all three cases.
    for (const auto& [tickets, min, max, count, sweepMany] :
         {Case{0, 0, 0, 0, false}, Case{7, 1, 7, 1, true}, Case{250, 1, 100, 1, true}}) {
        // Set before the sweep opens, since the picker takes its range from the tickets at that
        // time.
        player->llPoint[PET_DUNGEON_CLEARTICKET] = tickets;
        OpenStaged(ZONETYPE_PET_DUNGEON, 2013)->OnClickSweep();
        StepFrames(2);
        const auto picker = Sweep()->GetComponentInChildren<MinMaxCount>();
        EXPECT_EQ((std::array{picker->min, picker->max, picker->count()}), (std::array{min, max, count})) << tickets;
        EXPECT_EQ(Get<Button>("buttonSweep")->Interactable(), sweepMany) << tickets;
        // Closed so that the next case opens the sweep afresh with its own tickets.
        Sweep()->OnClose();
    }
}

TEST_F(DungeonWindowsTest, ThePetSweepPreviewShowsTheSoulsThatItsGroupOfGroupsDraws) {
    OpenStaged(ZONETYPE_PET_DUNGEON, 2013)->OnClickSweep();
    StepFrames(2);
    // Beside the stage's own pet spirits, the souls of the group that its group names.
    int32_t souls = 0;
    // The slot's key holds the item id, and the item table tells whether that item is a soulstone.
    // Hidden slots are passed over, as they may still hold an item that is not on show.
    for (const auto& slot : Find("sweepRewards")->GetComponentsInChildren<ItemSlot>())
        if (slot->Object()->ActiveInHierarchy() &&
            TableManager::instance().mTableItem.Find(slot->Key().first)->dwItemType == ITEMTYPE_PET_SOULSTONE)
            ++souls;
    // More than one is asked for: a single soul would not show that the inner group was unfolded
    // into its members.
    EXPECT_GT(souls, 1);
}

TEST_F(DungeonWindowsTest, TheBonusRowAddsWholePercentsAndShowsItsShareInGreen) {
    player->llPoint[EMBLEM_DUNGEON_TICKET] = 5;
    // The rate is in hundredths of a percent and includes the base: 15000 is 150 %, so the bonus
    // is 50 % of the plain reward.
    player->llAbility[EMBLEM_DUNGEON_CLEAR_RATE_INCREASE] = 15000;
    OpenStaged(ZONETYPE_EMBLEM_DUNGEON, 4002)->OnClickSweep(); // 60 emblems a sweep
    StepFrames(2);
    // Three sweeps of 60 emblems make 180. At 150 % that is 270, and the difference of 90 is the
    // green part of the total.
    Sweep()->GetComponentInChildren<MinMaxCount>()->Setcount(3);
    EXPECT_EQ(RowText("sweepRow1", "textSweepInc"), "<color=#94e80c>150%</color>");
    EXPECT_EQ(RowText("sweepRow1", "textSweep"), "X 270");
    EXPECT_EQ(RowText("sweepRow1", "textTotal"), "180 + <color=#94e80c>90</color>");

    // At 100 % there is no green part.
    player->llAbility[EMBLEM_DUNGEON_CLEAR_RATE_INCREASE] = 10000;
    // Setting the data again reads the new rate and puts the count back to one, hence 60 and not
    // 180.
    Sweep()->SetData(4002, {});
    EXPECT_EQ(RowText("sweepRow1", "textTotal"), "60");
}

// All these dungeons write into the same row objects. The test goes from one to another and back,
// so that a title set for the pet dungeon would be caught if it stayed for the next.
TEST_F(DungeonWindowsTest, ASweepRowTitlesItsOwnDungeonAfterAnotherAndKeepsItsTitleInANewLanguage) {
    player->llPoint[PET_DUNGEON_CLEARTICKET] = 5;
    player->llPoint[EMBLEM_DUNGEON_TICKET] = 5;
    player->llPoint[PATTERN_DUNGEON_CLEARTICKET] = 5;
    const std::string ownTitle = RowTextOfOpened(ZONETYPE_EMBLEM_DUNGEON, 4002);
    // The two titles have to differ, or the comparisons that follow would prove nothing.
    EXPECT_NE(ownTitle, Localize("UI_Dungeon_string6"));
    EXPECT_EQ(RowTextOfOpened(ZONETYPE_PET_DUNGEON, 2013), Localize("UI_Dungeon_string6"));
    EXPECT_EQ(RowTextOfOpened(ZONETYPE_EMBLEM_DUNGEON, 4002), ownTitle) << "the pet dungeon's title stayed";
    EXPECT_EQ(RowTextOfOpened(ZONETYPE_PET_DUNGEON, 2013), Localize("UI_Dungeon_string6"));
    // Comes straight after the pet dungeon, so the common title has to be restored for this type
    // as well.
    EXPECT_EQ(RowTextOfOpened(ZONETYPE_PATTERN_DUNGEON, 5002), ownTitle);

    // Opens the pet dungeon again, so that its special title is on show while the language
    // changes.
    RowTextOfOpened(ZONETYPE_PET_DUNGEON, 2013);
    const std::string englishName = TextOf("textDungeonName");
    UserSetting::ChangeLanguage(UserSetting::kKorean);
    // Localize runs after the change here, so the expected text is the Korean one. The row is not
    // opened again: it has to follow the change by itself.
    EXPECT_EQ(RowText("sweepRow1", "textTitle"), Localize("UI_Dungeon_string6")) << "not the template's, in Korean";
    EXPECT_EQ(TextOf("textDungeonName"), Localize("UI_Dungeon_name2"));
    // Rules out a name that reads the same in both languages, with which the line above would pass
    // without any change.
    EXPECT_NE(TextOf("textDungeonName"), englishName);
}

TEST_F(DungeonWindowsTest, TheQuarrysSweepNamesItselfAndOnlyRowsWithAnIconMakeRoomForIt) {
    player->llPoint[ENCHANT_DUNGEON_CLEARTICKET] = 5;
    // The quarry has a window of its own, so progress and scope are set here and not by
    // OpenStaged.
    Zelqor::Extensions_Struct::UpdateDungeonIndex(player, ZONETYPE_ENCHANT_DUNGEON, 1003);
    const auto quarry = UGUIManager::Open<InterDungeonStone>();
    scope = quarry->Object();
    quarry->OnClickSweep();
    StepFrames(2);
    EXPECT_EQ(TextOf("textDungeonName"), Localize("UI_Dungeon_name1"));
    // The lookup finds no such object at all, which is stricter than finding it hidden.
    EXPECT_FALSE(Find("sweepRewards")) << "its rows count all that a sweep gives";
    EXPECT_TRUE(Find("sweepRow1")->FindDescendant("_icon")->ActiveSelf());
    // Closes the quarry before the staged window opens; OpenStaged then moves the scope to that
    // window.
    UGUIManager::CloseAll();

    player->llPoint[EMBLEM_DUNGEON_TICKET] = 5;
    OpenStaged(ZONETYPE_EMBLEM_DUNGEON, 4002)->OnClickSweep();
    StepFrames(2);
    EXPECT_FALSE(Find("sweepRow1")->FindDescendant("_icon")->ActiveSelf());
    EXPECT_TRUE(IsShown("sweepRewards"));
}

// The need is what is missing divided by the gain of a sweep: 100 less the 40 owned leaves 60, and
// at 30 a sweep that takes 2. The button then puts this number into the picker.
TEST_F(DungeonWindowsTest, TheBlessHelpCountsTheSweepsToTheNextEmblemAndPicksThem) {
    player->llPoint[EMBLEM_DUNGEON_TICKET] = 50;
    player->llPoint[EMBLEM] = 40;
    player->GrowthData->nEmblemIndex = 110009;                 // the next emblem asks for 100
    OpenStaged(ZONETYPE_EMBLEM_DUNGEON, 4001)->OnClickSweep(); // 30 emblems a sweep
    StepFrames(2);
    // Stops the test here if the button is hidden, since the steps below read its text and click
    // it.
    ASSERT_TRUE(IsShown("buttonSweepsNeeded"));
    EXPECT_EQ(TextOf("textNextButtonText"), "Sweeps needed\n2");
    EXPECT_EQ(TextOf("textNextCount"), "<color=\"red\">40</color>/100");
    Get<Button>("buttonSweepsNeeded")->click();
    EXPECT_EQ(Sweep()->nTicketCount, 2);

    player->llPoint[EMBLEM] = 100;
    // Reads the player's points again without reopening. With 100 of 100 nothing is missing, so
    // the button goes and the count loses its red.
    Sweep()->UpdateData();
    EXPECT_FALSE(IsShown("buttonSweepsNeeded"));
    EXPECT_EQ(TextOf("textNextCount"), "100/100");

    // A player without an emblem yet is shown the way to the first.
    player->GrowthData->nEmblemIndex = 0;
    player->llPoint[EMBLEM] = 0;
    Sweep()->UpdateData();
    // With an index of 0 there is no current emblem to go on from, so the target is the first row,
    // 110001.
    const auto first = TableManager::instance().mTableEmblem.Find(110001);
    ASSERT_TRUE(first);
    EXPECT_EQ(TextOf("textNextName"), first->Name());
    EXPECT_TRUE(IsShown("buttonSweepsNeeded"));
}

// Of four calls two are sent. The first goes out, the second is held back while it waits, and the
// third comes too soon after the refusal. The fourth goes out after a pause and succeeds. The
// callback and the report therefore run once.
TEST_F(DungeonWindowsTest, OneSweepIsOnItsWayAtATimeAndASuccessRunsOnAndIsReported) {
    using Reply = Zelqor::Packet::_PACKET_RESPONSE_SKIP_ZONE_CLEAR_END;
    int32_t sent = 0, succeeded = 0;
    // The watcher is given the id of the reply that a request expects, so requests of other kinds
    // are not counted.
    Network::Packets().WatchRequests([&sent](int32_t reply) { sent += reply == Reply::kId ? 1 : 0; });
    Analytics::Analytics::instance()->Setup();
    // Starts without a report file, or an event of an earlier run could be counted below.
    std::filesystem::remove(ReportsPath());
    const auto sweep = [&succeeded] {
        UIDungeonSweep::SendDungeonSweep(ZONETYPE_PET_DUNGEON, 2013, 3, [&succeeded] { ++succeeded; });
    };
    sweep();
    sweep();
    EXPECT_EQ(sent, 1) << "not while one is on its way";
    // The result -1 is a refusal: it ends the wait but must not run the callback.
    Replies::Deliver(Replies::Answered<Reply>(-1));
    sweep();
    EXPECT_EQ(sent, 1) << "nor right after its reply";
    // Long enough for the short lock after a reply to run out.
    StepSeconds(0.4);
    sweep();
    EXPECT_EQ(sent, 2);
    Replies::Deliver(Replies::Answered<Reply>());
    // Takes the watcher off, because it refers to the local counter `sent`.
    Network::Packets().WatchRequests({});
    EXPECT_EQ(succeeded, 1) << "a refusal runs nothing";

    const std::string reports = Files::Read(ReportsPath()).value_or("");
    const std::string_view event =
        "analytics eh_sweep_dungeon dungeon_type=ZONETYPE_PET_DUNGEON zone_id=2013 sweep_count=3";
    EXPECT_NE(reports.find(event), std::string::npos) << reports;
    // First and last match are the same when there is just one. Both would also be equal with no
    // match at all, so the check above has to come first.
    EXPECT_EQ(reports.find(event), reports.rfind(event)) << "once, for the success alone";
    std::filesystem::remove(ReportsPath());
}

TEST_F(DungeonWindowsTest, APetSweepRefreshesTheInventoryAndLooksAgainAtThePetsRedDots) {
    player->nMaxZone = 999999; // pets are open
    player->llPoint[PET_DUNGEON_CLEARTICKET] = 5;
    const auto pet = SampleItems::Give({.nItemID = SampleItems::kPet});
    const Ref<SceneObject> dot = Show(R"(<RedDot BadgeItem.keys="InterPet.BadgeCheckInven.1041
        InterPet.BadgeCheckInven.1042 InterPet.BadgeCheckInven.1043"/>)");
    // Gives the red dots time for a look, so that the dot is known to be off before the pet
    // changes.
    StepSeconds(1.5);
    ASSERT_FALSE(dot->ActiveSelf());

    // The sweep brought a pet that asks to be looked at; nothing else would look before the next full pass.
    pet->nRedDot = Zelqor::REDDOTMASK::NEW;
    OpenStaged(ZONETYPE_PET_DUNGEON, 2013)->OnClickSweep();
    StepFrames(2);
    Get<Button>("buttonSweepOnce")->click();
    // The reply carries no new pet of its own. The refresh that follows a successful sweep has to
    // find the change made above.
    Replies::Deliver(Replies::Answered<Zelqor::Packet::_PACKET_RESPONSE_SKIP_ZONE_CLEAR_END>());
    StepSeconds(1.5);
    EXPECT_TRUE(dot->ActiveSelf());
}

TEST_F(DungeonWindowsTest, OpeningTheStoneDungeonAlwaysTurnsTheAutoPassOff) {
    const auto window = UGUIManager::GetUI<InterDungeonStone>();
    scope = window->Object();
    const auto label = [] {
        // Just one text may show on the button. Any other number gives "?", which matches neither
        // label and fails the check.
        const auto shown = Find("buttonAuto")->GetComponentsInChildren<Text>();
        return shown.size() == 1 ? shown[0]->GetText() : std::string("?");
    };
    // Switched on first, so that opening the window has something to turn off.
    stage->SetDungeonPass(true);
    window->OnOpen();
    StepFrames(2);
    EXPECT_FALSE(stage->DungeonPass());
    EXPECT_EQ(label(), Localize("UI_Dungeon_auto_off"));
    window->OnClickAuto();
    StepFrames();
    EXPECT_TRUE(stage->DungeonPass());
    EXPECT_EQ(label(), Localize("UI_Dungeon_auto_on"));
    // Opened again while the pass is on by the player's own click: that choice does not survive an
    // opening either.
    window->OnOpen();
    StepFrames();
    EXPECT_FALSE(stage->DungeonPass());
    EXPECT_EQ(label(), Localize("UI_Dungeon_auto_off"));
}

// Goes through three states of progress: nothing cleared, all ten levels cleared, and three
// cleared. The window reads the progress in OnOpen, so it is opened again after each change.
TEST_F(DungeonWindowsTest, TheStoneDungeonEntersOnlyTheNextLevelAndSweepsTheLastCleared) {
    Zelqor::Extensions_Struct::UpdateDungeonIndex(player, ZONETYPE_ENCHANT_DUNGEON, 0);
    const auto window = UGUIManager::Open<InterDungeonStone>();
    scope = window->Object();
    StepFrames(2);
    EXPECT_EQ(window->Chapter(), 1);
    EXPECT_TRUE(Get<Button>("buttonEnter")->Interactable());
    // With nothing cleared there is no level to sweep, though the first can be entered.
    EXPECT_FALSE(Get<Button>("buttonSweepOpen")->Interactable());
    EXPECT_FALSE(Get<Button>("buttonPrevChapter")->Interactable());

    Zelqor::Extensions_Struct::UpdateDungeonIndex(player, ZONETYPE_ENCHANT_DUNGEON, 1010);
    window->OnOpen();
    StepFrames(2);
    EXPECT_EQ(window->Chapter(), 10) << "the last level, once all are cleared";
    EXPECT_FALSE(Get<Button>("buttonEnter")->Interactable());
    EXPECT_TRUE(Get<Button>("buttonSweepOpen")->Interactable());

    Zelqor::Extensions_Struct::UpdateDungeonIndex(player, ZONETYPE_ENCHANT_DUNGEON, 1003);
    window->OnOpen();
    // Progress 1003 opens the window on the fourth level. One step further is the fifth, whose
    // forerunner 1004 is not cleared yet.
    window->OnClickNextChapter();
    window->EnterZone();
    StepFrames(2);
    // The popup lies outside the window, so it is looked up through UITest and not through the
    // scope.
    EXPECT_TRUE(UITest::IsShown("MessagePopup")) << "a level whose one before is not cleared says which to clear";
    EXPECT_EQ(stage->nextStage, 0U);
    MessageBox::Clear();
    // Back on the fourth level, the next one to clear, the entry goes through to 1004.
    window->OnClickPrevChapter();
    window->OnClickEnter();
    EXPECT_EQ(stage->nextStage, 1004U);
}

} // namespace

namespace {

// Makes no stage by itself: the tests that enter a zone build one and place the hero.
class DungeonRescueTest : public UITest, protected WindowScope {
protected:
    using WindowScope::Find;
    using WindowScope::Get;
    using WindowScope::IsShown;

    DungeonRescueTest() { game->SetRaidInfo(nullptr); }
    // Shows the rescue for an item in the one window of this kind, so an earlier handle to it
    // stays valid after a second call.
    static Ref<InterDungeonRescue> Open(int32_t itemID) {
        const auto rescue = UGUIManager::GetUI<InterDungeonRescue>();
        scope = rescue->Object();
        rescue->OnOpen(TableManager::instance().mTableItem.Find(itemID));
        StepFrames(2);
        return rescue;
    }
    static size_t Lines() { return Find("abilityScroll")->GetComponentsInChildren<AbilityValue>().size(); }
    ~DungeonRescueTest() override {
        MessageBox::Clear();
        // The party is global state: a test that stops early must not leave it to the next one.
        game->SetRaidInfo(nullptr);
    }
};

// Item ids. The 4001 used above with the emblem dungeon is a zone, not this mercenary.
constexpr int32_t kMercenary = 4001, kConjurant = 8001;

TEST_F(DungeonRescueTest, AConjurantShowsItsBondOrOwnedEffectAndAMercenaryItsAbilities) {
    const auto rescue = Open(kMercenary);
    EXPECT_FALSE(IsShown("tabEffect2"));
    ASSERT_TRUE(rescue->Zone());
    const auto mercenary = TableManager::instance().mTableMercenaryAbility.Find(
        TableManager::instance().mTableItem.Find(kMercenary)->dwItemAbilityIndex);
    // The ability array has a fixed set of places, and those with id 0 are unused and get no line.
    EXPECT_EQ(Lines(), static_cast<size_t>(std::ranges::count_if(
                           mercenary->Ability, [](const auto& ability) { return ability.dwID != 0; })));

    // Reopened for a conjurant, the list is its bond effect, never the mercenary's abilities.
    Open(kConjurant);
    EXPECT_TRUE(IsShown("tabEffect2"));
    EXPECT_EQ(rescue->SelectedEffect(), 0);
    const size_t bond = Lines();
    // Goes to the second effect and back: the list must return to as many lines as the bond had.
    Get<Toggle>("tabEffect2")->SetIsOn(true);
    StepFrames();
    EXPECT_EQ(rescue->SelectedEffect(), 1);
    Get<Toggle>("tabEffect1")->SetIsOn(true);
    StepFrames();
    EXPECT_EQ(rescue->SelectedEffect(), 0);
    EXPECT_EQ(Lines(), bond);
}

TEST_F(DungeonRescueTest, TheRescueEntersOnlyFromAFieldBattle) {
    const Ref<BareStage> stage = BareStage::Make();
    BareStage::PlaceHero();
    const auto rescue = Open(kMercenary);
    const uint32_t zone = rescue->Zone()->dwID;
    game->zoneType = ZONETYPE_TREASURE_DUNGEON;
    // Outside a field the entry ends in a message and the target stays untouched.
    rescue->EnterZone();
    StepFrames(2);
    EXPECT_TRUE(UITest::IsShown("MessagePopup"));
    EXPECT_NE(stage->nextStage, zone);
    MessageBox::Clear();

    game->zoneType = ZONETYPE_FIELD;
    rescue->EnterZone();
    EXPECT_EQ(stage->nextStage, zone);
}

TEST_F(DungeonRescueTest, AnEntryRefusesARaidPartyAsksForSkillsAndClosesTheInventoryToo) {
    const Ref<BareStage> stage = BareStage::Make();
    BareStage::PlaceHero();
    game->zoneType = ZONETYPE_FIELD;
    // Opened before the rescue, because the entry has to close this window as well.
    UGUIManager::Open<InterInventory>();
    const auto rescue = Open(kMercenary);
    const auto zone = rescue->Zone();
    ASSERT_TRUE(zone);

    const auto raid = MakeShared<Zelqor::Struct::_RAID_INFO>();
    raid->nPartyID = 3;
    // A raid party stops the entry before anything closes; it is taken away again below so that
    // the second click can go on.
    game->SetRaidInfo(raid);
    rescue->OnClickEnter();
    StepFrames(2);
    EXPECT_TRUE(UGUIManager::IsOpened<InterDungeonRescue>()) << "the window stays for a raid party";
    EXPECT_EQ(stage->nextStage, 0U);
    game->SetRaidInfo(nullptr);

    // With no skills for the zone's dungeon the question comes first; both windows close meanwhile.
    if (const auto deck = player->SkillDeck.At(TableHelper::GetSkillDeck(zone->dwZoneType)))
        deck->nEquipSKill = SharedList<uint32_t>::Make(std::max<size_t>(deck->nEquipSKill.size(), 1));
    // Checked beforehand, so that a dungeon that is still locked shows up here and not as a
    // puzzling failure further down.
    ASSERT_TRUE(InterDungeonList::FirstDungeonOpen(zone->dwZoneType));
    rescue->OnClickEnter();
    StepFrames(2);
    EXPECT_FALSE(UGUIManager::IsOpened<InterDungeonRescue>());
    EXPECT_FALSE(UGUIManager::IsOpened<InterInventory>());
    EXPECT_EQ(stage->nextStage, 0U) << "not before the answer";
    // Cancel declines the matter of the skills, not the entry: the zone is entered all the same.
    UITest::Tap("buttonCancel");
    StepFrames(2);
    EXPECT_EQ(stage->nextStage, zone->dwID);
}

} // namespace

namespace {

class DungeonCardTest : public UITest {};

TEST_F(DungeonCardTest, AZoneCardOpensOnlyOnItsDungeonsNextStage) {
    const auto card = Show(R"(<Card script="UIDungeonItem">
        <Text bind="textTitle"/><Text bind="textHit1"/><Text bind="textHit2"/>
        <ItemSlot bind="itemSlot"/><ItemSlot bind="itemSlot"/><ItemSlot bind="itemSlot"/>
        <Button bind="btnEnter" name="enter" label.bind="textEnterbtn" text=" " click="OnClickEnter"/>
      </Card>)")
                          ->GetComponent<UIDungeonItem>();
    // With 1001 cleared, 1002 is the next stage and 1003 is still locked.
    Zelqor::Extensions_Struct::UpdateDungeonIndex(player, ZONETYPE_ENCHANT_DUNGEON, 1001);
    std::vector<uint32_t> entered;
    // Fills the same card with another zone and sums it up as button state and label, such as
    // "open Challenge".
    const auto show = [&](uint32_t zone) {
        card->SetData(TableManager::instance().mTableZone.Find(zone),
                      [&entered](uint32_t id) { entered.push_back(id); });
        StepFrames();
        const auto enter = card->Object()->FindDescendant("enter")->GetComponent<Button>();
        return Format("{0} {1}", enter->Interactable() ? "open" : "shut",
                      enter->GetComponentInChildren<Text>()->GetText());
    };
    EXPECT_EQ(show(1002), "open Challenge");
    // Clicked while 1002 is on the card, so the callback receives that id and no other.
    card->OnClickEnter();
    EXPECT_EQ(show(1001), "shut Cleared");
    // The locked stage has the same label as the next one; only the button's state tells them
    // apart.
    EXPECT_EQ(show(1003), "shut Challenge");
    EXPECT_EQ(entered, std::vector<uint32_t>{1002});
}

} // namespace
