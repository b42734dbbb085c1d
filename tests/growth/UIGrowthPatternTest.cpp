#include "growth/patterns/UIGrowthPattern.h"

#include "growth/InterGrowth.h"
#include "growth/patterns/Patterns.h"
#include "protocol/state/player/GrowthData.h"
#include "protocol/state/player/UserData.h"
#include "support/Frames.h"
#include "ui/UITest.h"

namespace {

class UIGrowthPatternTest : public UITest {
protected:
    void SetPatterns(uint32_t outer, uint32_t centre) {
        auto& patterns = player->GrowthData->PatternData;
        patterns.Clear();
        for (int32_t i = 0; i < Patterns::kCount; ++i)
            patterns.Add(MakeShared<Zelqor::Struct::_PATTERN_DATA>(i, 120001000 + 1000 * i +
                                                                          (i == Patterns::kCentre ? centre : outer)));
    }
};

} // namespace

TEST_F(UIGrowthPatternTest, TheCentreReachingTheSecondSeasonOnTheTabShowsTheSecondSeason) {
    SetPatterns(200, 199);
    const auto tab = UGUIManager::Open<InterGrowth>(InterGrowth::kPattern)->GetComponentInChildren<UIGrowthPattern>();
    StepFrames();
    EXPECT_EQ(tab->SelectedSeason(), Patterns::kFirstSeason);

    // As the reply to the centre's level-up redraws it.
    player->GrowthData->PatternData[Patterns::kCentre]->nPatternID = 120007200;
    tab->CheckNextSeason(false);
    tab->UpdateData();
    StepFrames(2);
    EXPECT_EQ(tab->SelectedSeason(), Patterns::kSecondSeason);
    EXPECT_TRUE(tab->Object()->FindDescendant("goSelectSeason")->ActiveInHierarchy());
}
