/*
 * Checks the rules behind the growth screens on the sample player, without a server: what a chunk
 * of levels costs, how many levels the experience is good for and when each red dot shows. Tests
 * set points and levels on the player or change rows of the loaded tables, then ask the same
 * static checks again. Many steps build on the state left by the one before, so their order within
 * a test matters.
 */
#include "growth/steps/GrowthSteps.h"

#include "growth/InterGrowth.h"
#include "growth/steps/LevelTrack.h"
#include "protocol/Enums.h"
#include "support/SamplePlayer.h"
#include "tables/TableHelper.h"
#include "tables/TableManager.h"
#include "tables/rows/hero/GrowthRows.h"
#include "tables/rows/world/ZoneRows.h"

using namespace Zelqor::Enum;
using namespace Zelqor::Struct;

namespace {

class GrowthTest : public SamplePlayerTest {
protected:
    GrowthStep Step(uint32_t id) { return tables.mTableStepOrder[id]; }
    // A running total and not the amount for one level. After moving from level 1 to 2, the same
    // experience reads as progress 0.
    int64_t ExpToComplete(uint32_t level) { return tables.mTableExp[level]->dwExp_max; }

    // Replaces all seven patterns. The ID carries position and level: level 2 for the seventh, at
    // index 6, gives 120007002.
    void SetPatterns(const std::array<uint32_t, 7>& levels) {
        player->GrowthData->PatternData.Clear();
        for (int32_t i = 0; i < std::ssize(levels); ++i)
            player->GrowthData->PatternData.Add(MakeShared<_PATTERN_DATA>(i, 120001000 + 1000 * i + levels[i]));
    }

    TableManager& tables = TableManager::instance();
};

} // namespace

TEST_F(GrowthTest, AChunkStopsAtTheMaximumAndWhereTheTableEnds) {
    const GrowthStep speed = Step(204); // 100 levels at 2 points each.
    const auto chunk = [&](int32_t level, int32_t unit) {
        const auto [count, cost] = GrowthSteps::GetLevelupInfo(speed, level, unit);
        return std::pair<int64_t, int64_t>(count, cost);
    };
    // Ten levels at 2 points cost 20. From 63 only 37 levels remain up to the maximum of 100, for
    // 74 points, and at 100 nothing is left to buy.
    EXPECT_THAT(chunk(0, 10), testing::Pair(10, 20));
    EXPECT_THAT(chunk(63, 100), testing::Pair(37, 74));
    EXPECT_THAT(chunk(100, 1), testing::Pair(0, 0));
    // With the maximum out of the way, the table itself is the limit: from 498 only two more
    // levels have a row.
    speed->dwmaxlevel = 9999;
    EXPECT_THAT(chunk(498, 10), testing::Pair(2, 4));
}

TEST_F(GrowthTest, AStepOutsideTheRecordReadsAsEmptyAndWritesNothing) {
    // Rich in both currencies, so a step that can't be afforded below is refused for its place and
    // not for its price.
    player->llPoint[STAT_POINT2] = player->llPoint[GOLD] = 1'000'000;
    for (const auto [type, slot] : {std::pair(0, 5000), std::pair(7, 99), std::pair(-1, -1)}) {
        const auto step = MakeShared<_TABLE_STEP_ORDER>(_TABLE_STEP_ORDER{.dwsteptype = type, .dworder = slot});
        // Leaves room above level 0, so the step does not count as finished either.
        step->dwmaxlevel = 10;
        GrowthSteps::SetLevel(step, 3);
        EXPECT_EQ(GrowthSteps::Level(step), 0);
        EXPECT_FALSE(GrowthSteps::CanAffordNext(step));
    }
}

TEST_F(GrowthTest, ExperienceIsGoodForEveryCompleteLevelUpToAClosedOne) {
    const LevelTrack track(LevelTrack::kNormal);
    player->llPoint[EXP] = ExpToComplete(1) - 1;
    EXPECT_EQ(track.LevelsToGain(), 0);
    EXPECT_LT(track.Progress(), 1);

    player->llPoint[EXP] = ExpToComplete(1);
    EXPECT_EQ(track.LevelsToGain(), 1);
    player->llPoint[LEVEL] = 2;
    EXPECT_EQ(track.Progress(), 0);

    // At level 2 this completes levels 2, 3 and 4, which makes three to gain.
    player->llPoint[EXP] = ExpToComplete(4);
    EXPECT_EQ(track.LevelsToGain(), 3);
    // Level 5 is now closed, so the climb ends at 4 and only two levels remain.
    tables.mTableExp[5]->dwLevelOpen = 0;
    EXPECT_EQ(track.LevelsToGain(), 2);

    player->llPoint[LEVEL] = 4;
    EXPECT_EQ(track.LevelsToGain(), 0);
    // The badge does not rest on this track's count alone: it is on although LevelsToGain gives 0.
    EXPECT_TRUE(InterGrowth::BadgeCheckLevelup());
}

