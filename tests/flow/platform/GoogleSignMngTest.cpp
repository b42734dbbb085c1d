/*
 * Checks the answers of Google sign-in, with the desktop's services or with Java classes replaced
 * to cancel or fail, and the relaunch that follows signing out. A shared helper starts a sign-in
 * and steps frames until its result is in, so a Java class has to be replaced before the helper is
 * called.
 */
#include "flow/platform/GoogleSignMng.h"

#include "app/desktop/StandIn.h"
#include "engine/os/Application.h"
#include "engine/scene/Scene.h"
#include "support/ExpectLog.h"
#include "support/Frames.h"
#include "support/ReplaceJavaClass.h"

#include <gmock/gmock.h>

namespace {

using Answer = std::pair<int32_t, std::string>;

// Also checks the delivery: the answer must not come during the call itself, but within three
// frames and on the calling thread. If none came, value() throws and the test fails.
Answer SignIn() {
    std::optional<Answer> answer;
    GoogleSignMng::instance()->SignIn(
        [&, mainThread = std::this_thread::get_id()](int32_t result, std::string userId) {
            EXPECT_EQ(std::this_thread::get_id(), mainThread);
            answer = {result, userId};
        },
        false);
    EXPECT_FALSE(answer);
    StepFrames(3);
    return answer.value();
}

TEST(GoogleSignMngTest, GivesTheSameIdEachTimeAndOnlyToTheLatestCaller) {
    UseVirtualTime();
    // This request is still waiting when the helper makes the next one, which must replace it, so
    // its callback fails the test if it runs.
    GoogleSignMng::instance()->SignIn([](int32_t, std::string) { ADD_FAILURE(); }, true);
    const Answer first = SignIn();
    EXPECT_EQ(first.first, GoogleSignMng::kSignedIn);
    EXPECT_NE(first.second, "");
    EXPECT_EQ(SignIn(), first);
}

TEST(GoogleSignMngTest, TellsACancelledIdentitySignInFromAFailedOne) {
    UseVirtualTime();
    std::string status;
    ReplaceJavaClass("com.zelqor.signin.IdentityService", [&](JavaPeer& type) {
        type.Define("googleCredential", [](std::string, std::string) { return JavaObject(); });
        // Status is captured by reference, so one replacement serves both cases; it is read when
        // the sign-in runs.
        type.Define("signIn", [&](JavaObject, JavaObject to) { AnswerFromJavaThread(to, "onEnd", status, "id"); });
    });
    status = "Cancelled";
    EXPECT_EQ(SignIn(), Answer(GoogleSignMng::kCancelled, ""));
    status = "Failed";
    EXPECT_EQ(SignIn(), Answer(GoogleSignMng::kFailed, ""));
}

TEST(GoogleSignMngTest, ReportsAnErrorFromGoogleAsAFailure) {
    UseVirtualTime();
    const JavaObject picker = MakeJavaObject("picker", [](JavaPeer& peer) {
        peer.Define("signIn", [](JavaObject to) { AnswerFromJavaThread(to, "onSignIn", nullptr, "no network"); });
    });
    ReplaceJavaClass("com.zelqor.signin.AccountPicker", [&](JavaPeer& type) {
        type.Define("<init>", [&](std::string, JavaObject, std::string, std::string) { return picker; });
    });
    const ExpectLog error("Sign-In Error: no network");
    EXPECT_EQ(SignIn(), Answer(GoogleSignMng::kFailed, ""));
}

TEST(GoogleSignMngTest, SigningOutRelaunchesAfterABusyMomentEvenWhilePaused) {
    UseVirtualTime();
    // With the time scale at zero, scaled time stands still, so the delay must count unscaled
    // time. No relaunch is requested after 0.4 seconds, but one is after 0.6.
    Time::SetScale(0);
    GoogleSignMng::instance()->LogOut();
    StepSeconds(0.4);
    EXPECT_TRUE(Scene::FindObject("systemBusy"));
    EXPECT_FALSE(Application::IsRelaunchRequested());
    StepSeconds(0.2);
    EXPECT_TRUE(Application::IsRelaunchRequested());
}

} // namespace
