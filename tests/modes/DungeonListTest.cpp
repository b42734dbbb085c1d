/*
 * Checks the dungeon menus from the unlocking of a dungeon to the entry into it: which zone lights
 * a "new" dot, which window puts it out, what the entry asks or refuses, and which zone the stage
 * is sent to. The dots rest on static flags that the menu's static functions set and clear, so
 * they outlast any window and the fixture resets them. Windows and dots follow over later frames,
 * so the tests step time between an action and the look at its result. Decks, zones and raid info
 * are set directly on the player and the game data.
 */
#include "flow/state/GameData.h"
#include "flow/state/StateHooks.h"
#include "growth/skills/decks/InterSkillSetting.h"
#include "modes/dungeons/InterDungeonList.h"
#include "modes/dungeons/InterDungeonNormal.h"
#include "protocol/Extensions_Struct.h"
#include "protocol/state/contents/RaidInfo.h"
#include "protocol/state/player/SkillData.h"
#include "protocol/state/player/UserData.h"
#include "support/BareStage.h"
#include "tables/TableHelper.h"
#include "ui/UITest.h"

using namespace Zelqor::Enum;

namespace {

class DungeonListTest : public UITest {
protected:
    DungeonListTest() {
        // Static flags keep their value from one test to the next, so a dot lit earlier would show
        // up here. Their order differs from the one Dots() reads in.
        for (bool* flag : {&InterDungeonList::badgeCheckEnchantStone, &InterDungeonList::badgeCheckTreasure,
                           &InterDungeonList::badgeCheckBless, &InterDungeonList::badgeCheckPet,
                           &InterDungeonList::badgeCheckPattern, &InterDungeonList::badgeCheckRush})
            *flag = false;
        GameData::Inst()->SetRaidInfo(nullptr); // a party would refuse every entry
        StepSeconds(1.5);
    }
    ~DungeonListTest() override {
        MessageBox::Clear();
        GameData::Inst()->SetRaidInfo(nullptr);
    }

