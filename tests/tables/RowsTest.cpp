/*
 * Checks how typed table rows turn their raw fields into game values. A row is built directly,
 * read from a JSON literal, or placed in a table of the shared TableManager when its method has to
 * look up other rows. That manager is one instance for the whole process, so each test that needs
 * a table first sets the rows it relies on. Expected values are worked out by hand from the
 * fields, with the edges of each range beside an ordinary case.
 */
#include "support/ExpectLog.h"
#include "tables/TableHelper.h"
#include "tables/TableManager.h"
#include "tables/rows/AllRows.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::Pair;

// Ability ids count from 1 and land in slot id - 1, so 1 fills the first slot and 270 the last.
// Ids 0 and 271 have no slot, and their 9s must not be written anywhere, which leaves 268 zeros.
TEST(AbilityRows, SetAbilitySkipsWhatIsOutOfRange) {
    std::array<double, 270> ability{};
    Json::Read<_TABLE_CREATURE_ABILITY>(R"({"dwability":[0,1,271,270,5],"info":[9,1.5,9,2.5]})").SetAbility(ability);
    EXPECT_EQ(ability.front(), 1.5);
    EXPECT_EQ(ability.back(), 2.5);
    EXPECT_EQ(std::ranges::count(ability, 0), 268);
}

// With a rate of 0.01 and a percent mark, 2500 stands for 25%, so GetValue gives the fraction
// 0.25. With a rate of 1 and no mark it stays 2500. Truncating drops the decimals without
// rounding: 123.99 shows as 123.
TEST(AbilityRows, ValuesAreScaledForDisplay) {
    const _TABLE_ABILITY_ORDER percent{.rate = 0.01, .mark = "%"};
    EXPECT_EQ(percent.GetString(1'234'567), "12,345.67%");
    EXPECT_EQ(percent.GetStringTruncate(12'399), "123%");
    EXPECT_EQ(percent.GetValue(2500), 0.25);
    EXPECT_EQ(_TABLE_ABILITY_ORDER{.rate = 1}.GetValue(2500), 2500);
}

// The lookup runs from the item to its ability row, to the first buff listed there (8), to that
// buff's list. A lookup that fails must not be remembered, because the tables may be filled later.
TEST(ItemRows, TheSetIsLookedUpUntilItIsFound) {
    TableManager& tables = TableManager::instance();
    _TABLE_ITEM item{.dwItemAbilityIndex = 5};
    EXPECT_FALSE(item.GetItemGroup());
    JSONManager::SetTable(tables.mTableItemAbility, R"([{"dwID":5,"dwEquipconditionbuff":[]}])");
    EXPECT_FALSE(item.GetItemGroup());
    JSONManager::SetTable(tables.mTableItemAbility, R"([{"dwID":5,"dwEquipconditionbuff":[8,9]}])");
    JSONManager::SetTable(tables.mTableItemBuff, R"([{"dwID":8,"dwEquipcondition":[11,12]}])");
    EXPECT_THAT(item.GetItemGroup(), ElementsAre(11, 12));
}

// Slot 0 holds id 0 and is not reported. A count of 3 reaches slots 1 and 2; a count of 9 is cut
// to the four list entries, giving slots 1 to 3.
TEST(ItemRows, OptionConditionsStopAtTheShorterOfCountAndList) {
    for (const int32_t slots : {3, 9}) {
        const _TABLE_ITEM_ABILITY row{.dwRanAbilityMaxCount = slots, .dwRanAbilityconditionID = {0, 7, 9, 4}};
        std::vector<std::pair<int32_t, int32_t>> seen;
        row.GetRandomAbilityCondition([&](int32_t slot, int32_t id) { seen.emplace_back(slot, id); });
        EXPECT_EQ(seen.front(), std::pair(1, 7));
        EXPECT_EQ(seen.size(), slots == 3 ? 2u : 3u);
    }
}

// One level costs start * increase^(1 + level / 100), so level 0 gives 100 * 2 and level 100 gives
// 100 * 4. A range adds levels 5, 6 and 7 and leaves out the limit 8, each price cut to a whole
// number before it is added: 207.05 counts as 207.
TEST(EnhanceRows, WeaponCostsFollowTheCurve) {
    const _TABLE_ITEM_INTENSION_WEP curve{.dwstartcost = 100, .dwincreasecost = 2};
    EXPECT_EQ(curve.GetEnchantCost(0), 200);
    EXPECT_EQ(curve.GetEnchantCost(100), 400);
    EXPECT_EQ(curve.GetEnchantCost(5, 10, 8), 207 + 208 + 209);
    EXPECT_EQ(curve.GetEnchantCost(5, 10, 5), 0);
    EXPECT_EQ(curve.GetEnchantCost(9000, INT32_MAX, 9005), INT64_MAX) << "a huge price must not wrap to a small one";
}

// Seasons count from 1, so season 2 picks the second pair. Anything outside the list gives 0, even
// INT32_MIN, from which 1 cannot be subtracted without overflow.
TEST(GrowthRows, APatternGivesTheAbilityOfItsSeason) {
    _TABLE_PATTERN pattern{.dwSeason = 2, .dwAbility = {{5, 100}, {6, 300}}};
    EXPECT_EQ(std::pair(pattern.dwAbilityIndex(), pattern.dwAbilityCount()), std::pair(6, 300));
    for (const int32_t season : {0, 3, INT32_MIN}) {
        pattern.dwSeason = season;
        EXPECT_EQ(pattern.dwAbilityIndex(), 0);
    }
}

// The callback order is fixed by the method and not by the JSON: the enchant reward comes before
// the title coin here, and the dwReward list comes last. An amount of -1 and an ItemId of 0 are
// left out.
TEST(ZoneRows, RewardsComeInAFixedOrderWithoutEmptyOnes) {
    const auto row = Json::Read<_TABLE_ZONEREWARD>(
        R"({"dwDiamond":50,"dwGold":-1,"dwExp":200,"dwTitleCoin":2,"dwRewardEnchant":4,"dwRuby":9,
            "dwReward":[{"ItemId":0,"count":1},{"ItemId":501,"count":3}]})");
    std::vector<std::pair<int32_t, int64_t>> seen;
    row.GetRewards([&](int32_t item, int64_t amount) { seen.emplace_back(item, amount); });
    EXPECT_THAT(seen, ElementsAre(Pair(1, 50), Pair(99, 200), Pair(3, 4), Pair(16, 2), Pair(501, 3)));
}

// The unclosed "{7" is not a placeholder and has to come through as written instead of breaking
// the formatting.
TEST(ZoneRows, AConditionNamesItsStage) {
    const _TABLE_CONDITION condition{.dwCondition_Type = 1, .dwCondition_Value = 1'002'001, .szStringID = "{0}-{1} {7"};
    EXPECT_EQ(condition.Message(), "10-20 {7");
}

// A dwStartTime of 500 means 00:05:00. Both ends are exclusive: the season is not on at that very
// second, but is one second later, and it is over at midnight of the end date.
TEST(ContestRows, ASeasonRunsStrictlyBetweenItsDates) {
    _TABLE_RAID2_SCHEDULE season{.dwStartDate = 20240230, .dwStartTime = 500, .dwEndDate = 20240310};
    {
        // February 2024 has 29 days, so the 30th is reported in the log and the start time keeps
        // its default value.
        const ExpectLog noSuchDay("20240230.500");
        season.UpdateDateTime();
        EXPECT_EQ(season.startTime, DateTime());
    }
    season.dwStartDate = 20240229;
    season.UpdateDateTime();
    EXPECT_FALSE(season.IsGoingOn(DateTime(2024, 2, 29, 0, 5, 0)));
    EXPECT_TRUE(season.IsGoingOn(DateTime(2024, 2, 29, 0, 5, 1)));
    EXPECT_FALSE(season.IsGoingOn(DateTime(2024, 3, 10)));
}

// The zone picks the last row whose id is not above it, or the first row when all are above: 50
// uses row 100, 250 uses row 200 and 999 uses row 300.
TEST(ContestRows, TheDungeonMasterFighterGrowsWithTheZone) {
    JSONManager::SetTable(TableManager::instance().mTableRaid2PlayerAbillity,
                          R"([{"dwID":100,"dwDamage":5},{"dwID":200,"dwDamage":15},{"dwID":300,"dwDamage":25}])");
    auto fighter = Json::Read<_TABLE_RAID2_PLAYER>(R"({"dwCalc_Damage":10,"dwCalc_Hp":7,"dwCalc_Def":3,
        "fCalc_Critical1_Damage":1.5,"fCalc_Critical2_Damage":2,"fCalc_Critical3_Damage":2})");
    const auto statsAt = [&](int32_t zone) {
        fighter.UpdateAbility(zone, 2, 3, 4);
        std::vector<int64_t> stats;
        for (const BigNumber& stat : fighter.abilitys)
            stats.push_back(static_cast<int64_t>(stat));
        return stats;
    };
    // Damage is (10 + 5) * 2 = 30. Each critical stage multiplies the one before it: 30 * 1.5 =
    // 45, then 90, then 180. Health is 7 * 3 and defence 3 * 4.
    EXPECT_THAT(statsAt(50), ElementsAre(30, 45, 90, 180, 21, 12));
    EXPECT_EQ(statsAt(250)[0], 50);
    EXPECT_EQ(statsAt(999)[0], 70);
}

