/*
 * Checks the popup that combines pattern pieces, both in its automatic run and with the pieces
 * picked by hand. The request hook notes the kinds and counts asked for, and the test reports each
 * outcome through ReceiveCombine, which lets a run go on or ends it. Since no server takes any
 * pieces, the stock changes only where a test sets it.
 */
#include "growth/patterns/InterPatternCombine.h"

#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/Slider.h"
#include "growth/InterGrowth.h"
#include "growth/patterns/UIPatternPieceInfo.h"
#include "protocol/Enums.h"
#include "protocol/state/player/GrowthData.h"
#include "protocol/state/player/UserData.h"
#include "support/Frames.h"
#include "ui/UITest.h"

using namespace Zelqor::Enum;

namespace {

using Pieces = std::array<int32_t, 4>;

class InterPatternCombineTest : public UITest {
protected:
    // The levels and pieces are in place before the popup opens, and the hook is set before a test
    // can act. The hook returns true but gives no outcome, so a run waits until the test reports
    // one.
    InterPatternCombineTest() {
        // At the centre's level 99 one combine takes ten pieces.
        SetPatterns(100, 99);
        SetPieces({3, 4, 5, 0});
        UGUIManager::Open<InterGrowth>(InterGrowth::kPattern);
        popup = UGUIManager::GetUI<InterPatternCombine>();
        popup->OnOpen();
        popup->RequestCombine = [this](const Pieces& points, const Pieces& counts) {
            sent.emplace_back(points, counts);
            return true;
        };
        StepFrames();
    }

    // Index 6 is the centre, whose level decides how many pieces one combine takes.
    void SetPatterns(uint32_t outer, uint32_t centre) {
        auto& patterns = player->GrowthData->PatternData;
        patterns.Clear();
        for (int32_t i = 0; i < 7; ++i)
            patterns.Add(
                MakeShared<Zelqor::Struct::_PATTERN_DATA>(i, 120001000 + 1000 * i + (i == 6 ? centre : outer)));
    }
    void SetPieces(const std::array<int64_t, 4>& owned) {
        for (int32_t kind = 0; kind < 4; ++kind)
            player->llPoint[PATTERN_PIECE_1 + kind] = owned[kind];
        player->llPoint[PATTERN_PIECE_5] = 0;
    }
    bool Running() const { return Find("aniAutoCombine")->ActiveSelf(); }

    Ref<InterPatternCombine> popup;
    std::vector<std::pair<Pieces, Pieces>> sent;
};

// No kind has ten pieces, so they are taken in order: 3, 4, and then 3 of the 5, which makes ten.
// The fourth kind is not used and is sent as 0 in both lists.
TEST_F(InterPatternCombineTest, TheAutomaticChoiceTakesOneKindWhereItCanAndElseAllInOrder) {
    popup->OnClickAuto();
    StepSeconds(0.8);
    ASSERT_EQ(sent.size(), 1U) << "one request, after a pause";
    EXPECT_EQ(sent[0].first, (Pieces{20, 21, 22, 0}));
    EXPECT_EQ(sent[0].second, (Pieces{3, 4, 3, 0}));

    // Two kinds that each suffice take turns: the search starts after the kind used last.
    SetPieces({0, 20, 20, 0});
    popup->ReceiveCombine(false);
    StepSeconds(0.8);
    popup->ReceiveCombine(false);
    StepSeconds(0.8);
    ASSERT_EQ(sent.size(), 3U);
    EXPECT_EQ(sent[1].first[0], 21);
    EXPECT_EQ(sent[2].first[0], 22);
    EXPECT_TRUE(Running());

    // The third request is still unanswered here. Its reply has to end the run and not set off
    // another pause.
    popup->OnclickStopAuto();
    popup->ReceiveCombine(false);
    EXPECT_FALSE(Running());
    StepSeconds(1);
    EXPECT_EQ(sent.size(), 3U) << "stopped after the reply in flight";
}

TEST_F(InterPatternCombineTest, WithoutTheRowsOfTheCentresNextLevelTheRunDoesNotStartOrEnds) {
    // The centre at its last level has neither a next level nor a combine.
    SetPatterns(400, 400);
    popup->UpdateData();
    popup->OnClickAuto();
    StepSeconds(1);
    EXPECT_TRUE(sent.empty());
    EXPECT_FALSE(Running());

    SetPatterns(100, 99);
    SetPieces({30, 0, 0, 0});
    popup->UpdateData();
    popup->OnClickAuto();
    StepSeconds(0.8);
    ASSERT_EQ(sent.size(), 1U);
    // The centre reaches its last level while a request is out, so when the win is reported there
    // is no next level to combine for.
    SetPatterns(400, 400);
    popup->ReceiveCombine(true);
    EXPECT_FALSE(Running()) << "the run ends with its summary";
    StepSeconds(1);
    EXPECT_EQ(sent.size(), 1U);
}

TEST_F(InterPatternCombineTest, ARefusalEndsTheRunWhichALostRollDoesNot) {
    SetPieces({30, 0, 0, 0});
    popup->UpdateData();
    popup->OnClickAuto();
    StepSeconds(0.8);
    popup->ReceiveCombine(false);
    StepSeconds(0.8);
    ASSERT_EQ(sent.size(), 2U) << "a lost roll goes on";
    // Both replies say the roll failed, and only the refused flag tells them apart. The refused
    // one still counts, which makes the two failures shown at the end.
    popup->ReceiveCombine(false, /*refused=*/true);
    EXPECT_FALSE(Running());
    StepSeconds(2);
    EXPECT_EQ(sent.size(), 2U) << "a refusal does not ask the same again";
    EXPECT_EQ(TextOf("txtFail"), "Failed: 2");
}

// One combine takes ten pieces. With 3 from the first kind there is room for 7 more, so a slider
// set to 15 stops at 7 although 20 are owned. The button works only at exactly ten.
TEST_F(InterPatternCombineTest, APickerTakesNoMoreThanIsOwnedOrThanTheOthersLeaveRoomFor) {
    SetPieces({3, 20, 0, 0});
    popup->UpdateData();
    StepFrames();
    const auto pickers = popup->Object()->GetComponentsInChildren<UIPatternPieceInfo>();
    ASSERT_EQ(pickers.size(), 4U);
    const auto combine = popup->Object()->FindDescendant("btnCombine")->GetComponent<Button>();
    const auto tapMax = [](const Ref<UIPatternPieceInfo>& picker) {
        Tap(UIRect::Of(picker->Object()->FindDescendant("btnMax"))->WorldRect().Center());
    };

    tapMax(pickers[0]);
    EXPECT_EQ(pickers[0]->Value(), 3) << "all that is owned";
    EXPECT_FALSE(combine->Interactable());
    pickers[1]->Object()->GetComponentInChildren<Slider>()->SetValue(15);
    EXPECT_EQ(pickers[1]->Value(), 7) << "no more than the combine's room";
    EXPECT_TRUE(combine->Interactable()) << "exactly one combine's pieces";
    tapMax(pickers[1]);
    EXPECT_EQ(pickers[1]->Value(), 7);

    Tap(UIRect::Of(combine->Object())->WorldRect().Center());
    ASSERT_EQ(sent.size(), 1U);
    // By hand all four kinds are named, even those with a count of 0, whereas the automatic choice
    // sends 0 for a kind it leaves out.
    EXPECT_EQ(sent[0].first, (Pieces{20, 21, 22, 23}));
    EXPECT_EQ(sent[0].second, (Pieces{3, 7, 0, 0}));
}

} // namespace
