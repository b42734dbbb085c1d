/*
 * Checks the game's shared state: the server clock, the installed player record, penalties,
 * abilities, unlocked grades, mine timers and the texts built from them. The tests feed in server
 * data as JSON or records, replace tables where exact numbers matter, and listen on hooks to count
 * what the state tells the rest of the game. Much of this takes effect in a later frame, so many
 * checks follow stepped frames or seconds, and some look first to see that nothing has happened
 * yet.
 */
#include "flow/state/GameData.h"

#include "core/CoreHooks.h"
#include "engine/input/Input.h"
#include "engine/json/Json.h"
#include "engine/os/files/Prefs.h"
#include "engine/render/sprites/Sprite.h"
#include "engine/widgets/graphics/Image.h"
#include "flow/startup/StartupServices.h"
#include "flow/state/StateHooks.h"
#include "protocol/Enums.h"
#include "protocol/RecordHooks.h"
#include "support/Frames.h"
#include "support/SamplePlayer.h"
#include "tables/TableHelper.h"
#include "tables/TableManager.h"
#include "tables/rows/AllRows.h"
#include "ui/panels/UGUIManager.h"
#include "ui/popups/MessageBox.h"

using namespace Zelqor::Enum;
using namespace Zelqor::Struct;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class GameDataTest : public SamplePlayerTest {
protected:
    TableManager& tables = TableManager::instance();
};

TEST_F(GameDataTest, ABurstOfRequestsRefreshesOnceAndLateHandlersAreDropped) {
    int refreshes = 0;
    // The handler adds another while the event is running. That late one must be dropped, so it
    // fails the test if it is called.
    const Callback<> refresh = [&] {
        ++refreshes;
        game->instanceEvent += [] { ADD_FAILURE(); };
    };
    for (int i = 0; i < 3; ++i)
        game->instanceEvent.Renew(refresh);
    EXPECT_EQ(refreshes, 0);
    StepSeconds(2.5);
    EXPECT_EQ(refreshes, 1);
}

TEST_F(GameDataTest, TheServerClockRunsOnFromItsLastValidTime) {
    game->SetServerTime(MakeShared<_DATETIME>(20300405, 235959));
    EXPECT_EQ(game->GetToday(), 20300405);
    // An all-zero time and one with month 13 and day 99 are both ignored, so the clock keeps
    // running from 23:59:59 on 5 April 2030.
    game->SetServerTime(MakeShared<_DATETIME>(0, 0));
    game->SetServerTime(MakeShared<_DATETIME>(20301399, 0));
    // Two real seconds pass, but the clock reads the same until a frame is stepped, so code within
    // one frame sees a single time. After the step it is past midnight, and the date becomes 6
    // April.
    Time::Sleep(2);
    EXPECT_EQ(CoreHooks::serverTimeNow(), DateTime(2030, 4, 5, 23, 59, 59)) << "moved within a frame";
    StepFrames();
    EXPECT_EQ(game->GetToday(), 20300406);
}

