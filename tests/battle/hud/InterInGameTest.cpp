/*
 * Opens the battle hub for a sample player and checks what its buttons, bars, notices, toasts and
 * menu show as the game's state changes. Tests write straight into the player, the game or the
 * tables, and then call a push hook or a hub method, because a written field alone does not
 * refresh the screen. Parts are found by name at any depth through the fixture's helpers. Time
 * moves only by stepping frames, so timed displays are read at known moments.
 */
#include "battle/hud/HudTest.h"
#include "battle/hud/bars/UIMoneyInfo.h"
#include "battle/hud/bars/UIWaveBar.h"
#include "devtools/command/DevConsole.h"
#include "devtools/record/BattleRecord.h"
#include "engine/input/Input.h"
#include "engine/text/RichText.h"
#include "engine/widgets/EventSystem.h"
#include "engine/widgets/UIInspector.h"
#include "engine/widgets/controls/Slider.h"
#include "engine/widgets/controls/Toggle.h"
#include "engine/widgets/graphics/Image.h"
#include "net/PushHooks.h"
#include "protocol/enums/StatEnums.h"
#include "protocol/state/contents/RaidInfo.h"
#include "support/BareStage.h"
#include "tables/TableHelper.h"
#include "tables/TableManager.h"
#include "tables/rows/hero/GrowthRows.h"
#include "ui/UIPlayerInfo.h"
#include "ui/pointer/PressTicEvent.h"

using namespace Zelqor::Enum;
using testing::ElementsAre;
using testing::EndsWith;
using testing::StartsWith;

TEST_F(HudTest, ToolsFollowThePermission) {
    const auto toolsOf = [this](ePERMISSION permission) {
        player->ePermission = permission;
        // The tools are chosen when the hub is built, so it is removed and opened again for each
        // permission. The frames between let the old hub go before parts are looked up by name.
        UGUIManager::RemoveUI<InterInGame>();
        StepFrames();
        OpenHub();
        return std::array{Shown("goCommand"), Shown("goBattleRec"), Shown("pressDev")};
    };
    EXPECT_THAT(toolsOf(PERMISSION_BLOCK), ElementsAre(false, false, false));
    EXPECT_THAT(toolsOf(PERMISSION_USER), ElementsAre(false, false, false));
    EXPECT_THAT(toolsOf(PERMISSION_GAMEMASTER), ElementsAre(true, true, false));
    EXPECT_THAT(toolsOf(PERMISSION_DEVELOPER), ElementsAre(true, true, true));
}

TEST_F(HudTest, TheCommandAndRecordButtonsToggleTheirToolsForStaffOnly) {
    OpenHub();
    const struct {
        std::string_view name;
        // Calling the handler itself skips the button's visibility, so it is the handler's own
        // permission check that is tested.
        void (InterInGame::*press)();
        bool (*shown)();
    } buttons[] = {
        {"command", &InterInGame::OnCommand, [] { return DevConsole::DisplayCommand(); }},
        {"record", &InterInGame::OnBattleRec, [] { return BattleRecord::DisplayInfo(); }},
    };
    for (const auto& [name, press, shown] : buttons) {
        player->ePermission = PERMISSION_USER;
        ((*hub).*press)();
        EXPECT_FALSE(shown()) << name << ": a button left over from a higher permission";
        // The hub stays open while the permission changes, so the handler has to read it at the
        // time of the press.
        player->ePermission = PERMISSION_GAMEMASTER;
        ((*hub).*press)();
        EXPECT_TRUE(shown()) << name;
        ((*hub).*press)();
        EXPECT_FALSE(shown()) << name;
    }
}

