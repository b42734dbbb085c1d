/*
 * Checks the popup that raises the seven patterns one level at a time, the six outer ones before
 * the centre. Its request hook is replaced by one that notes each request, so nothing reaches a
 * server and no reply comes by itself. A test presses the button, lets Answer write the level
 * asked for and report it, and then steps time to see whether the next request follows.
 */
#include "growth/patterns/InterPatternAllEnchant.h"

#include "engine/widgets/controls/Button.h"
#include "growth/InterGrowth.h"
#include "growth/patterns/Patterns.h"
#include "protocol/Enums.h"
#include "protocol/state/player/GrowthData.h"
#include "protocol/state/player/UserData.h"
#include "support/Frames.h"
#include "ui/UITest.h"

using namespace Zelqor::Enum;

namespace {

class InterPatternAllEnchantTest : public UITest {
protected:
    // A pattern's id holds its number and its level: pattern 2 at level 10 is 120003010. Patterns
    // are added in order, so the list index is the pattern's number, which Answer relies on;
    // number 6 is the centre. The pieces are plentiful, so only the levels decide what may rise.
    void Open(const std::array<uint32_t, 7>& levels, int32_t season = Patterns::kFirstSeason) {
        auto& patterns = player->GrowthData->PatternData;
        patterns.Clear();
        for (int32_t i = 0; i < 7; ++i)
            patterns.Add(MakeShared<Zelqor::Struct::_PATTERN_DATA>(i, 120001000 + 1000 * i + levels[i]));
        for (int32_t point = PATTERN_PIECE_1; point <= PATTERN_PIECE_5; ++point)
            player->llPoint[point] = 100000;
        UGUIManager::Open<InterGrowth>(InterGrowth::kPattern);
        popup = UGUIManager::GetUI<InterPatternAllEnchant>();
        popup->OnOpen(season);
        popup->RequestEnchant = [this](int32_t pattern, uint32_t id) { sent.emplace_back(pattern, id); };
        StepFrames();
    }
    /// Answers the last request as the server would.
    void Answer() {
        // Needs a request to have been noted. The record is written before the popup is told,
        // because the popup picks its next step from the levels.
        const auto [pattern, id] = sent.back();
        player->GrowthData->PatternData[pattern]->nPatternID = id;
        popup->ReceiveEnchant();
    }
    std::vector<int32_t> Patterns() const {
        std::vector<int32_t> patterns;
        for (const auto& [pattern, id] : sent)
            patterns.push_back(pattern);
        return patterns;
    }
    bool CanPress() const {
        return popup->Object()->FindDescendant("btnEnchant")->GetComponent<Button>()->Interactable();
    }

    Ref<InterPatternAllEnchant> popup;
    std::vector<std::pair<int32_t, uint32_t>> sent;
};

} // namespace

TEST_F(InterPatternAllEnchantTest, TheOuterPatternsRiseInTurnHalfASecondApartAndThenTheCentreAlone) {
    Open({10, 11, 10, 11, 10, 11, 10});
    popup->OnClickEnchant();
    ASSERT_EQ(Patterns(), std::vector{0});
    EXPECT_EQ(sent[0].second, 120001011U);
    // Each round presses again during the pause and checks at 0.4 and 0.6 seconds, on either side
    // of the half second.
    for (const size_t asked : {2U, 3U}) {
        Answer();
        popup->OnClickEnchant();
        StepSeconds(0.4);
        EXPECT_EQ(sent.size(), asked - 1) << "neither a second press nor the next step before half a second";
        StepSeconds(0.2);
        ASSERT_EQ(sent.size(), asked);
    }
    EXPECT_EQ(Patterns(), (std::vector{0, 2, 4}));
    Answer();
    StepSeconds(1);
    EXPECT_EQ(sent.size(), 3U) << "none of the six may rise now";

    // All six above it: the centre, once.
    popup->OnClickEnchant();
    ASSERT_EQ(Patterns(), (std::vector{0, 2, 4, 6}));
    Answer();
    StepSeconds(1);
    EXPECT_EQ(sent.size(), 4U);
}

// No answer is given, which is how a refusal looks to the chain.
TEST_F(InterPatternAllEnchantTest, ARefusedLevelLeavesTheChainWaitingWithItsButtonOff) {
    Open({10, 10, 10, 10, 10, 10, 10});
    popup->OnClickEnchant();
    StepSeconds(1);
    EXPECT_FALSE(CanPress());
    popup->OnClickEnchant();
    EXPECT_EQ(sent.size(), 1U);
}

TEST_F(InterPatternAllEnchantTest, APatternAtItsLastLevelIsPassedOver) {
    Open({400, 399, 400, 400, 400, 400, 400}, Patterns::kSecondSeason);
    popup->OnClickEnchant();
    EXPECT_EQ(Patterns(), std::vector{1});
}

// Answer has already set the next step going when the popups are removed.
TEST_F(InterPatternAllEnchantTest, TheNextStepDiesWithThePopupWhenTheConnectionDrops) {
    Open({10, 10, 10, 10, 10, 10, 10});
    popup->OnClickEnchant();
    Answer();
    UGUIManager::RemoveAll();
    StepSeconds(1);
    EXPECT_EQ(sent.size(), 1U);
}
