/*
 * Asks TableHelper about items, prices, limits and times against small tables written as JSON, and
 * compares the answers with values worked out from those rows. The fixture fixes the clock, fills
 * the item tables that the tests share and installs a fresh player in GameData; each test then
 * adds the rows and player data that it needs. Ability queries answer through the report callback,
 * whose calls are gathered in a list that Reported hands over and empties.
 */
#include "engine/json/Json.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/graphics/Text.h"
#include "flow/state/GameData.h"
#include "protocol/Enums.h"
#include "protocol/state/player/UserData.h"
#include "support/Frames.h"
#include "tables/TableHelper.h"
#include "tables/TableHooks.h"
#include "tables/TableManager.h"
#include "tables/rows/AllRows.h"

#include <gmock/gmock.h>

namespace {

using namespace Zelqor::Enum;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

constexpr int32_t kStone = 12;

class QueriesTest : public testing::Test {
protected:
    QueriesTest() {
        UseVirtualTime(DateTime(2026, 1, 15, 12));
        Fill(tables.mTableItem, R"([
            {"dwID":4, "dwItemType":104, "dwIconIndex":44}, {"dwID":12, "dwItemType":112},
            {"dwID":10002, "dwEquipItemType":1, "dwItemAbilityIndex":1, "szItemName":"Sword", "dwGradeMain":7},
            {"dwID":50011, "dwEquipItemType":5, "dwItemAbilityIndex":1},
            {"dwID":50013, "dwEquipItemType":5, "dwItemAbilityIndex":2, "dwItemGroup":3},
            {"dwID":100007, "dwEquipItemType":10}, {"dwID":101007, "dwEquipItemType":10},
            {"dwID":103007, "dwEquipItemType":10, "dwItemAbilityIndex":2, "dwItemGroup":3},
            {"dwID":19001, "dwEquipItemType":19, "dwItemAbilityIndex":2},
            {"dwID":26001, "dwEquipItemType":26, "dwItemAbilityIndex":2, "dwGradeMain":6},
            {"dwID":29001, "dwEquipItemType":29, "dwItemAbilityIndex":2, "dwGradeMain":6},
            {"dwID":14001, "dwEquipItemType":14, "dwItemType":14}, {"dwID":14002, "dwEquipItemType":14, "dwItemType":14},
            {"dwID":90002, "dwEquipItemType":9}, {"dwID":300002, "dwEquipItemType":30},
            {"dwID":91002, "dwEquipItemType":17}, {"dwID":91004, "dwEquipItemType":17},
            {"dwID":500001, "dwItemType":50}])");
        Fill(tables.mTableItemAbility, R"([
            {"dwID":1, "dwabilityIndex":[1,0,5], "dwabilitycount":[3,9,3]},
            {"dwID":2, "dwabilityIndex":[7], "dwabilitycount":[70], "dwRanAbilityMaxCount":2, "dwRanAbilitybuff":1,
             "dwRanAbilityconditionID":[3,9], "dwEquipconditionbuff":[0,8]},
            {"dwID":50017, "dwEquipconditionbuff":[81]}, {"dwID":107007, "dwEquipconditionbuff":[82]}])");
        Fill(tables.mTableItemIntensionTrophy, R"([
            {"dwID":2900100, "DGAbility":[{"dwID":167, "dwValue":1000}, {"dwID":169, "dwValue":500}]},
            {"dwID":2900101, "dwConsumeItem":12, "dwConsumeCount":10, "Ability":[{"dwID":0}, {"dwID":4, "dwValue":40}]},
            {"dwID":2900102, "dwConsumeItem":12, "dwConsumeCount":20, "Ability":[{"dwID":0}, {"dwID":4, "dwValue":50}]}])");
        // Both work from the tables, so they come after Fill.
        TableHelper::InitPointItem();
        TableHelper::InitEquipGroup();
        player->llPoint = SharedList<int64_t>::Make(TOTAL_POINT);
        GameData::Inst()->SetUserData(player);
    }

    static void Fill(auto& table, std::string_view json) { JSONManager::SetTable(table, json); }

    static TableHelper::OwnedItem Item(std::string_view json) { return Json::Read<TableHelper::OwnedItem>(json); }

    /// The letters of the flags that are set, after "!" if the dot shows.
    static std::string RedDot(std::string_view json) {
        // They start as true, so a flag that isRedDot left untouched would show up as a letter.
        std::array<bool, 5> flags{true, true, true, true, true};
        std::string text =
            TableHelper::isRedDot(Item(json), flags[0], flags[1], flags[2], flags[3], flags[4]) ? "!" : "";
        // The letters follow the order of the parameters. Dot and letters are independent: "N"
        // alone and "!" alone both occur.
        for (size_t i = 0; i < flags.size(); ++i)
            if (flags[i])
                text += "NBOSE"[i];
        return text;
    }

    /// What was reported since the last call.
    std::vector<std::pair<int32_t, double>> Reported() { return std::exchange(reported, {}); }

    TableManager& tables = TableManager::instance();
    const Shared<Zelqor::Struct::_USER_DATA> player = MakeShared<Zelqor::Struct::_USER_DATA>();
    std::vector<std::pair<int32_t, double>> reported;
    const TableHelper::AbilityReport report = [this](int32_t id, double value) { reported.emplace_back(id, value); };
};