TEST_F(HudTest, ADevelopersSecondTicSetsTheMenuAndTheNextPressClearsIt) {
    player->ePermission = PERMISSION_DEVELOPER;
    OpenHub();
    const Ref<PressTicEvent> press = Part("pressDev")->GetComponent<PressTicEvent>();
    const Ref<DEV> blink = Part("pressDev")->GetComponent<DEV>();
    const Ref<Image> look = Part("pressDev")->GetComponent<Image>();
    ASSERT_TRUE(press && blink && look);

    press->OnPointerDown({});
    EXPECT_TRUE(press->IsPressed()) << "the first tic goes on";
    EXPECT_EQ(look->GetColor(), blink->color1) << "no press has ended yet";
    EXPECT_FALSE(DevConsole::DisPlayMenu());
    // The pointer going down gave the first tic, and this gives the second without waiting out the
    // hold. Only the second sets the menu.
    press->InvokeTic();
    EXPECT_TRUE(DevConsole::DisPlayMenu());
    EXPECT_FALSE(press->IsPressed()) << "the hub's answer ends the hold, though the blink goes on";

    // With the menu set, the first tic alone clears it and ends the hold, so this press doesn't go
    // on to set it again.
    press->OnPointerDown({});
    EXPECT_EQ(look->GetColor(), blink->color0) << "one press has ended";
    EXPECT_FALSE(DevConsole::DisPlayMenu());
    EXPECT_FALSE(press->IsPressed());

    // The button is still there from the developer's hub, but a game master's press ends at once
    // and a further tic leaves the menu off.
    player->ePermission = PERMISSION_GAMEMASTER;
    press->OnPointerDown({});
    EXPECT_FALSE(press->IsPressed());
    press->InvokeTic();
    EXPECT_FALSE(DevConsole::DisPlayMenu());
}

TEST_F(HudTest, ThePlateShowsTheNicknameAsItWasTyped) {
    player->szNickName = "<color=red>Ada</color><u>";
    OpenHub();
    const Ref<Text> name = Part("textName")->GetComponent<Text>();
    // Passes for rich text with the tags escaped as well as for plain text. If the tags were read
    // as markup, stripping them would leave only "Ada".
    EXPECT_EQ(name->Rich() ? RichText::Strip(name->GetText()) : name->GetText(), player->szNickName);
}

TEST_F(HudTest, TheRaidButtonShowsThePartysState) {
    OpenHub();
    const auto raid = MakeShared<Zelqor::Struct::_RAID_INFO>();
    raid->nMemberCount = 3;
    game->SetRaidInfo(raid);
    // Changes the raid the game already holds and fires the hook that makes the hub look again.
    // Three children share one name, so they are collected in order, and the result tells which
    // one is active.
    const auto lookOf = [&](uint32_t party, eRAID_PARTY_STATE state) {
        raid->nPartyID = party;
        raid->eState = state;
        PushHooks::raidStateChanged();
        std::vector<bool> shown;
        for (const auto& look : Part("buttonRaid")->Children())
            if (look->Name() == "goRaidState")
                shown.push_back(look->ActiveSelf());
        return shown;
    };
    // Without a party the first look shows, whatever the state says. In party 7, registering shows
    // the second and ready the third, while a raid under way goes back to the first.
    EXPECT_THAT(lookOf(0, eRAID_PARTY_STATE_READY), ElementsAre(true, false, false));
    EXPECT_THAT(lookOf(7, eRAID_PARTY_STATE_REGIST), ElementsAre(false, true, false));
    EXPECT_EQ(TextOf("txtRaidMember"), "3");
    EXPECT_THAT(lookOf(7, eRAID_PARTY_STATE_READY), ElementsAre(false, false, true));
    EXPECT_THAT(lookOf(7, eRAID_PARTY_STATE_ING), ElementsAre(true, false, false));
}

