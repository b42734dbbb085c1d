/*
 * Checks the pattern tab of the growth window and its popup for raising a single pattern.
 * SetPatterns fills the player's record with one pattern per place, the outer ones at one level
 * and the centre at another, and the tests then open the window on it. One test lifts the centre
 * to level 200 under the open tab and expects the second season; the other runs the popup through
 * the reasons why a pattern cannot rise.
 */
#include "growth/patterns/UIGrowthPattern.h"

#include "engine/widgets/controls/Button.h"
#include "growth/InterGrowth.h"
#include "growth/patterns/InterPatternEnchant.h"
#include "growth/patterns/Patterns.h"
#include "protocol/Enums.h"
#include "protocol/state/player/GrowthData.h"
#include "protocol/state/player/UserData.h"
#include "support/Frames.h"
#include "ui/UITest.h"

namespace {

class UIGrowthPatternTest : public UITest {
protected:
    // An ID is 120001000, plus 1000 for each place, plus the level: place 2 at level 58 is
    // 120003058. The old entries are cleared first, so each call leaves exactly one pattern per
    // place.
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
    // The record alone changes nothing on screen; these calls make the tab look at the season
    // again and redraw.
    tab->CheckNextSeason(false);
    tab->UpdateData();
    StepFrames(2);
    EXPECT_EQ(tab->SelectedSeason(), Patterns::kSecondSeason);
    EXPECT_TRUE(tab->Object()->FindDescendant("goSelectSeason")->ActiveInHierarchy());
}

TEST_F(UIGrowthPatternTest, TheSinglePopupSaysWhyAPatternCannotRise) {
    struct Case {
        uint32_t outer;
        uint32_t centre;
        int32_t pattern;
        int32_t season;
        int64_t pieces;
        std::string block;
        std::string cost;
        bool max;
    };
    // An outer pattern at 58 waits for a centre at 57, while a centre level with the outer ones at
    // 57 waits for them. The third case is blocked by nothing but has 20 pieces of the 63 it
    // costs, so the amount turns red. Level 200 is the first season's last.
    for (const Case& c : std::initializer_list<Case>{
             {58, 57, 2, Patterns::kFirstSeason, 1000, "Raise the centre pattern first.", "1K/64", false},
             {57, 57, 6, Patterns::kFirstSeason, 1000, "Raise all six outer patterns above it first.", "1K/3", false},
             {57, 57, 0, Patterns::kFirstSeason, 20, "", "<color=\"red\">20</color>/63", false},
             {200, 200, 0, Patterns::kFirstSeason, 1000, "", "", true},
         }) {
        SCOPED_TRACE(c.pattern);
        SetPatterns(c.outer, c.centre);
        // Every kind of piece gets the same amount, so the case holds whichever kind the pattern
        // costs.
        for (int32_t point = Zelqor::Enum::PATTERN_PIECE_1; point <= Zelqor::Enum::PATTERN_PIECE_5; ++point)
            player->llPoint[point] = c.pieces;
        UGUIManager::Open<InterGrowth>(InterGrowth::kPattern);
        const auto popup = UGUIManager::GetUI<InterPatternEnchant>();
        popup->OnOpen();
        popup->UpdateData(c.pattern, c.season);
        StepFrames();
        const auto shown = [&popup](std::string_view name) { return popup->Object()->FindDescendant(name); };
        EXPECT_EQ(shown("goMax")->ActiveSelf(), c.max);
        EXPECT_EQ(shown("goBlock")->ActiveInHierarchy(), !c.block.empty());
        if (!c.block.empty())
            EXPECT_EQ(shown("txtBlock")->GetComponent<Text>()->GetText(), c.block);
        if (!c.cost.empty())
            EXPECT_EQ(shown("txtCost")->GetComponent<Text>()->GetText(), c.cost);
        // A hidden button counts as one that cannot be pressed. Each case rules it out for its own
        // reason: a block, too few pieces or the last level.
        EXPECT_EQ(shown("btnEnchant")->ActiveInHierarchy() &&
                      shown("btnEnchant")->GetComponent<Button>()->Interactable(),
                  c.block.empty() && !c.max && c.pieces >= 1000);
        // Closed at the end of each pass, so that the next case opens it anew.
        popup->OnClose();
    }
}