TEST_F(QueriesTest, WavesSkipGapsAndStopAtTheFirstMissingMonster) {
    // Wave 3 is the last and takes the boss group 7 instead of group 6, which has no row; group 8
    // lies past dw_WaveMax.
    Fill(tables.mTableZone, R"([{"dwID":1, "dwZoneType":1, "dwZoneChapter":2, "dw_WaveMax":3,
                                 "dwSummonsGroupRoot":[4,0,6,8], "dwSummonsGroupRootBoss":7}])");
    Fill(tables.mTableZoneGroupRoot, R"([{"dwID":4, "dwSummonGroup":[30,0,10], "dwSummonMonster":[9,0,11]},
                                         {"dwID":7, "dwSummonGroup":[20,30], "dwSummonMonster":[11]},
                                         {"dwID":8, "dwSummonGroup":[99], "dwSummonMonster":[11]}])");
    Fill(tables.mTableZoneMonster, R"([{"dwID":9, "dwWaveMonster":[1,2,0,3], "dwValue":[5,6,7,8]},
                                       {"dwID":11, "dwWaveMonster":[1,2], "dwValue":[1]}])");
    SharedList<WaveData> waves;
    SharedList<int32_t> counts{123};
    TableHelper::GetStageWaveData(tables.mTableZone[1], waves, counts);
    // Wave 1 is 5 + 6 of monster 9, cut off at its 0, and monster 11 behind the 0 in group 4 adds
    // nothing. Wave 2 has no group. In wave 3, monster 11 has two entries but one value, so 1 is
    // counted.
    EXPECT_THAT(counts.ToVector(), ElementsAre(11, 0, 1));
    EXPECT_TRUE(!waves[0].boss && waves[2].boss);
    // Sorted, with 0 left out and 30 given once; 99 belongs to the unused fourth wave. There is no
    // zone of chapter 3.
    EXPECT_THAT(TableHelper::LineupZoneGroup(1, 2).ToVector(), ElementsAre(10, 20, 30));
    EXPECT_THAT(TableHelper::LineupZoneGroup(1, 3).ToVector(), IsEmpty());
}

TEST_F(QueriesTest, TheNextSeasonIsTheNearestAndOfEqualsTheFirst) {
    Fill(tables.mTableRaid2Schedule, R"([
        {"dwID":1, "dwStartDate":20250101, "dwEndDate":20250201}, {"dwID":2, "dwStartDate":20260101, "dwEndDate":20260201},
        {"dwID":3, "dwStartDate":20260601, "dwEndDate":20260701}, {"dwID":4, "dwStartDate":20260301, "dwEndDate":20260401},
        {"dwID":5, "dwStartDate":20260301, "dwEndDate":20260401}])");
    // On 15 January 2026 row 2 is running. Row 1 is over, 4 and 5 start in March, before row 3 in
    // June, and 4 comes first.
    const auto [current, next] = TableHelper::FindRaid2Schedule();
    EXPECT_EQ(current->dwID, 2U);
    EXPECT_EQ(next->dwID, 4U);
}