TEST_F(HudTest, TheRematchSwitchBelongsToTheZone) {
    OpenHub();
    game->SetRaidInfo(MakeShared<Zelqor::Struct::_RAID_INFO>());
    const auto toggle = Part("tglAutoMatching")->GetComponent<Toggle>();
    game->zoneType = ZONETYPE_1VS1_PVP;
    toggle->SetIsOn(true);
    // In a duel zone the switch must leave the raid's flag alone.
    EXPECT_FALSE(game->RaidInfo()->bAutoRaid);

    game->zoneType = ZONETYPE_RAID;
    // After the zone changes, the switch takes the raid's own flag, which is still false, and so
    // goes off. From then on, turning it writes to the raid.
    hub->SetAutoMatching();
    EXPECT_FALSE(toggle->IsOn());
    toggle->SetIsOn(true);
    EXPECT_TRUE(game->RaidInfo()->bAutoRaid);
}

TEST_F(HudTest, KillsAndDamageCountOnlyInTheirZones) {
    OpenHub();
    for (const eZONETYPE zoneType : {ZONETYPE_FIELD, ZONETYPE_RUSH_DUNGEON, ZONETYPE_GUILD_BOSS}) {
        game->zoneType = zoneType;
        // The bars are chosen here from the zone type, so this has to follow the change of zone
        // and come before the counts.
        hub->ZoneTypeSubUI();
        hub->MonsterKillCount();
        hub->MonsterDamageCount(3000);
        EXPECT_EQ(Shown("goMonsterBar"), zoneType == ZONETYPE_RUSH_DUNGEON);
        EXPECT_EQ(Shown("damageBar"), zoneType == ZONETYPE_GUILD_BOSS);
    }
    // Three zones each reported one kill and 3,000 damage, yet the totals are 1 and 3,000, not 3
    // and 9,000.
    EXPECT_EQ(TextOf("textKillCount"), "1");
    EXPECT_EQ(game->nDamageCount, BigNumber(3000));

    // The average is due two seconds after the last whole second, so the clock is rounded down
    // before the wait. 3,000 damage over those 2 seconds is 1,500, which is written as 1.5 with a
    // unit.
    const double shownAt = std::floor(Time::Scaled());
    ASSERT_TRUE(StepUntil([] { return !TextOf("textAverageDamage").empty(); }));
    EXPECT_NEAR(Time::Scaled(), shownAt + 2, 0.05);
    EXPECT_THAT(TextOf("textAverageDamage"), StartsWith("DPS: 1.5"));
}

TEST_F(HudTest, CurrenciesAreWrittenInTheirOwnForms) {
    OpenHub();
    player->llPoint[GOLD] = 1'234'567;
    player->llPoint[DIAMOND] = 1'234'567;
    player->nMaxRuby = 5;
    // More gained than the maximum would leave 5 - 9 = -4, and the text must show 0 instead.
    player->nGainRuby = 9;
    PushHooks::pointsChanged();
    PushHooks::obtainableRubyChanged();
    EXPECT_EQ(TextOf("textGold"), "1.23M");
    EXPECT_EQ(TextOf("textDia"), "1,234,567");
    EXPECT_EQ(TextOf("txtPickPower"), "0");

    Tooltip::TextArgs tip{.tipTag = "gold", .text = ""};
    hub->uiMoneyInfo->Tooltip(tip);
    // The bar shortens gold to 1.23M, while the tooltip gives the full amount.
    EXPECT_EQ(tip.text, "Gold\n1,234,567");
}

TEST_F(HudTest, TheExperienceBarChangesTrackAtTheHighestLevel) {
    auto& tables = TableManager::instance();
    const int64_t start = tables.mTableExp.Find(1)->dwExp_max;
    // Experience is a running total, so level 2 begins where level 1 ends. It is made 200 wide
    // here, and 50 points into it are 25%.
    tables.mTableExp.Find(2)->dwExp_max = start + 200;
    player->llPoint[LEVEL] = 2;
    player->llPoint[EXP] = start + 50;
    OpenHub();
    EXPECT_THAT(TextOf("uiExpBar"), StartsWith("25% "));
    EXPECT_THAT(TextOf("uiLevelInfo"), EndsWith("2"));

    tables.mTableExp2.TryGetValue(0)->dwExp_max = 4000;
    // At the highest level the bar turns to the second track with its own level, points and table:
    // 3,000 of 4,000 is 75%.
    player->llPoint[LEVEL] = TableHelper::maxLevel;
    player->llPoint[LEVEL2] = 0;
    player->llPoint[EXP2] = 3000;
    hub->UpdatePoint();
    EXPECT_EQ(TextOf("uiExpBar"), "75% 3,000");
    EXPECT_EQ(TextOf("uiLevelInfo"), "0");
    EXPECT_TRUE(Shown("goIconAwakening"));
}