TEST_F(GameDataTest, InstallingAPlayerRepairsAndSortsTheRecord) {
    int mineLoads = 0;
    StateHooks::loadMine.Connect([&] { ++mineLoads; });
    JSONManager::SetTable(tables.mTableShopPass, R"([{"dwID":1,"dwopen":7},{"dwID":2,"dwopen":8}])");
    const auto user = Json::Read<Shared<_USER_DATA>>(R"({"szNickName":"Ann","Arcana":{"nState":1},
        "FigureData":[null,{"nItemID":160121,"nSlotID":1},{"nItemID":160111,"nSlotID":2},
                      {"nItemID":160111,"nSlotID":3,"nEnchant":5}],
        "Pass":[null,{"nShopID":7,"PassReward":[{"nPassID":2},null,{"nPassID":1},{"nPassID":3}]}]})");
    game->UpdateUserData(user);

    std::vector<int32_t> slots;
    for (const auto& figure : user->FigureData)
        slots.push_back(figure->nSlotID);
    // The item with the lower ID comes first and, between equal IDs, the more enchanted one: slot
    // 3, then 2, then 1. The null became an entry with slot 0 and sorted last, which is why the
    // loop above can read it.
    EXPECT_THAT(slots, ElementsAre(3, 2, 1, 0));
    EXPECT_TRUE(user->ItemData && user->ArcanaQuestData && !user->AccData);
    // Shop 7 is opened by row 1 alone. Reward 2 belongs to shop 8, reward 3 has no row and the
    // null is dropped, which leaves reward 1.
    ASSERT_EQ(user->Pass[1]->PassReward.size(), 1U);
    EXPECT_EQ(user->Pass[1]->PassReward[0]->nPassID, 1);
    EXPECT_EQ(user->BossDamageReward.Count(), tables.mTableGuildBossStepReward.Count());
    EXPECT_EQ(mineLoads, 1);
    EXPECT_EQ(GameData::PrefKey(), "Ann_");
}

TEST_F(GameDataTest, PenaltiesFollowTheDeficitExceptInContests) {
    // Values are in ten-thousandths: an increase of 15000 multiplies by 1.5, and a decrease of
    // 2500 leaves 0.75. A decrease of 12000 would fall below nothing, so it stops at 0.
    JSONManager::SetTable(tables.mTablePenalty, R"([
        {"dwID":51,"dwIncreaseHP":15000,"dwDecreasePATK":2500,"dwDecreaseHitRate":5000},
        {"dwID":301,"dwIncreaseHP":20000,"dwDecreasePATK":5000},
        {"dwID":302,"dwIncreaseHP":30000,"dwDecreasePATK":12000}])");
    // The rate 0.9 finds no row in this table and so brings no penalty, while the huge negative
    // rate must still end at the last row instead of overflowing.
    const std::array<float, 3> cases[] = {{1, 1, 1},        {0.95f, 1.5f, 0.75f}, {0.9f, 1, 1},
                                          {0.65f, 2, 0.5f}, {0.5f, 3, 0},         {-1e30f, 3, 0}};
    for (const auto [rate, monsterHP, attack] : cases) {
        game->SetPenalty(rate, 1, true);
        EXPECT_EQ(std::pair(game->MonsterIncreaseHP(), game->PlayerDecreaseAttack()), std::pair(monsterHP, attack))
            << rate;
    }
    // With false only the hit rate is worked out, here 0.5 from row 51. The monsters' factor of 3
    // is left over from the last case above, although the first rate is now 1.
    game->SetPenalty(1, 0.95f, false);
    EXPECT_EQ(std::pair(game->MonsterIncreaseHP(), game->PlayerDecreaseHitRate()), std::pair(3.0f, 0.5f));
    // The penalties remain stored; the zone alone makes the getters answer 1.
    game->zoneType = ZONETYPE_RAID;
    EXPECT_EQ(std::pair(game->MonsterIncreaseHP(), game->PlayerDecreaseHitRate()), std::pair(1.0f, 1.0f));
}

TEST_F(GameDataTest, RequirementsAreComparedWithTheFieldsAbilities) {
    // A clone, so that raising the hit value here leaves the player's own record untouched.
    const auto abilities = player->llAbility.Clone();
    abilities[HIT] = 1400;
    // The log-in's player data comes before any zone.
    game->zoneType = ZONETYPE_NONE;
    game->UpdateAbility(abilities, {}, 1, 1, false);
    EXPECT_EQ(game->CompareAbility(HIT, 1400), 0);
    abilities[HIT] = 1500;
    game->zoneType = ZONETYPE_FIELD;
    game->UpdateAbility(abilities, {}, 1, 1, false);
    game->zoneType = ZONETYPE_PET_DUNGEON;
    // The pet dungeon's short list must not replace the field's abilities: a hit requirement of
    // 1500 is still met afterwards, and 1501 is not.
    game->UpdateAbility({7}, {}, 1, 1, false);

    EXPECT_EQ(game->CompareAbility(HP, 6), 1);
    // An ability number out of range compares as equal instead of reading past the list.
    EXPECT_EQ(game->CompareAbility(9999, 0), 0);
    EXPECT_EQ(GameData::ColorStringHit(1500), "<color=#00ff00>Accuracy 1,500</color>");
    EXPECT_THAT(GameData::ColorStringHit(1501), HasSubstr("#ff0000"));
}