TEST_F(QueriesTest, ItemsAreNamedAndKeyed) {
    EXPECT_EQ(TableHelper::PointIconID(DIAMOND), 44);
    EXPECT_EQ(TableHelper::PointIconID(GOLD), 0);
    EXPECT_EQ(TableHelper::GetItemNameColor(10002, 0x00FF0A), "<color=#FF0A>Sword</color>");
    EXPECT_THAT(TableHelper::GetItemNameGradeColor(10002), testing::MatchesRegex("<color=#[0-9A-F]{6}>Sword</color>"));
    // The grade takes the place of the last digits: 50011 turns into 50003, and 101007 into
    // 100003, which also drops the 1000 of a pet's star. For 26001 there is no mix, hence 0.
    EXPECT_EQ(TableHelper::GetMixID(50011, 3), 50003);
    EXPECT_EQ(TableHelper::GetMixID(101007, 3), 100003);
    EXPECT_EQ(TableHelper::GetMixID(26001, 3), 0);
    EXPECT_FALSE(TableHelper::GetTableStarGrade(INT32_MAX, INT32_MAX));
}

TEST_F(QueriesTest, SetsCountPiecesAtTheirStarsAndLookAheadForTheirBuff) {
    player->AccData = {Item(R"({"nItemID":50011, "nStarGradeLevel":2})")};
    player->ItemData = {Item(R"({"nItemID":101007, "nStarGradeLevel":2})")};
    // Stars are added to the id: 50011 with two stars counts as 50013, which is of group 3. For
    // pets a star is worth 1000, so 101007 counts as 103007. The 0 and the unowned 50013 add
    // nothing.
    EXPECT_EQ(TableHelper::GetEquipGroupCountAcc(3, {50011, 0, 50013}), 1);
    EXPECT_EQ(TableHelper::GetEquipGroupCountPet(3, {101007}), 1);
    EXPECT_EQ(TableHelper::GetEquipGroupCountPet(4, {101007}), 0);

    const auto row = MakeShared<_TABLE_ITEM_ABILITY>();
    // Row 50012 itself is not in the table; the buff 81 stands five stars ahead, in 50017, and the
    // pet's 82 in 107007.
    row->dwID = 50012;
    EXPECT_EQ(TableHelper::GetAccessorySetBuff(row), 81);
    row->dwID = 102007;
    EXPECT_EQ(TableHelper::GetPetSetBuff(row), 82);
}

TEST_F(QueriesTest, OptionLinesOpenByLevel) {
    // 14001 is another item of the same type. Its level of 3 decides, not the 1 of the item asked
    // about.
    player->ItemData = {Item(R"({"nItemID":14001, "nExpansionLevel":3})")};
    EXPECT_EQ(TableHelper::GetRandomAbilityCount(Item(R"({"nItemID":14002, "nExpansionLevel":1})")), 3);

    const auto piece = Item(R"({"nEnchant":9, "nStarGradeLevel":8, "RandomAbility":[null, {"nIndex":1}]})");
    EXPECT_FALSE(TableHelper::IsProblemItemData(piece, tables.mTableItem[26001]));
    EXPECT_TRUE(TableHelper::IsProblemItemData(piece, tables.mTableItem[50013]));
    // The first line opens at level 3 and the second at 9, as dwRanAbilityconditionID says. At
    // level 5 one line is open: empty it wants a dot, filled it does not.
    EXPECT_TRUE(TableHelper::RedDotSealOption(Item(R"({"nItemID":19001, "nEnchant":5})")));
    EXPECT_FALSE(
        TableHelper::RedDotSealOption(Item(R"({"nItemID":19001, "nEnchant":5, "RandomAbility":[{"nIndex":1}]})")));
}

TEST_F(QueriesTest, AWeaponRoundsOnceOrAtEachLevelByAbility) {
    TableHelper::GetAbilityWeapon(10002, 3, report);
    // Without an intension row the base counts stay as they are; the index 0 in the middle is
    // skipped together with its 9.
    EXPECT_THAT(Reported(), ElementsAre(Pair(1, 3), Pair(5, 3)));
    Fill(tables.mTableItemIntensionWep, R"([{"dwID":10002, "fequipvalue":[0.5, 0, 0.5]}])");
    TableHelper::GetAbilityWeapon(10002, 3, report);
    // Half of 3 is 1.5 per level. Ability 1 rounds once, 3 + 4.5 = 7.5 to 7, while ability 5
    // rounds at each level, 3 + 1 + 1 + 1 = 6.
    EXPECT_THAT(Reported(), ElementsAre(Pair(1, 7), Pair(5, 6)));
    // Uses the same ability row but is not a weapon, so nothing is reported.
    TableHelper::GetAbilityWeapon(50011, 3, report);
    EXPECT_THAT(Reported(), IsEmpty());
}