TEST_F(HudTest, BarsWithNothingToDivideByStayEmpty) {
    auto& table = TableManager::instance().mTableExp;
    // Level 2 now ends where it begins, so its width is zero. The bar must show 0% rather than
    // divide by it, and the points are still written.
    table.Find(2)->dwExp_max = table.Find(1)->dwExp_max;
    player->llPoint[LEVEL] = 2;
    player->llPoint[EXP] = 1'000'000;
    OpenHub();
    EXPECT_EQ(TextOf("uiExpBar"), "0% 1,000,000");

    hub->uiWaveBar->UpdateInfo("1-1", 1, 0, 0);
    // A division of zero by zero would give a value that isn't equal to 0, so this comparison
    // catches it.
    EXPECT_EQ(hub->uiWaveBar->GetComponentInChildren<Slider>()->GetValue(), 0);
}

// Between zones the stage box is empty, as the stage controller clears it.
TEST_F(HudTest, TheStageBoxShowsItsClockOnlyWithATime) {
    OpenHub();
    EXPECT_FALSE(Shown("goClock"));
    // Only now is there a stage with a time to show. The hub was opened without one, so its clock
    // starts hidden.
    BareStage::Make();
    StepFrames();
    hub->uiWaveBar->UpdateTime();
    EXPECT_TRUE(Shown("goClock"));
    hub->uiWaveBar->Clear();
    EXPECT_EQ(TextOf("textTime"), "");
    EXPECT_FALSE(Shown("goClock"));
}

TEST_F(HudTest, TheErrorSignPointsAtTheFirstCounterInUse) {
    UGUIManager::GetUI<InterInGame>();
    // The counter is set before the hub opens, so the sign has to be drawn from what is already
    // stored.
    UIPlayerInfo::ErrorSignInit();
    UIPlayerInfo::ErrorSign(1);
    OpenHub();
    EXPECT_TRUE(Shown("parentSign"));
    // Five steps of 30 degrees clockwise are -150, which reads back as 210 because angles are
    // given from 0 to 360.
    EXPECT_NEAR(Part("parentSign")->LocalEulerAngles().z, 360 - 5 * 30, 0.1f);
}

TEST_F(HudTest, NoticesScrollOneAfterTheOther) {
    OpenHub();
    const std::string longNotice(45, 'w');
    PushHooks::noticeReceived(longNotice);
    PushHooks::noticeReceived("Hi");
    // The readings sit close to the changes: the long notice is still up at 14.9 seconds, the
    // short one at 24.9, and nothing is left at 25.2.
    StepSeconds(14.9);
    EXPECT_EQ(TextOf("uiNotice/top"), longNotice);
    StepSeconds(10);
    EXPECT_EQ(TextOf("uiNotice/top"), "Hi");
    StepSeconds(0.3);
    EXPECT_FALSE(Shown("uiNotice/top"));
}

TEST_F(HudTest, ToastsComeOneAtATimeAndReuseTheirNodes) {
    OpenHub();
    const auto stack = Part("uiItemGetToast");
    const auto showing = [&] { return std::ranges::count_if(stack->ChildrenView(), &SceneObject::ActiveSelf); };
    // Five rewards of two gains make ten toasts. At most seven nodes may exist afterwards, so some
    // must have been used more than once.
    for (int i = 0; i < 5; ++i)
        PushHooks::repeatRewarded(Gains({{2, 10}, {99, 20}}));
    StepSeconds(0.5);
    EXPECT_EQ(showing(), 2);
    StepSeconds(4.2);
    EXPECT_EQ(showing(), 0);
    EXPECT_LE(stack->ChildCount(), 7);
}