TEST_F(GameDataTest, AHigherZoneUnlocksGradesAFrameLater) {
    JSONManager::SetTable(tables.mTableCondition, R"([{"dwID":10014,"dwCondition_Type":1,"dwCondition_Value":10},
        {"dwID":10013,"dwCondition_Type":1,"dwCondition_Value":20},
        {"dwID":10021,"dwCondition_Type":1,"dwCondition_Value":30}])");
    std::vector<int32_t> announced;
    StateHooks::maxZoneRose.Connect([&](int32_t zone) { announced.push_back(zone); });
    // Zone 10 meets condition 10014, zone 20 meets 10013 and zone 30 meets 10021, each raising the
    // helmet's grade. The closing 7 is below the highest zone reached, so it changes nothing and
    // is not announced.
    const std::pair<int32_t, GameData::Grade> steps[] = {
        {5, {6, 1}}, {10, {7, 10}}, {20, {7, 1}}, {30, {8, 4}}, {7, {8, 4}}};
    for (const auto& [zone, grade] : steps) {
        game->SetMaxZone(zone);
        StepFrames(2);
        EXPECT_EQ(GameData::GetItemActiveGrade(EQUIPSLOT_HELMET), grade);
    }
    EXPECT_THAT(announced, ElementsAre(5, 10, 20, 30));
    // The ring has conditions of its own, so the helmet's unlocks leave it at its first grade. A
    // grade that does not exist gives condition 0.
    EXPECT_EQ(GameData::GetItemActiveGrade(EQUIPSLOT_RING1), GameData::Grade(6, 1));
    EXPECT_EQ(GameData::GetItemActiveConditionID(EQUIPSLOT_RING1, 8, 5), 10026U);
    EXPECT_EQ(GameData::GetItemActiveConditionID(EQUIPSLOT_RING1, 9, 11), 0U);
}

TEST_F(GameDataTest, TheMineReloadsWhenItsFirstJobEnds) {
    int loads = 0;
    StateHooks::loadMine.Connect([&] { ++loads; });
    // The times below work out if five seconds are added to a completion: 12:00:15 is then ten
    // seconds away from 12:00:10, and 12:00:03 is two seconds overdue. The workshop's job with
    // state 0 is not counted.
    game->SetServerTime(MakeShared<_DATETIME>(20300101, 120010));
    game->UpdateArcanaData(Json::Read<Shared<_ARCANAMINE_DATA>>(R"({"WorkShop":[
        {"eMakingState":0,"nComplateDate":20300101,"nComplateTime":120006},
        {"eMakingState":1,"nComplateDate":20300101,"nComplateTime":120015}]})"));
    // Two seconds overdue, which replaces the workshop's ten seconds by three.
    game->ArcanaData()->UpdateBarrack(Json::Read<Shared<_BARRACK_DATA>>(R"({"DefenceEquip":[4],
        "SoldierRecruit":[{"eRecruitState":1,"nCompleteDate":20300101,"nCompleteTime":120003}]})"));
    StepSeconds(2.8);
    EXPECT_EQ(loads, 0);
    StepSeconds(0.4);
    EXPECT_EQ(loads, 1);
    // Long enough for the workshop's original ten seconds to run out, which shows that the
    // replaced timer does not fire as well.
    StepSeconds(10);
    EXPECT_EQ(loads, 1);
    // Serial 4 is listed in DefenceEquip, so even a freshly built soldier with that serial counts
    // as equipped.
    EXPECT_TRUE((_SOLDIER_DATA{.nSerial = 4, .SpeAbility = {}}.IsEquiped()));

    int refreshes = 0;
    RecordHooks::minePointsChanged.Connect([&] { ++refreshes; });
    const auto material = [](ePOINT point) {
        return MakeShared<_ARCANA_MATERIAL>(TableHelper::dicPointToItem.at(point), 77);
    };
    // The null in the middle is skipped without losing the material after it, and the whole list
    // causes one refresh, not one per point.
    game->ArcanaData()->UpdateMaterial({material(GOLD), nullptr, material(DIAMOND)});
    EXPECT_EQ(std::pair(player->llPoint[DIAMOND], refreshes), std::pair(int64_t{77}, 1));
}