TEST_F(GrowthTest, StepsShowADotWhenOneIsOpenAndAffordable) {
    EXPECT_FALSE(InterGrowth::BadgeCheckExp());
    EXPECT_FALSE(InterGrowth::BadgeCheckGold());
    player->llPoint[STAT_POINT2] = 1;
    EXPECT_TRUE(InterGrowth::BadgeCheckExp());

    player->llPoint[GOLD] = 1'000'000'000;
    EXPECT_TRUE(InterGrowth::BadgeCheckGold());
    // Brings each gold step that has no limit to its maximum, so that only steps still waiting for
    // their limit are left to buy.
    for (const GrowthStep& step : GrowthSteps::RunFrom(GrowthSteps::kFirstGold))
        if (step->dwlimit == 0)
            GrowthSteps::SetLevel(step, step->dwmaxlevel);
    Step(108)->dwlimit = Step(109)->dwlimit = Step(104)->dwlimit; // These two had opened with the attack.
    EXPECT_FALSE(InterGrowth::BadgeCheckGold());
    // Reaching level 5 opens steps that were held back by their limit, and the gold is still there
    // to pay for them.
    player->llPoint[LEVEL] = 5;
    EXPECT_TRUE(InterGrowth::BadgeCheckGold());
}

TEST_F(GrowthTest, AGoldRowIsMarkedByItsNextLevelWhateverItsChunkCosts) {
    const GrowthStep attack = Step(GrowthSteps::kFirstGold);
    // The price of the first level alone. The mark has to follow this amount: on with exactly
    // enough, off with one gold less.
    const int64_t next = GrowthSteps::GetLevelupInfo(attack, 0, 1).cost;
    player->llPoint[GOLD] = next;
    EXPECT_TRUE(GrowthSteps::CanAffordNext(attack));
    EXPECT_GT(GrowthSteps::GetLevelupInfo(attack, 0, 10).cost, next) << "beside the mark, a price of ten in red";
    player->llPoint[GOLD] = next - 1;
    EXPECT_FALSE(GrowthSteps::CanAffordNext(attack));
}

TEST_F(GrowthTest, TheNextRankEmblemAndBlessShowADot) {
    EXPECT_FALSE(InterGrowth::BadgeCheckAdvance());
    player->nMaxZone = tables.mTableZone[7001]->dw_Condition;
    EXPECT_TRUE(InterGrowth::BadgeCheckAdvance());

    EXPECT_FALSE(InterGrowth::BadgeCheckEmblem());
    player->llPoint[EMBLEM] = 1'000'000;
    EXPECT_TRUE(InterGrowth::BadgeCheckEmblem());

    // No blessing is owned yet, so the first can be had with the shards set above. After that the
    // next waits until the one before it reaches 30, and 29 is not enough.
    EXPECT_TRUE(InterGrowth::BadgeCheckGetBless());
    const auto bless = MakeShared<_BLESS_DATA>(_BLESS_DATA{.nBlessID = 1110001, .nEnchant = 29});
    player->GrowthData->Bless.Add(bless);
    EXPECT_FALSE(InterGrowth::BadgeCheckGetBless());
    bless->nEnchant = 30;
    EXPECT_TRUE(InterGrowth::BadgeCheckGetBless());
}

TEST_F(GrowthTest, PatternsAreOfferedInStepWithTheSeventh) {
    EXPECT_FALSE(InterGrowth::BadgeCheckPatternEnchant());
    player->llPoint[PATTERN_PIECE_1] = 100;
    EXPECT_TRUE(InterGrowth::BadgeCheckPatternEnchant());

    // Gives the seventh pattern's second level a material of its own, so the pieces set above
    // can't pay for it.
    tables.mTablePattern[120007002]->dwItem_id = TableHelper::PointItem(PATTERN_PIECE_5);
    // Six patterns are a level ahead and wait for the seventh. That one lacks its pieces, so
    // combining is offered in place of enchanting.
    SetPatterns({2, 2, 2, 2, 2, 2, 1});
    EXPECT_FALSE(InterGrowth::BadgeCheckPatternEnchant());
    EXPECT_TRUE(InterGrowth::BadgeCheckPatternCombine());

    // Once the seventh can be paid for, the two dots change places.
    player->llPoint[PATTERN_PIECE_5] = 100;
    EXPECT_TRUE(InterGrowth::BadgeCheckPatternEnchant());
    EXPECT_FALSE(InterGrowth::BadgeCheckPatternCombine());
}
