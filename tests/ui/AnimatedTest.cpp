/*
 * Steps time over damage numbers, fades, gauges, wheels, timers and movies, and checks them
 * partway and at their end. Callbacks write notes, and TakeNotes returns and empties them, so an
 * expected string proves both the order and the number of calls. Many durations are chosen just
 * before or after a limit, so changing a step can make a check meaningless.
 */
#include "engine/animation/MoviePlayer.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/RawImage.h"
#include "engine/widgets/layout/AspectFitter.h"
#include "flow/state/UserSetting.h"
#include "support/ExpectLog.h"
#include "ui/UIHooks.h"
#include "ui/UITest.h"
#include "ui/animated/DamageText.h"
#include "ui/animated/EventTimer.h"
#include "ui/animated/ImageFade.h"
#include "ui/animated/ImageFillAnimation.h"
#include "ui/animated/ImageVideo.h"
#include "ui/animated/SpinCurve.h"

namespace {

using AnimatedTest = UITest;

TEST_F(AnimatedTest, AReusedNumberLivesItsFullTimeAgain) {
    const Ref<DamageText> number = Instantiate(Resources::Load<DamageText>("kit/DamageText"));
    number->CalcLifeTime();
    ASSERT_FLOAT_EQ(number->lifeTime, 1.8f);
    // Hands out the same object for every hit, as a pool does when it reuses a number.
    UIHooks::takeDamageText.Connect([&](int32_t) { return number; });
    const Ref<SceneObject> actor = SceneObject::Create("actor");
    actor->SetPosition({3, 0, 4});
    const auto hit = [&](int32_t type) { return DamageText::Add(actor, {0, 2, 0}, BigNumber(70), type); };

    // Type 5 shows a miss whatever the amount, while type 0 draws the 70.
    EXPECT_EQ(hit(5)->Object()->Name(), "MISS");
    const int32_t firstOrder = number->GetComponent<Canvas>()->SortingOrder();
    StepSeconds(1.5);
    EXPECT_EQ(hit(0)->GetComponentInChildren<Text>()->GetText(), "70");
    EXPECT_GT(number->GetComponent<Canvas>()->SortingOrder(), firstOrder);
    // Three seconds after the first hit but 1.5 after the second, the number must still show, as
    // its life of 1.8 began again. Another 0.4 makes 1.9 and ends it.
    StepSeconds(1.5);
    // The actor's (3, 0, 4) plus the offset (0, 2, 0).
    EXPECT_EQ(number->Object()->Position(), Vec3(3, 2, 4));
    EXPECT_FALSE(number->isHide);
    StepSeconds(0.4);
    EXPECT_TRUE(number->isHide);

    game->isPowerSaving = true;
    EXPECT_FALSE(hit(0));
    // Switched back first, so that the damage setting alone accounts for the next refusal.
    game->isPowerSaving = false;
    UserSetting::data.damage = 0;
    EXPECT_FALSE(hit(0));
}

TEST_F(AnimatedTest, AFadeIgnoresAnotherButItsCallbackMayStartOne) {
    const auto fade = Show(R"(<Image name="veil" script="ImageFade" active="false"/>)")->GetComponent<ImageFade>();
    // The fade must count as finished before its callback runs; otherwise the inner Fade would be
    // ignored like the one below, and "revealed" would never be noted.
    fade->Fade(ImageFade::FADE::OUT, 1, [&] { fade->Fade(ImageFade::FADE::IN, 0, [] { Note("revealed"); }); });
    fade->Fade(ImageFade::FADE::IN, 1, [] { Note("ignored"); });
    StepSeconds(0.74);
    // OUT raises alpha from 0 to 1 over its second, so 0.74 seconds give about 0.74. The tolerance
    // allows for whole frames.
    EXPECT_NEAR(Get<Image>("veil")->GetColor().a, 0.74, 0.03);
    StepSeconds(0.5);
    EXPECT_EQ(TakeNotes(), "revealed");
    EXPECT_FALSE(IsShown("veil"));
}

TEST_F(AnimatedTest, AGaugeReportsEachWholeStepOnItsWay) {
    const auto gauge = Show(R"(<Image name="gauge" script="ImageFillAnimation"/>)")->GetComponent<ImageFillAnimation>();
    gauge->SetValue(2.7f, false);
    // Goes from 2.7 to 4.2. The whole steps reported are 2, where it starts, then 3 and 4; the
    // image is left showing the fraction, 0.2.
    gauge->SetValue(4, 0.2f, true, [](int32_t step) { Note(FormatValue(step)); }, [] { Note("done"); });
    StepSeconds(0.9);
    EXPECT_EQ(TakeNotes(), "2 3 4");
    StepSeconds(1);
    EXPECT_EQ(TakeNotes(), "done");
    EXPECT_NEAR(Get<Image>("gauge")->FillAmount(), 0.2, 1e-4);

    gauge->baseOne = true;
    // The fraction of 1 is 0, which would look empty. With baseOne a whole value shows as a full
    // gauge.
    gauge->SetValue(1, false);
    EXPECT_EQ(Get<Image>("gauge")->FillAmount(), 1);
}

TEST_F(AnimatedTest, AWheelStopsWithinItsSlot) {
    const auto spin = Show(R"(<Stack script="SpinCurve"><Stack bind="wheel"/></Stack>)")->GetComponent<SpinCurve>();
    spin->onDone = [] { Note("done"); };
    spin->Play(3, 2);
    StepSeconds(9);
    EXPECT_EQ(TakeNotes(), "done");
    // Two full turns bring -594 to 126, within the single turn the angle is compared in. The wheel
    // may stop up to 14.5 degrees to either side.
    EXPECT_NEAR(Find("wheel")->LocalEulerAngles().z, -594 + 720, 14.5);
}

TEST_F(AnimatedTest, ATimerReportsOnceEvenWhenAFrameSkipsItsLastSecond) {
    const auto timer = Show(R"(<Stack script="EventTimer"/>)")->GetComponent<EventTimer>();
    timer->onDone = [](Ref<EventTimer>) { Note("done"); };
    timer->Set62();
    StepSeconds(60.9);
    EXPECT_EQ(TakeNotes(), "");
    StepSeconds(3);
    EXPECT_EQ(TakeNotes(), "done");

    timer->Set10();
    StepFrames();
    // Lets the whole countdown pass between two frames, so no frame sees its last second. The
    // report must still come, and just once.
    Time::Sleep(20);
    StepSeconds(30);
    EXPECT_EQ(TakeNotes(), "done");
}

TEST_F(AnimatedTest, ACountdownOfASecondOrLessReportsOnItsFirstFrame) {
    const auto timer = Show(R"(<Stack script="EventTimer"/>)")->GetComponent<EventTimer>();
    timer->onDone = [](Ref<EventTimer>) { Note("done"); };
    for (const float seconds : {1.0f, 0.5f, 0.01f, 1.5f}) {
        // Setting remainTime is enough to start another countdown after one has reported.
        timer->remainTime = seconds;
        // The report comes once a second or less remains: 1.5 needs a step of 1, which leaves 0.5,
        // while the shorter ones report almost at once.
        StepSeconds(seconds > 1 ? 1 : 0.02);
        EXPECT_EQ(TakeNotes(), "done") << seconds;
        StepSeconds(1);
        EXPECT_EQ(TakeNotes(), "") << seconds;
    }
}

TEST_F(AnimatedTest, AMovieShowsOncePreparedAndAMissingOneLeavesTheImageClear) {
    // The size of 64 by 32 is what gives the fitter its ratio of 2 below.
    folder.Write("movies/test.xml",
                 R"(<Movies><Movie name="Short" width="64" height="32" rate="4" frames="disc chip"/></Movies>)");
    const auto video = Show(R"(<RawImage name="screen" script="ImageVideo MoviePlayer AspectFitter"
        bind="rawImage videoPlayer aspectRatioFitter"/>)")
                           ->GetComponent<ImageVideo>();
    video->LoadAsync("Shorts/Short");
    StepFrames(5);
    EXPECT_TRUE(Get<MoviePlayer>("screen")->IsPlaying());
    EXPECT_EQ(Get<RawImage>("screen")->GetColor().a, 1);
    EXPECT_EQ(Get<AspectFitter>("screen")->Ratio(), 2);

    const ExpectLog expected("VideoClip not found at Resources/Shorts/None");
    video->LoadAsync("Shorts/Short");
    // The later request wins: the first movie must not appear when its own loading ends, and the
    // missing one leaves alpha at 0.
    video->LoadAsync("Shorts/None");
    StepFrames(5);
    EXPECT_EQ(Get<RawImage>("screen")->GetColor().a, 0);

    // A still asked for later wins over a movie that is still loading.
    video->LoadAsync("Shorts/Short");
    video->LoadThumbnail("Shorts/Short");
    StepFrames(5);
    EXPECT_FALSE(Get<MoviePlayer>("screen")->IsPlaying());
    EXPECT_EQ(Get<RawImage>("screen")->GetColor().a, 0);

    video->LoadAsync("Shorts/Short");
    // Destroyed while the movie is loading; the frames that follow must get by without the object.
    video->Object()->DestroyNow();
    StepFrames(5);
}

} // namespace
