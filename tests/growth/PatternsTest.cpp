/*
 * Checks the rules of the growth patterns on a sample player: when one may rise, how a season
 * shows its level, when combining is offered and how pieces are counted. The tests write levels or
 * points straight into the player's data and then ask the Patterns functions, which work from that
 * same data.
 */
#include "growth/patterns/Patterns.h"

#include "protocol/Enums.h"
#include "protocol/state/player/GrowthData.h"
#include "protocol/state/player/UserData.h"
#include "support/SamplePlayer.h"
#include "tables/rows/hero/GrowthRows.h"

using namespace Zelqor::Enum;
using namespace Zelqor::Struct;

namespace {

class PatternsTest : public SamplePlayerTest {
protected:
    void SetPatterns(const std::array<uint32_t, 7>& levels) {
        player->GrowthData->PatternData.Clear();
        // Index 2 at level 58 gives 120001000 + 2000 + 58 = 120003058. The last of the seven
        // levels is the centre's.
        for (int32_t i = 0; i < std::ssize(levels); ++i)
            player->GrowthData->PatternData.Add(MakeShared<_PATTERN_DATA>(i, 120001000 + 1000 * i + levels[i]));
    }
};

} // namespace

TEST_F(PatternsTest, AnUnstoredPatternStandsAtLevelZeroAndRisesToLevelOne) {
    player->GrowthData->PatternData.Clear();
    EXPECT_EQ(Patterns::Level(2), 0);
    const auto next = Patterns::NextRow(2);
    ASSERT_TRUE(next);
    EXPECT_EQ(next->dwID, 120003001U);
}

TEST_F(PatternsTest, TheOuterPatternsMayNotLeaveTheCentreBehind) {
    // An outer pattern may be one level ahead of the centre but no more: at centre 57, pattern 0
    // may go from 57 to 58, while pattern 2, already at 58, must wait. The centre follows only
    // when the other six are ahead.
    SetPatterns({57, 57, 58, 57, 57, 57, 57});
    EXPECT_TRUE(Patterns::MayRise(0));
    EXPECT_FALSE(Patterns::MayRise(2));
    EXPECT_FALSE(Patterns::MayRise(Patterns::kCentre));
    SetPatterns({58, 58, 58, 58, 58, 58, 57});
    EXPECT_FALSE(Patterns::MayRise(0));
    EXPECT_TRUE(Patterns::MayRise(Patterns::kCentre));
    EXPECT_TRUE(Patterns::OuterAligned());
}

TEST_F(PatternsTest, TheFirstViewCapsLevelsAtTheSeasonsEnd) {
    using Patterns::kFirstSeason, Patterns::kSecondSeason;
    EXPECT_EQ(Patterns::ShownLevel(199, kFirstSeason), 199);
    // The first season ends at 200, so 230 is held there. The second counts on from that point:
    // 230 - 200 = 30.
    EXPECT_EQ(Patterns::ShownLevel(230, kFirstSeason), 200);
    EXPECT_EQ(Patterns::ShownLevel(230, kSecondSeason), 30);
    EXPECT_FALSE(Patterns::SeasonAllows(200, kFirstSeason));
    EXPECT_TRUE(Patterns::SeasonAllows(200, kSecondSeason));
}

TEST_F(PatternsTest, CombiningIsOfferedOnlyWhileTheCentreLacksItsPieces) {
    SetPatterns({11, 11, 11, 11, 11, 11, 10});
    player->llPoint[PATTERN_PIECE_5] = 0;
    EXPECT_TRUE(Patterns::CombineOffered());
    // Holding exactly the price of the centre's next level is enough to end the offer.
    player->llPoint[PATTERN_PIECE_5] = Patterns::NextRow(Patterns::kCentre)->dwValue1;
    EXPECT_FALSE(Patterns::CombineOffered());
    SetPatterns({11, 11, 12, 11, 11, 11, 10});
    player->llPoint[PATTERN_PIECE_5] = 0;
    EXPECT_FALSE(Patterns::CombineOffered());
}

TEST_F(PatternsTest, PieceCountsOutOfRangeNeitherOverflowNorCountAgainstEachOther) {
    constexpr int64_t kMost = std::numeric_limits<int64_t>::max();
    // The sum stops at the largest int64_t instead of wrapping, and a negative count adds nothing:
    // the lowest value with 3, 4 and 0 gives 7.
    for (const auto& [counts, total] : std::initializer_list<std::pair<std::array<int64_t, 4>, int64_t>>{
             {{kMost, kMost, 0, 0}, kMost},
             {{std::numeric_limits<int64_t>::min(), 3, 4, 0}, 7},
             {{1, 2, 3, 4}, 10},
         }) {
        for (int32_t kind = 0; kind < 4; ++kind)
            player->llPoint[PATTERN_PIECE_1 + kind] = counts[kind];
        EXPECT_EQ(Patterns::OuterPieces(), total);
    }
    EXPECT_EQ(Patterns::Owned(PATTERN_PIECE_1), 1);
    player->llPoint[PATTERN_PIECE_1] = -4;
    EXPECT_EQ(Patterns::Owned(PATTERN_PIECE_1), 0);
}