TEST_F(GameDataTest, PendingGuildApplicationsAreRememberedPerPlayer) {
    player->ApplyGuildList = {MakeShared<_GUILD_ID>(1), MakeShared<_GUILD_ID>(2)};
    game->SetGuildIApplyCount();
    player->ApplyGuildList.RemoveAt(0);
    // Setting the count again does not lower it: it stays at 2 although one application is gone.
    // The change call then saves the current number, 1, under the player's name.
    game->SetGuildIApplyCount();
    EXPECT_EQ(player->applyGuildListCount, 2);
    game->ChangeGuildIApplyCount();
    StepFrames(2);
    EXPECT_EQ(Prefs::GetInt("Tester_GuildIApplyCount"), 1);

    // The game can be entered without a server, and so without a player.
    game->SetUserData(nullptr);
    EXPECT_NO_THROW(game->SetGuildIApplyCount());
}

TEST_F(GameDataTest, TheBackKeyDismissesOneThingAtATime) {
    bool hubMenuShown = true;
    bool failureShown = true;
    bool menuShown = true;
    // The exchange hides the thing and returns whether it was showing, so a hook answers true just
    // once and the next Back moves on.
    StateHooks::closeHubMenu.Connect([&] { return std::exchange(hubMenuShown, false); });
    StateHooks::dismissBattleFailure.Connect([&] { return std::exchange(failureShown, false); });
    StateHooks::dismissDeveloperMenu.Connect([&] { return std::exchange(menuShown, false); });
    Input::InjectKey(Key::Back);
    StepFrames(2);
    EXPECT_TRUE(!failureShown && hubMenuShown && menuShown) << "the defeat lies over the hub's menu";
    Input::InjectKey(Key::Back);
    StepFrames(2);
    EXPECT_TRUE(!hubMenuShown && menuShown);
    Input::InjectKey(Key::Back);
    StepFrames(2);
    EXPECT_FALSE(menuShown);

    // Nothing is left to dismiss now, so Back asks whether to leave. The panels and the message
    // box's resources must be loaded before that question can be shown.
    UGUIManager::LoadManager();
    MessageBox::Inst()->LoadResource();
    Input::InjectKey(Key::Back);
    StepSeconds(1);
    EXPECT_EQ(MessageBox::Inst()->LastMessage(), "Leave the game?");
    Input::InjectKey(Key::Back);
    StepSeconds(1);
    // The second Back closed the question without quitting, so there is nothing left to close and
    // false is returned.
    EXPECT_FALSE(UGUIManager::CloseLastUI()) << "the question is still open";
    EXPECT_FALSE(Loop::IsQuitting());
}