TEST_F(QueriesTest, EachKindFindsItsOwnRows) {
    Fill(tables.mTableItemIntensionAcc,
         R"([{"dwID":50011000, "dwabilitycount":[9]}, {"dwID":50012001, "dwabilitycount":[1]}])");
    Fill(tables.mTableItemIntensionFigure, R"([{"dwID":2600103, "Ability":[{"dwValue":2}]}])");
    Fill(tables.mTableSeal, R"([{"dwID":19001004, "dwabilityIndex":8, "dwabilitycount":[80]}])");
    // The null has to be passed over to reach the seal, whose level 4 leads to row 19001004.
    Json::Read(R"({"Seal":[null, {"nSealGroup":19001, "nSealLevel":4}]})", player->RelicData);

    // At level 0 the plain 70 is reported, without the 9 of row 50011000; level 1 adds the 1 of
    // row 50012001, giving 71.
    TableHelper::GetAbilityAccessory(50011, 2, 0, report);
    TableHelper::GetAbilityAccessory(50011, 2, 1, report);
    TableHelper::GetAbilityFigure(26001, 3, report);
    TableHelper::GetAbilityGoldCard(26001, 3, report);
    TableHelper::GetAbilityPet(101007, 2, report);
    TableHelper::GetAbilitySeal(19001, report);
    // There is no row 2900105, so this adds no report. The next call gives levels 1 and 2
    // together, 50 - 40 = 10.
    TableHelper::GetAbilityTrophy(29001, 5, report);
    TableHelper::GetAbilityTrophy(29001, 1, 2, [&](int32_t id, double now, double next) { report(id, next - now); });
    EXPECT_THAT(Reported(), ElementsAre(Pair(7, 70), Pair(7, 71), Pair(7, 72), Pair(7, 70), Pair(8, 80), Pair(4, 10)));

    std::vector<std::string> errors;
    TableHelper::GetSetAbility(26001, {}, [&](std::string error) { errors.push_back(error); });
    EXPECT_THAT(errors, ElementsAre("Table error PC_IG_item_buff.0", "Table error PC_IG_item_buff.8"));
}

TEST_F(QueriesTest, TrophiesArePenalisedAndPaidFor) {
    EXPECT_EQ(TableHelper::GetDungeonMasterEquipAbility(), std::tuple(1.0, 1.0, 1.0));
    // Trophies are worn by slot and not by item id; the 0 matches no trophy.
    player->nEquipTrophy = {0, 5};
    player->TrophyData = {Item(R"({"nItemID":29001, "nSlotID":5})")};
    TableHooks::dungeonMasterItemPenalty.Connect([](int32_t) { return 0.5f; });
    // Level 0 is row 2900100, with 1000 and 500 in ten-thousandths: 0.1 and 0.05, halved by the
    // penalty and added to 1.
    EXPECT_EQ(TableHelper::GetDungeonMasterEquipAbility(), std::tuple(1.05, 1.0, 1.025));

    EXPECT_EQ(TableHelper::GetTrophyMaterialCount(29001, INT32_MAX), 30);
    player->llPoint[kStone] = 29;
    // 29 pays the 10 of the first level but not the 20 more of the second; 30 pays both. From
    // level 2 there is no further row, so the level stays and costs nothing.
    EXPECT_THAT(TableHelper::GetTrophyMaterialMax(29001, 0), Pair(1, 10));
    player->llPoint[kStone] = 30;
    EXPECT_THAT(TableHelper::GetTrophyMaterialMax(29001, 0), Pair(2, 30));
    EXPECT_THAT(TableHelper::GetTrophyMaterialMax(29001, 2), Pair(2, 0));
}