TEST(ShopRows, ChainsEndEvenWhenTheyRunInACircle) {
    auto& shop = TableManager::instance().mTableShop;
    JSONManager::SetTable(shop,
                          R"([{"dwID":1,"dwNextShopID":2}, {"dwID":2,"dwNextShopID":3}, {"dwID":3,"dwNextShopID":99},
                                    {"dwID":7,"dwNextShopID":8}, {"dwID":8,"dwNextShopID":7}])");
    // Has to run after the table is set, since top() is read from what it links up.
    TableHelper::LineupNextShop();
    const auto chainFrom = [&](int32_t id) {
        std::vector<uint32_t> ids;
        shop[id]->GetNextShop([&](const Shared<_TABLE_SHOP>& row) { ids.push_back(row->dwID); });
        return ids;
    };
    EXPECT_EQ(shop[3]->top(), shop[1]);
    EXPECT_THAT(chainFrom(1), ElementsAre(1, 2, 3));
    EXPECT_THAT(chainFrom(3), ElementsAre(3));
    // In a circle no row is a natural start. The walk from 7 still ends, because it stops before
    // it would visit 7 again.
    EXPECT_EQ(shop[7]->top(), shop[8]);
    EXPECT_THAT(chainFrom(7), ElementsAre(7, 8));
}

TEST(QuestRows, ACraftQuestIsAQuestToo) {
    auto& quests = TableManager::instance().mTableCraftQuest;
    JSONManager::SetTable(quests, R"([{"dwID":4,"dwQuestReward_1":2,"szAchieveName01":"Smith"}])");
    EXPECT_EQ(quests[4]->dwQuestReward_1, 2);
    EXPECT_EQ(quests[4]->AchieveName01(), "Smith");
}

} // namespace