TEST_F(GameDataTest, TheAppInfoDescribesTheBuildsService) {
    std::string info;
    StateHooks::appInfoWritten.Connect([&](const std::string& text) { info = text; });
    game->SetAppInfo();
    // Without services only the heading is written, and the version stays empty.
    EXPECT_EQ(info, "******** [APPINFO] ********");
    EXPECT_EQ(game->AppVersion(), "");

    // The flags are read by position. Three are given, so the fourth, COUPON, is reported as 0.
    StartupServices::instance()->SetServices(Json::Read<StartupServices::Services>(R"({"defaults":[{"store":2,
        "url":"u","flag":[1,0,1],"servers":[{"id":3,"points":[{"ip":"host","port":9}]}]}]})"));
    // Chosen before the info is written, because the server line is taken from the points of the
    // selected server.
    GameData::SetmainServerId(3);
    game->SetAppInfo();
    EXPECT_THAT(info, HasSubstr("[Market] PlayStore\r\n[Flags] STORE=1, POPUP=0, NOTICE=1, COUPON=0\r\n[Table] u\r\n"
                                "[Server] http://host:9/\r\n[Define Symbols] "));
    EXPECT_EQ(game->AppVersion(), ZELQOR_VERSION);
    EXPECT_EQ(GameData::GetLanguageServer(22), 3);
    EXPECT_EQ(GameData::GetLanguageServer(99), 2);
}

TEST_F(GameDataTest, DisplayLookupsSurviveValuesOutOfRange) {
    // Numbers just past a range must give a harmless text: tier 7 is empty and title colour 7 is
    // white. Joining two Tier1 results checks both at once, since the sum is empty only if both
    // are.
    const std::pair<std::string, std::string> texts[] = {
        {GameData::GetGradeName(8), "Miracle"},
        {GameData::GetGradeName(9), "TOTAL_ITEMGRADE"},
        {GameData::GetGradeTier(2), "Tier C"},
        {GameData::GetGradeTier(7), ""},
        {GameData::GetGradeIcon(6), "Guardian_Rank05"},
        {GameData::Tier1(401003, 3), "A 8"},
        {GameData::Tier2(401003, 0), "A\n "},
        {GameData::Tier1(401009, 0) + GameData::Tier1(-7, 0), ""},
        {GameData::GetTitleColorHex(2), "97FE60"},
        {GameData::GetTitleColorHex(7), "FFFFFF"},
        {GameData::SERVERGROUP{2, ""}.GetString(), "Server 2 - " + TableHelper::GetLocalization("UI_Server_Name2")},
    };
    for (const auto& [actual, expected] : texts)
        EXPECT_EQ(actual, expected);
    EXPECT_EQ(GameData::GetFigureMaxOption(EQUIPSLOT_GUARDIANCARD_MAGE, 6), 5);
    EXPECT_EQ(GameData::GetFigureMaxOption(EQUIPSLOT_MASTER_FIGURE, 9), 0);

    const int32_t gold = TableHelper::dicPointToItem.at(GOLD);
    // With 900 gold, a cost of 1000 is shown in red, while a cost of exactly 900 counts as
    // affordable.
    player->llPoint[GOLD] = 900;
    EXPECT_EQ(GameData::GetColorCost(gold, 1000), "<color=\"red\">900</color> / 1,000");
    EXPECT_TRUE(GameData::GetColorCostCondition(gold, 900).second);
}

TEST_F(GameDataTest, AnUnknownIconOrAtlasLeavesTheImageAlone) {
    const Ref<Image> image = GameUtils::FindOrCreate("icon")->AddComponent<Image>();
    // The icon is looked up through the table, so the test follows the table's ID and sprite name
    // instead of repeating them.
    const auto frame = tables.mTableIcon.Find(GameData::GetGradeFrameIcon(3));
    int calls = 0;
    GameData::SetIcon(image, frame->dwID, [&] { ++calls; });
    GameData::SetIcon(image, 0, [&] { ++calls; });
    GameData::SetAtlasImage(image, "Nowhere", "x", [&] { ++calls; });
    EXPECT_EQ(image->SpriteName(), frame->szName);
    // The callback runs for the icon that was found. The unknown icon and atlas skip it and leave
    // the first sprite in place.
    EXPECT_EQ(calls, 1);
}

} // namespace
