/*
 * Takes the loading overlay through two rounds of covering and revealing on virtual time, and
 * reads its alpha at each step.
 */
#include "flow/panels/InterLoading.h"

#include "engine/widgets/graphics/FadeGroup.h"
#include "support/Frames.h"

TEST(InterLoadingTest, CoversBeforeItActsAndClosesAfterItReveals) {
    UseVirtualTime();
    UGUIManager::LoadManager();
    const auto alpha = [] { return UGUIManager::GetUI<InterLoading>()->GetComponent<FadeGroup>()->Alpha(); };

    // Twice, since every zone change uses the same overlay.
    for (int round = 0; round < 2; ++round) {
        std::vector<float> alphaAtAction;
        const auto action = [&] { alphaAtAction.push_back(alpha()); };
        InterLoading::FadeOut(action);
        EXPECT_TRUE(InterLoading::bLoading);
        StepSeconds(0.2);
        EXPECT_NEAR(alpha(), 0.6, 0.1);
        EXPECT_TRUE(alphaAtAction.empty());
        StepSeconds(0.2);
        // The screen is already covered here, so this action must run within the call. With the
        // first one, that makes two readings of 1.
        InterLoading::FadeOut(action);
        EXPECT_THAT(alphaAtAction, testing::ElementsAre(1, 1));

        InterLoading::FadeIn(1);
        StepSeconds(1.2);
        // One second of the 1.2 is the delay passed to FadeIn, and 0.2 s of fading takes off 0.6.
        EXPECT_NEAR(alpha(), 0.4, 0.1);
        StepSeconds(0.2);
        EXPECT_FALSE(InterLoading::bLoading);
        EXPECT_FALSE(UGUIManager::IsOpened<InterLoading>());
    }
}