    /// The "new" dots of the six dungeons, in the menu's order, as 0 and 1.
    static std::string Dots() {
        std::string dots;
        for (const char* open : {"OnEnchantStone", "OnPet", "OnTreasure", "OnEmblem", "OnMark", "OnRush"})
            dots += IsShown(Format("dot{0}", open)) ? '1' : '0';
        return dots;
    }
    void EmptyDeck(int32_t type) {
        const auto deck = player->SkillDeck.At(TableHelper::GetSkillDeck(type));
        // A failed ASSERT leaves this helper but not the test that called it.
        ASSERT_TRUE(deck);
        // A new list instead of cleared entries, of the old length but with at least one slot, so
        // that a test can put a skill into slot 0 afterwards.
        deck->nEquipSKill = SharedList<uint32_t>::Make(std::max<size_t>(deck->nEquipSKill.size(), 1));
    }
};

// The zone must match exactly: 204002 is one past an unlocking zone and 401000 one short of
// another, and neither lights anything.
TEST_F(DungeonListTest, OnlyTheUnlockingZoneItselfLightsADungeonsNewDot) {
    UGUIManager::Open<InterDungeonList>();
    StepSeconds(1.5);
    EXPECT_EQ(Dots(), "000000");

    // The zone after one, and one risen past it without equalling it, do nothing.
    for (const uint32_t zone : {204002U, 401000U, 0U, 999999U})
        InterDungeonList::CheckDungeonOpen(zone);
    StepSeconds(1.5);
    EXPECT_EQ(Dots(), "000000");

    // Through the hook that the max zone raises a frame after it rose.
    StateHooks::maxZoneRose(401001);
    InterDungeonList::CheckDungeonOpen(403501);
    StepSeconds(1.5);
    EXPECT_EQ(Dots(), "010100");
    // The two dots from before stay lit, so four more zones make all six.
    InterDungeonList::CheckDungeonOpen(204001);
    InterDungeonList::CheckDungeonOpen(302001);
    InterDungeonList::CheckDungeonOpen(505001);
    InterDungeonList::CheckDungeonOpen(802501);
    StepSeconds(1.5);
    EXPECT_EQ(Dots(), "111111");
}

TEST_F(DungeonListTest, OpeningADungeonsWindowPutsOutItsNewDotAndNoOther) {
    UGUIManager::Open<InterDungeonList>();
    // The dots in the menu's order, then the window that puts its own out; the new treasure has none.
    const std::pair<int32_t, std::string_view> cases[] = {
        {ZONETYPE_ENCHANT_DUNGEON, "011111"},     {ZONETYPE_PET_DUNGEON, "101111"},
        {ZONETYPE_TREASURE_DUNGEON, "110111"},    {ZONETYPE_EMBLEM_DUNGEON, "111011"},
        {ZONETYPE_PATTERN_DUNGEON, "111101"},     {ZONETYPE_RUSH_DUNGEON, "111110"},
        {ZONETYPE_NEW_TREASURE_DUNGEON, "111111"}};
    for (const auto& [type, dots] : cases) {
        // Lights all six again on each pass, so a dot put out by the case before can't hide a
        // wrong one in this case.
        for (const uint32_t zone : {204001U, 302001U, 401001U, 403501U, 505001U, 802501U})
            InterDungeonList::CheckDungeonOpen(zone);
        InterDungeonList::OpenDungeonUItype(type);
        StepSeconds(1.5);
        EXPECT_EQ(Dots(), dots) << type;
        UGUIManager::CloseAll();
        // CloseAll took the menu away too, and the dots of the next pass are read from it.
        UGUIManager::Open<InterDungeonList>();
    }
    // The closed window can still be fetched and keeps the type it was last opened for, here that
    // of the last case.
    EXPECT_EQ(UGUIManager::GetUI<InterDungeonNormal>()->currentZoneType, ZONETYPE_NEW_TREASURE_DUNGEON);
}

// Order matters: the first check needs a player without a rush index, and UpdateDungeonIndex then
// records stage 6003 as played. From there a daily reward of 0 lights the dot and 1 puts it out,
// unless the "new" flag is set, which lights it regardless.
TEST_F(DungeonListTest, TheRushDotAlsoWaitsForTheDailyRewardOnceTheRushWasPlayed) {
    player->nDailyRushDungeonReward = 0;
    EXPECT_FALSE(InterDungeonList::BadgeCheckRush({})) << "never played";
    Zelqor::Extensions_Struct::UpdateDungeonIndex(player, ZONETYPE_RUSH_DUNGEON, 6003);
    EXPECT_TRUE(InterDungeonList::BadgeCheckRush({}));
    player->nDailyRushDungeonReward = 1;
    EXPECT_FALSE(InterDungeonList::BadgeCheckRush({}));
    InterDungeonList::badgeCheckRush = true;
    EXPECT_TRUE(InterDungeonList::BadgeCheckRush({}));
}

TEST_F(DungeonListTest, ConditionsGoByDungeonWithBlessAndPatternCrossed) {
    // The numbers follow the menu except that emblem has 30006 and pattern 30005, so putting them
    // in sequence would break the match. Both guild types share one condition, and a type without
    // any, even -1, gives 0.
    const std::pair<int32_t, int32_t> cases[] = {{ZONETYPE_ENCHANT_DUNGEON, 30002},
                                                 {ZONETYPE_PET_DUNGEON, 30003},
                                                 {ZONETYPE_TREASURE_DUNGEON, 30004},
                                                 {ZONETYPE_EMBLEM_DUNGEON, 30006},
                                                 {ZONETYPE_PATTERN_DUNGEON, 30005},
                                                 {ZONETYPE_RUSH_DUNGEON, 30007},
                                                 {ZONETYPE_NEW_TREASURE_DUNGEON, 30008},
                                                 {ZONETYPE_DUNGEONMASTER, 30009},
                                                 {ZONETYPE_GUILD_DUNGEON, 20011},
                                                 {ZONETYPE_GUILD_BOSS, 20011},
                                                 {ZONETYPE_FIELD, 0},
                                                 {ZONETYPE_PROMOTE_DUNGEON, 0},
                                                 {-1, 0}};
    for (const auto& [type, condition] : cases)
        EXPECT_EQ(InterDungeonList::OpenDungeonCondition(type), condition) << type;
}

// The callback receives false for buttonOk, which leads to the skill settings, and true for going
// in with the deck as it is. Clearing the box counts as true, so code that clears message boxes
// also answers an open question.
TEST_F(DungeonListTest, TheEquipQuestionEntersOnItsSecondButtonAndWhenClearedAway) {
    std::vector<bool> answers;
    const auto ask = [&answers] {
        InterDungeonList::EquipSkillMessageBox([&answers](bool asItIs) { answers.push_back(asItIs); });
        StepFrames(2);
    };
    ask();
    Tap("buttonOk");
    ask();
    Tap("buttonCancel");
    ask();
    MessageBox::Clear();
    StepFrames(2);
    EXPECT_EQ(answers, (std::vector<bool>{false, true, true}));
}

TEST_F(DungeonListTest, AnEntryAsksForSkillsRefusesARaidPartyAndClosesEitherWay) {
    EmptyDeck(ZONETYPE_PET_DUNGEON);
    EXPECT_TRUE(InterDungeonList::FirstDungeonOpen(ZONETYPE_PET_DUNGEON));
    // The two callbacks are counted apart because they don't come in pairs: asking about the deck
    // closes without entering, a plain entry does both, and a raid party gets neither.
    int entered = 0, closed = 0;
    const auto enter = [&] {
        InterDungeonList::EnterDungeon(ZONETYPE_PET_DUNGEON, [&entered] { ++entered; }, [&closed] { ++closed; });
        StepFrames(2);
    };
    enter();
    EXPECT_EQ(closed, 1) << "closed while the question is asked";
    Tap("buttonOk");
    StepFrames(2);
    EXPECT_TRUE(UGUIManager::IsOpened<InterSkillSetting>());
    EXPECT_EQ(entered, 0);
    UGUIManager::GetUI<InterSkillSetting>()->OnClose();

    const auto deck = player->SkillDeck.At(TableHelper::GetSkillDeck(ZONETYPE_PET_DUNGEON));
    // One skill in the first slot is enough for the deck to no longer count as empty, so the next
    // entry goes through without a question.
    deck->nEquipSKill[0] = player->SkillData.At(0)->nSkillID;
    EXPECT_FALSE(InterDungeonList::FirstDungeonOpen(ZONETYPE_PET_DUNGEON));
    enter();
    EXPECT_EQ(entered, 1);
    EXPECT_EQ(closed, 2);

    // The deck is still filled here, so the raid party is the one thing that can hold this entry
    // back.
    const auto raid = MakeShared<Zelqor::Struct::_RAID_INFO>();
    raid->nPartyID = 3;
    GameData::Inst()->SetRaidInfo(raid);
    enter();
    EXPECT_EQ(entered, 1);
    EXPECT_EQ(closed, 2) << "the window stays for a raid party";
}

TEST_F(DungeonListTest, ADungeonZoneIsEnteredOnlyFromTheField) {
    const Ref<BareStage> stage = BareStage::Make();
    BareStage::PlaceHero();
    // Zone 3001 is itself a dungeon zone, so the change is refused with a popup and the stage's
    // next zone stays untouched. From the field zone 100101 the same call sets it at once, without
    // a frame in between.
    player->nZone = 3001;
    InterDungeonList::ChangeToDungeonZone(3002);
    StepFrames(2);
    EXPECT_TRUE(IsShown("MessagePopup"));
    EXPECT_NE(stage->nextStage, 3002U);
    MessageBox::Clear();

    player->nZone = 100101;
    InterDungeonList::ChangeToDungeonZone(3002);
    EXPECT_EQ(stage->nextStage, 3002U);
}

TEST_F(DungeonListTest, TheSecondMenuLocksWhatItsConditionsKeepShut) {
    player->nMaxZone = 602501; // the new treasure's stage, short of the contest's
    UGUIManager::Open<InterDungeonList2>();
    StepFrames(2);
    EXPECT_FALSE(IsShown("disableDungeon1"));
    EXPECT_TRUE(IsShown("disableDungeon2"));

    // A locked entry still takes the press: it answers with a popup and leaves the menu open.
    UGUIManager::GetUI<InterDungeonList2>()->OnDungeon2();
    StepFrames(2);
    EXPECT_TRUE(IsShown("MessagePopup"));
    EXPECT_TRUE(UGUIManager::IsOpened<InterDungeonList2>());
}

TEST_F(DungeonListTest, AButtonOfTheMenuReachesADungeonByItsType) {
    const auto menu = UGUIManager::Open<InterDungeonList>();
    const Value pattern[] = {Value::Of<int32_t>(ZONETYPE_PATTERN_DUNGEON)};
    // The operation is looked up by its name at run time, so renaming the method fails the check
    // below and not the build.
    const BoundMember open = menu->Reflection().FindOperation("OpenDungeonUI");
    ASSERT_TRUE(open);
    open.Call(pattern);
    EXPECT_EQ(UGUIManager::GetUI<InterDungeonNormal>()->currentZoneType, ZONETYPE_PATTERN_DUNGEON);
    UGUIManager::CloseAll();

    const Value bless[] = {Value::Of<int32_t>(ZONETYPE_EMBLEM_DUNGEON)};
    const BoundMember openOver = menu->Reflection().FindOperation("OnOpen");
    ASSERT_TRUE(openOver);
    // The menu was closed by CloseAll, but the reference keeps it usable. This operation brings it
    // back and opens the dungeon's window as well, so both are open afterwards.
    openOver.Call(bless);
    EXPECT_TRUE(UGUIManager::IsOpened<InterDungeonList>());
    EXPECT_TRUE(UGUIManager::IsOpened<InterDungeonNormal>());
    EXPECT_EQ(UGUIManager::GetUI<InterDungeonNormal>()->currentZoneType, ZONETYPE_EMBLEM_DUNGEON);
}

} // namespace