TEST_F(QueriesTest, RedDotsGoByKind) {
    // The third star of 50011 needs two copies and 5 stones; the entry for item 0 asks for
    // nothing. The first star of 101007 needs four of 100007, which the player holds.
    Fill(tables.mTableItemStargrade, R"([
        {"dwID":5001403, "dwitem_id":50011, "dwvalue1":2, "Material":[{"dwItemID":0, "dwCount":9}, {"dwItemID":12, "dwCount":5}]},
        {"dwID":10200701, "dwitem_id":100007, "dwvalue1":4}])");
    Fill(tables.mTableItemIntensionAcc, R"([{"dwID":50012001, "Material":[{"dwItemID":12, "dwCount":5}]}])");
    player->llPoint[kStone] = 5;
    player->nEquipItem = SharedList<int32_t>::Make(TOTAL_EQUIPSLOT);
    player->nEquipItem[EQUIPSLOT_WEAPON] = 10001;
    player->nEquipItem[EQUIPSLOT_SKIN] = 90001;
    player->nEquipItem[EQUIPSLOT_POTENTIAL] = 91003;
    player->ItemData = {Item(R"({"nItemID":100007, "nCount":4})")};
    GameData::ActiveGradeWeapon = {6, 1};

    // An nRedDot of 33 is 32 + 1 and gives S as well as N. With one copy of 50011 S fails, and at
    // nEnchant 2 there is no row for the next level, so E fails too. 458752 is 7 << 16: nCount 107
    // agrees with that 7 and shows nothing, while 8 does not and shows the dot.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {R"({"nItemID":10002})", ""},
        {R"({"nItemID":10002, "nRedDot":2})", "!B"},
        {R"({"nItemID":10002, "nRedDot":5})", "!N"},
        {R"({"nItemID":50011, "nRedDot":32, "nStarGradeLevel":2, "nCount":2})", "!SE"},
        {R"({"nItemID":50011, "nRedDot":32, "nStarGradeLevel":2, "nCount":1, "nEnchant":2})", ""},
        {R"({"nItemID":50011, "nRedDot":288, "nExpansionLevel":2, "RandomAbility":[{}, {}]})", "!O"},
        {R"({"nItemID":26001, "nRedDot":1})", "N"},
        {R"({"nItemID":26001, "nRedDot":1, "nSlotID":8})", "!N"},
        {R"({"nItemID":100007, "nRedDot":1})", ""},
        {R"({"nItemID":101007, "nRedDot":33})", "!NS"},
        {R"({"nItemID":90002, "nRedDot":2})", "!B"},
        {R"({"nItemID":91002, "nRedDot":2})", ""},
        {R"({"nItemID":91004, "nRedDot":2})", "!B"},
        {R"({"nItemID":300002, "nRedDot":3})", "!N"},
        {R"({"nItemID":500001, "nRedDot":458752, "nCount":107})", ""},
        {R"({"nItemID":500001, "nRedDot":458752, "nCount":8})", "!"}};
    for (const auto& [item, expected] : cases)
        EXPECT_EQ(RedDot(item), expected) << item;
    // The worn weapon is now 10003, above 10002, so only being new can still raise the dot.
    player->nEquipItem[1] = 10003;
    EXPECT_EQ(RedDot(R"({"nItemID":10002, "nRedDot":2})"), "") << "a weaker weapon, once seen";
    EXPECT_EQ(RedDot(R"({"nItemID":10002, "nRedDot":3})"), "!N") << "a weaker weapon that is new";

    EXPECT_EQ(TableHelper::GetRedDotMask(Item(R"({"nItemID":10002})"), {}, tables.mTableItemAbility[2]), 0x126);
    EXPECT_EQ(TableHelper::GetRedDotMask(Item(R"({"nItemID":500001, "nCount":107})"), {}, {}), 0x70001);
}

TEST_F(QueriesTest, APriceTurnsRedOneShort) {
    Fill(tables.mTableShop, R"([{"dwID":123, "Price":[{"dwPriceType":4, "dwPriceValue":1200}], "dwEventLineUp":1,
                                 "dwTimeLimitType":4, "dwLimit":500}])");
    const auto text = SceneObject::Create("Price")->AddComponent<Text>();
    const auto button = SceneObject::Create("Buy")->AddComponent<Button>();
    player->llPoint[DIAMOND] = 1199;
    TableHelper::GetShopPriceInfo(123, 0, {}, text, button);
    EXPECT_EQ(text->GetText(), R"(<color="red">1,200</color>)");
    EXPECT_FALSE(button->Interactable());
    player->llPoint[DIAMOND] = 1200;
    TableHelper::GetShopPriceInfo(123, 0, {}, text, button);
    EXPECT_EQ(text->GetText(), "1,200");
    EXPECT_TRUE(button->Interactable());

    // This zone is past dwLimit, so the product is on offer. Numbers in the key are padded with
    // zeros, 123 to 000123, which keeps text order the same as number order.
    player->nMaxZone = 100101;
    const auto product = tables.mTableShop[123];
    EXPECT_EQ(TableHelper::GetShopSortName(product, product->IsCanBuy()), "0_1_0_000005_000123");
}

