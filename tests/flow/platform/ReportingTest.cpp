#include "app/desktop/StandIn.h"
#include "engine/os/files/Files.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/graphics/Text.h"
#include "flow/platform/NativeManager.h"
#include "flow/platform/Notification.h"
#include "flow/platform/partners/AdjustMng.h"
#include "flow/platform/partners/AirbridgeManager.h"
#include "flow/platform/partners/Analytics.h"
#include "flow/state/GameData.h"
#include "support/Frames.h"
#include "support/ReplaceJavaClass.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

namespace {

class ReportingTest : public testing::Test {
protected:
    ReportingTest() { UseVirtualTime(); }

    /// What the desktop's services have recorded since the last call, without the dates.
    static std::vector<std::string> TakeReports() {
        // A missing file reads as no reports, which is what a test sees when nothing was recorded.
        const std::string file = Files::Read(ReportsPath()).value_or("");
        std::filesystem::remove(ReportsPath());
        std::vector<std::string> reports;
        // The formatted date has a fixed width, so its length plus one separator is cut from the
        // front. A line shorter than that would make substr throw.
        for (const std::string_view line : Strings::Split(file, '\n'))
            if (!line.empty())
                reports.emplace_back(line.substr(DateTime().ToString().size() + 1));
        return reports;
    }
};

TEST_F(ReportingTest, AnalyticsKeepsTheOrderAndTypesOfParameters) {
    using namespace Analytics::Event;
    using namespace Analytics::Param;
    const auto analytics = Analytics::Analytics::instance();
    analytics->Setup();
    // The zone does not fit in 32 bits and must come out unshortened; the parameters must appear
    // in the order given, not sorted by name.
    analytics->LogEvent(SWEEP_DUNGEON, {{DUNGEON_TYPE, "GOLD"}, {ZONE_ID, 5'000'000'000}, {SWEEP_COUNT, 3}});
    analytics->LogEvent(LEVELUP, LEVEL2, 1.5);
    analytics->LogEvent(LOGIN_GAME);
    // The purchase logged after this switch must leave no line, so three events are expected from
    // four calls.
    analytics->SetAnalyticsCollectionEnabled(false);
    analytics->LogEvent(BUY_ITEM, SHOP_ID, 7);

    EXPECT_THAT(TakeReports(),
                ElementsAre("analytics eh_sweep_dungeon dungeon_type=GOLD zone_id=5000000000 sweep_count=3",
                            "analytics eh_levelup level2=1.5", "analytics eh_login_gs"));
}

TEST_F(ReportingTest, TheFirstStartIsReportedOnceAndASecondLate) {
    AdjustMng::instance()->AdjustStart();
    // The session is reported at once and the event about a second later: absent at 0.9 seconds,
    // present at 1.1. Starting again gives another session, but no event even after two seconds.
    StepSeconds(0.9);
    EXPECT_THAT(TakeReports(), ElementsAre("installs session"));
    StepSeconds(0.2);
    EXPECT_THAT(TakeReports(), ElementsAre("installs event h4vbq7"));

    AdjustMng::instance()->InitAdjust();
    StepSeconds(2);
    EXPECT_THAT(TakeReports(), ElementsAre("installs session"));
}

TEST_F(ReportingTest, TheUserIsReportedWithoutTheSignInIdReachingTheLog) {
    std::string log;
    // Held in a variable because the same listener is needed again to remove it. It gathers the
    // whole log, so the id is searched for in everything logged between the two calls.
    const Log::Listener listener = [&](LogLevel, std::string_view line) { log += line; };
    Log::AddListener(listener);
    GameData::Inst()->mainAccount = 0;
    const auto attribution = AirbridgeManager::instance();
    attribution->SetUserId("secret-id");
    attribution->SetSocialType(Society::AuthType::Google);
    attribution->RemoveDeviceAlias();
    attribution->AirbridgeSet();
    attribution->DailyRewardEvent();
    Log::RemoveListener(listener);

    // The first line is matched by its beginning because the version that follows changes from
    // build to build.
    EXPECT_THAT(TakeReports(), ElementsAre(StartsWith("users user MarketType=PLAYSTORE SocialType=Google AppVersion="),
                                           "users set-alias 0",
                                           R"(users event {"category":"receive_reward","action":"","label":""})"));
    EXPECT_THAT(log, testing::AllOf(HasSubstr("Apply User"), Not(HasSubstr("secret-id"))));
}

TEST_F(ReportingTest, AnAttributionResultReplacesTheToastForThreeSeconds) {
    AirbridgeManager::instance()->Init();
    Java::SendMessage("AirbridgeManager", "OnTrackingLinkResponse", "zelqor://link");
    Java::SendMessage("AirbridgeManager", "OnAttributionResultReceived", "{}");
    StepSeconds(2.9);
    // The second message must take the place of the first, so one text is left, not two. The
    // reference turns false once the text is destroyed, between 2.9 and 3.1 seconds.
    const auto texts = Scene::FindComponents<Text>();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0]->GetText(), "{}");
    StepSeconds(0.2);
    EXPECT_FALSE(texts[0]);
}

TEST_F(ReportingTest, PushNeedsSetupForAllButThePermission) {
    const auto push = Notification::instance();
    // Before Setup these calls are dropped, not saved up: the same calls made afterwards give one
    // line apiece.
    push->SubscribeToTopic("News");
    push->CreateChannel("News", "News", "New News Service");
    EXPECT_THAT(TakeReports(), IsEmpty());
    EXPECT_EQ(NativeManager::instance()->CheckNotificationPermission(Permission::POST_NOTIFICATIONS),
              Permission::PERMISSION_GRANTED);

    push->Setup();
    push->SubscribeToTopic("News");
    push->CreateChannel("News", "News", "New News Service");
    StepFrames();
    EXPECT_THAT(TakeReports(), ElementsAre("push subscribe News", "push create-channel News (News: New News Service)"));
    EXPECT_NE(push->GetDeviceToken(), "");
}

TEST_F(ReportingTest, PushTokensApplyInTheNextFrameInOrderOfArrival) {
    JavaObject listener;
    ReplaceJavaClass("com.zelqor.message.MessageService",
                     [&](JavaPeer& type) { type.Define("getToken", [&](JavaObject given) { listener = given; }); });
    const auto push = Notification::instance();
    push->Setup();

    AnswerFromJavaThread(listener, "OnSuccess", "old");
    AnswerFromJavaThread(listener, "OnSuccess", "new");
    // Both tokens have been sent, but neither is applied until a frame is stepped. They are then
    // taken in order, so the later one remains.
    EXPECT_EQ(push->GetDeviceToken(), "");
    StepFrames();
    EXPECT_EQ(push->GetDeviceToken(), "new");

    AnswerFromJavaThread(listener, "OnFailure", 3, "unreachable");
    StepFrames();
    // A failure clears the token held so far, so an outdated one is not handed out.
    EXPECT_EQ(push->GetDeviceToken(), "");
}

} // namespace
