/*
 * Plays rewarded ads in two settings: against the desktop's ad, which the test closes by a click,
 * and against a replaced Java class whose ad is not loaded at any time. In both, results come back
 * while frames are stepped, so virtual time is switched on first.
 */
#include "flow/platform/partners/ADXManager.h"

#include "app/desktop/StandIn.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/EventSystem.h"
#include "support/Frames.h"
#include "support/ReplaceJavaClass.h"
#include "ui/popups/MessageBox.h"

#include <gmock/gmock.h>

namespace {

TEST(ADXManagerTest, RewardsWhenTheDesktopsAdIsClosedAndHasTheNextReady) {
    UseVirtualTime();
    const auto ads = ADXManager::instance();
    ads->Init();
    StepFrames(2);

    int rewards = 0;
    // Init is not repeated, so the second round passes only if another ad became ready after the
    // first was closed.
    for (int round = 0; round < 2; ++round) {
        ads->ShowRewardedAd([&](int32_t result) { rewards += result; });
        // Back must neither close the ad nor earn the reward: the total still equals the round
        // number when closeAd appears.
        Input::InjectKey(Key::Back);
        StepSeconds(1);
        EXPECT_FALSE(Scene::FindObject("closeAd"));
        ASSERT_TRUE(StepUntil([] { return static_cast<bool>(Scene::FindObject("closeAd")); }));
        EXPECT_EQ(rewards, round);
        EventSystem::Click(Scene::FindObject("closeAd"));
        StepFrames();
        EXPECT_EQ(rewards, round + 1);
    }
}

TEST(ADXManagerTest, WithNoAdReadyItSaysSoAndLoadsAgainOnlyAfterAFailure) {
    UseVirtualTime();
    JavaObject listener;
    std::vector<std::string> calls;
    const JavaObject ad = MakeJavaObject("ad", [&](JavaPeer& peer) {
        for (const char* method : {"load", "show", "destroy"})
            peer.Define(method, [&calls, method] { calls.push_back(method); });
        peer.Define("isLoaded", [] { return false; });
    });
    ReplaceJavaClass("com.zelqor.ads.RewardedVideo", [&](JavaPeer& type) {
        type.Define("<init>", [&](std::string, JavaObject given) {
            listener = given;
            return ad;
        });
    });
    const auto messages = MessageBox::Inst();
    // Clearing the list lets the next request be checked for exactly one message of its own.
    const auto askForAd = [&] {
        ADXManager::instance()->ShowRewardedAd([](int32_t) { ADD_FAILURE(); });
        EXPECT_EQ(messages->MessageList().size(), 1u);
        messages->ClearMessageList();
    };

    askForAd();
    askForAd();
    AnswerFromJavaThread(listener, "onFailedToLoad", 3);
    StepFrames();
    askForAd();
    // The two requests before the failure share one load; the failure and the third request add
    // the destroy and the second load.
    EXPECT_THAT(calls, testing::ElementsAre("load", "destroy", "load"));
}

} // namespace