TEST_F(QueriesTest, AuctionPricesAndKeys) {
    Fill(tables.mTableAuction, R"([{"dwID":6, "dwPrice":1000, "dwRandomPrice":100, "dwabilitycount":[1,20]},
                                   {"dwID":106, "dwQuickPricetype":104, "dwQuickPrice":7}])");
    const auto figure = Item(R"({"nItemID":26001, "nExpansionLevel":3, "RandomAbility":[{},{},{},{},{}],
                                 "SpecialAbility":[{"nIndex":1, "nGrade":2}, {"nGrade":1}, {"nIndex":1, "nGrade":8}]})");
    EXPECT_EQ(TableHelper::GetUpperPrice(tables.mTableAuction[6], figure, false), 1320);
    // Quick prices are found at 100 plus dwGradeMain: grade 6 leads to row 106. Grade 7 would need
    // row 107, which does not exist, so both parts are 0.
    EXPECT_THAT(TableHelper::GetQuickPrice(tables.mTableItem[29001]), Pair(104, 7));
    EXPECT_THAT(TableHelper::GetQuickPrice(tables.mTableItem[10002]), Pair(0, 0));
    EXPECT_EQ(TableHelper::GetAuctionKey(figure), 66564);
    EXPECT_EQ(TableHelper::GetAuctionKey(tables.mTableItem[26001], {}), 66815);
}

TEST_F(QueriesTest, AGateNamesTheFirstThingLacking) {
    Fill(tables.mTableTotalString, R"([{"szKey":"IG_string_szText_176", "languages":["Level {0}"]},
                                       {"szKey":"IG_string_szText_177", "languages":["Stage {0}-{1}"]},
                                       {"szKey":"IG_string_szText_178", "languages":["{0} {1}"]}])");
    Fill(tables.mTableContentLimit,
         R"([{"dwID":1, "dwReqLevel":30, "dwChapter":5, "dwStage":10, "dwSteporder":2, "dwSteporder_value":4}])");
    Fill(tables.mTableStepOrder, R"([{"dwID":2, "szstepName":"Might", "dworder":1}])");
    // Kept across the calls, so the empty text at the end shows that an old reason is cleared.
    std::string reason;
    const auto check = [&](int32_t id) {
        const int32_t result = TableHelper::CheckContentLimit(id, reason);
        return Format("{0} {1}", result, reason);
    };
    EXPECT_EQ(check(1), "-1 Level 30");
    player->llPoint[LEVEL] = 30;
    EXPECT_EQ(check(1), "-2 Stage 5-10");
    // Chapter 5, stage 10: 5 * 100000 + 10 * 100 + 1.
    player->nMaxZone = 501001;
    EXPECT_EQ(check(1), "-3 Might 4");
    Json::Read(R"({"Growth":[{"nGrowthLevel":[0,4]}]})", player->GrowthData);
    EXPECT_EQ(check(1), "1 ");
    // A limit without a row gives 0, apart from the 1 of a met one and the negative refusals.
    EXPECT_EQ(check(2), "0 ");
}

TEST_F(QueriesTest, TimeSpansAreWorded) {
    Fill(tables.mTableTotalString, R"([
        {"szKey":"UI_Event_String14", "languages":["d"]}, {"szKey":"UI_Event_String15", "languages":["h"]},
        {"szKey":"UI_Event_String16", "languages":["m"]}, {"szKey":"UI_Event_String17", "languages":["s"]},
        {"szKey":"UI_Event_String12", "languages":["m left"]}])");
    const TimeSpan dayAndABit = TimeSpan::FromMinutes(24 * 60 + 5);
    // In full, zero hours and seconds are written too; the short form stops at the largest unit.
    EXPECT_EQ(TableHelper::GetStringTimeSpan(dayAndABit, true, true), "1d00h05m00s");
    EXPECT_EQ(TableHelper::GetStringTimeSpan(dayAndABit, false, false), "1d");
    EXPECT_EQ(TableHelper::GetStringTimeSpan(TimeSpan::FromSeconds(90), false, true), "01m left");
    // Less than a second, like a negative span, gives an empty text.
    EXPECT_EQ(TableHelper::GetStringTimeSpan(TimeSpan::FromSeconds(0.5), true, false), "");
    EXPECT_EQ(TableHelper::GetStringTimeSpan(TimeSpan::FromSeconds(-90), true, false), "");
}

} // namespace