TEST_F(HudTest, AShownToastStaysWhereItCameWhileOthersComeAndGo) {
    OpenHub();
    const auto stack = Part("uiItemGetToast");
    PushHooks::repeatRewarded(Gains({{2, 10}, {99, 20}, {3, 30}, {5, 40}, {9, 50}, {12, 60}, {2, 70}, {99, 80}}));
    PushHooks::repeatRewarded(Gains({{3, 90}, {5, 100}, {9, 110}}));
    // Where each node stood when it came, for as long as it shows.
    std::map<const SceneObject*, Rect> placed;
    size_t most = 0;
    for (int frame = 0; frame < 300; ++frame) {
        StepFrames();
        std::vector<Rect> shown;
        for (SceneObject* const node : stack->ChildrenView()) {
            if (!node->ActiveSelf()) {
                // A hidden node may come back for another toast at another place, so its old place
                // is forgotten.
                placed.erase(node);
                continue;
            }
            const Rect rect = *UIInspector::ScreenRect(node);
            // Stores the place only when the node has none yet, so later frames are compared with
            // where the toast first stood.
            const auto [at, came] = placed.try_emplace(node, rect);
            EXPECT_EQ(at->second, rect) << "frame " << frame << ": a shown toast moved";
            for (const Rect& other : shown)
                EXPECT_FALSE(rect.Overlaps(other)) << "frame " << frame;
            shown.push_back(rect);
        }
        most = std::max(most, shown.size());
    }
    // Eleven gains are waiting, yet no more than five show at once. By the last frame all of them
    // have gone.
    EXPECT_EQ(most, 5u);
    EXPECT_TRUE(placed.empty());
}

TEST_F(HudTest, AGreyedEntryNamesTheStageThatOpensItsWindow) {
    OpenHub();
    EventSystem::Click(Part("buttonMenu"));
    const auto answerTo = [](std::string_view entry) {
        // Empties the list, so that what is found after the tap is the answer to this entry alone.
        MessageBox::Inst()->ClearMessageList();
        // A live entry closes the menu behind its answer.
        if (!Shown("menu"))
            EventSystem::Click(Part("buttonMenu"));
        EventSystem::Click(Part(entry));
        const auto& said = MessageBox::Inst()->MessageList();
        EXPECT_LE(said.size(), 1u) << entry << ": one answer a tap";
        return said.empty() ? std::string() : said.back()->message;
    };
    // The stages of the sample world's rows that the game asks of these windows elsewhere too.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"buttonSummon", "1-5"}, {"buttonRelics", "1-10"}, {"buttonArena", "1-30"}, {"buttonGuild", "2-25"},
        {"buttonPet", "4-35"},   {"buttonVault", "6-25"},  {"buttonMaster", "7-1"},
    };
    for (const auto& [entry, stage] : cases)
        EXPECT_EQ(answerTo(entry), Format("Clear stage {0} to unlock this.", stage)) << entry;
}

TEST_F(HudTest, TheBackKeyClosesTheMenuBeforeAskingToLeave) {
    OpenHub();
    MessageBox::Inst()->LoadResource();
    // With no menu open there is nothing to close, and false tells the caller so.
    EXPECT_FALSE(InterInGame::CloseMenu());
    EventSystem::Click(Part("buttonMenu"));
    ASSERT_TRUE(Shown("menu"));
    // The first press is used up by closing the menu, and only the second asks whether to leave.
    Input::InjectKey(Key::Back);
    StepSeconds(1);
    EXPECT_FALSE(Shown("menu"));
    EXPECT_EQ(MessageBox::Inst()->LastMessage(), "") << "nothing was asked";
    Input::InjectKey(Key::Back);
    StepSeconds(1);
    EXPECT_EQ(MessageBox::Inst()->LastMessage(), "Leave the game?");
}
