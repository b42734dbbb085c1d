/*
 * Tries the core building blocks on small probe types: singletons across a restart, a reflected
 * state machine, coroutine chains, the wrapping timer and arrays that several holders share.
 * Walker's and Runner's operations add a word to trace, and Step runs one Proc and hands back what
 * has gathered, so an expected string gives the exact order of the hooks. The coroutine tests
 * switch to virtual time first, so their timing depends on the frames stepped and not on the
 * machine.
 */
#include "core/ArrayHelper.h"
#include "core/CoroutineAgent.h"
#include "core/Mode.h"
#include "core/Timer.h"
#include "core/singletons/MonoSingleton.h"
#include "core/singletons/SingletonBase.h"
#include "support/ExpectLog.h"
#include "support/Frames.h"

#include <gmock/gmock.h>

namespace Sample {

// Goes up in Initializations and down in Destroy: 1 while a Solo is set up, 0 again once the roots
// are destroyed.
int setUps = 0;

class Solo : public MonoSingleton<Solo> {
    void Initializations() override { ++setUps; }
    void Destroy() override { --setUps; }
};
class First : public SingletonBase<First> {};
class Second : public SingletonBase<Second> {};

ENUM(Gait, Ready, Move, Leap, Land);

class Walker : public Component {
public:
    std::string Step() {
        mode->Proc();
        return std::exchange(trace, {});
    }

    std::optional<Mode<Walker, Gait>> mode;
    std::string trace;

private:
    // The optional is empty until the component is created, so mode may only be dereferenced after
    // AddComponent.
    void OnCreate() override { mode.emplace(this); }
    void Ready_Proc() { trace += "ready "; }
    void Ready_Term() { trace += "/ready "; }
    void Move_Proc() { trace += "walk "; }
    // Changes the mode from inside an Init: entering Leap leads on to Land within the same Step,
    // and Leap_Term still runs on the way.
    void Leap_Init() { mode->Set(Gait::Land); }
    void Leap_Term() { trace += "/leap "; }
    void Land_Init() { trace += "land "; }

    REFLECT(Walker, Component, OPERATIONS(Ready_Proc, Ready_Term, Move_Proc, Leap_Init, Leap_Term, Land_Init));
};
DEFINE_TYPE(Walker);

class Runner : public Walker {
    // Not virtual. The operation is bound by its reflected name, and the most derived type that
    // lists it wins, so a Runner writes "run " and never "walk ".
    void Move_Proc() { trace += "run "; }

    REFLECT(Runner, Walker, OPERATIONS(Move_Proc));
};
DEFINE_TYPE(Runner);

} // namespace Sample

using namespace Sample;

TEST(Singletons, AreWithheldDuringARestartAndMadeAnewAfterIt) {
    EXPECT_FALSE(First::Get());
    EXPECT_EQ(First::Inst()->Object(), Second::Inst()->Object());
    const Ref<Solo> solo = Solo::instance();
    EXPECT_EQ(solo->Object()->Name(), "Sample.Solo");
    EXPECT_EQ(solo->Object()->GetScene(), &Scene::Persistent());
    EXPECT_EQ(setUps, 1);

    Singletons::rebooting = true;
    for (const auto& root : Scene::AllRoots())
        root->DestroyNow();
    const ExpectLog expected("Singleton 'Sample.Solo' was asked for after quit or during a restart");
    // The second operand is only asked because the first is false, so a pass means that both were
    // withheld.
    EXPECT_FALSE(Solo::instance() || First::Inst());
    EXPECT_EQ(setUps, 0);

    Singletons::rebooting = false;
    EXPECT_TRUE(Solo::instance() && First::Inst());
    Loop::Shutdown();
    EXPECT_FALSE(Solo::instance() || First::Inst());
}

TEST(Mode, FollowsChainsOfChangesAndBindsTheMostDerivedOperation) {
    const Ref<Runner> runner = SceneObject::Create("runner")->AddComponent<Runner>();
    auto& mode = *runner->mode;
    EXPECT_EQ(runner->Step(), "ready ");
    // Move is replaced before a Step sees it and Ready was current already, so neither Move_Proc
    // nor Ready_Term leaves a word.
    mode.Set(Gait::Move).Set(Gait::Ready);
    EXPECT_EQ(runner->Step(), "ready ");
    mode.Set(Gait::Leap);
    EXPECT_EQ(runner->Step(), "/ready /leap land ");
    // Land is the current mode here. After Reset, setting it again runs Land_Init once more.
    mode.Reset();
    mode.Set(Gait::Land);
    EXPECT_EQ(runner->Step(), "land ");
    mode.Init(Gait::Ready);
    mode.Init(Gait::Move);
    EXPECT_EQ(runner->Step(), "run ");
}

TEST(CoroutineAgent, ChainsStepsWithTheirOwnTiming) {
    UseVirtualTime();
    std::vector<int64_t> frames;
    const Callback<> note = [&] { frames.push_back(Time::FrameCount()); };
    // The null in the list still takes up a frame: the notes around it fall on frames 8 and 10,
    // and 9 stays empty.
    const TaskHandle chain = CoroutineAgent::ChainRoutine(
        CoroutineAgent::Do(note), CoroutineAgent::WaitForCondition([] { return true; }),
        CoroutineAgent::WaitForSeconds(0.1f), CoroutineAgent::OnNextFrame({note, nullptr, note}));
    StepFrames(10);
    EXPECT_THAT(frames, testing::ElementsAre(0, 8, 10));
    EXPECT_FALSE(chain.IsRunning());
}

TEST(CoroutineAgent, StoppingAChainLeavesItsCurrentStepRunning) {
    UseVirtualTime();
    int calls = 0;
    const Callback<> count = [&] { ++calls; };
    // The step already started still counts once; the Do after it is never reached.
    CoroutineAgent::StopCoroutine(
        CoroutineAgent::ChainRoutine(CoroutineAgent::OnNextFrame(count), CoroutineAgent::Do(count)));
    StepFrames(3);
    EXPECT_EQ(calls, 1);
}

TEST(Timer, MeasuresAcrossTheWrap) {
    // 4 ticks up to the mask, 1 to wrap to 0 and 5 more make 10.
    EXPECT_EQ(Timer::Elapsed(Timer::kTickMask - 4, 5), 10);
}

TEST(ArrayHelper, LeavesTheOldArrayToItsOtherHolders) {
    SharedList<Shared<int>> array;
    EXPECT_TRUE(ArrayHelper::AddArrayElement(array));
    const auto old = array;
    ArrayHelper::DeleteArrayElement(array, 0);
    EXPECT_TRUE(array && array.empty() && old.size() == 1);

    const ExpectLog expected("array index out of range: 0");
    ArrayHelper::DeleteArrayElement(array, 0);
    ListExtra::Resize(array, 2);
    EXPECT_TRUE(array[0] && array[0] == array[1]);
}
