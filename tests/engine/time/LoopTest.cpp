/*
 * Checks the frame loop: where in a frame tasks resume, how time scale and fixed steps work
 * together, what stops a task, and how long frames take while work is pending. Host supplies the
 * tasks as coroutines and writes their progress, and on request its update calls, to a trace or a
 * counter.
 */
#include "engine/Prelude.h"
#include "engine/base/events/PendingWork.h"
#include "support/ExpectLog.h"
#include "support/Frames.h"

#include <gmock/gmock.h>

#include <chrono>

namespace {

class Host : public Component {
public:
    // Ends without ever suspending, so a caller that awaits it can go on at once.
    Task Mark(std::string text) {
        trace += text;
        co_return;
    }
    Task Waits() {
        co_await Mark("first ");
        co_await NextFrame{};
        trace += "frame ";
        co_await EndOfFrame{};
        trace += "end ";
    }
    // Counts after each wait, so count is the number of intervals that have fully passed.
    Task Count(double interval) {
        for (;; ++count)
            co_await Seconds{interval};
    }
    Task After(TaskHandle other) {
        co_await other;
        trace += "after ";
    }
    Task Fail() {
        co_await NextFrame{};
        throw std::runtime_error("inner failure");
    }
    Task AwaitFailure() {
        co_await Fail();
        trace += "unreachable ";
    }
    // Hiding the object does not cut the running code short: the task goes on to its next wait and
    // is never resumed from there.
    Task HideSelf() {
        Object()->SetActive(false);
        trace += "hidden ";
        co_await NextFrame{};
        trace += "unreachable ";
    }

    std::string trace;
    bool tracesSteps = false;
    int count = 0;
    int fixedSteps = 0;

private:
    void OnFixedUpdate() override {
        ++fixedSteps;
        // Inside a fixed update, even the unscaled delta is the fixed step and not the frame's
        // length.
        EXPECT_EQ(Time::UnscaledDelta(), Time::kFixedStep);
    }
    void OnUpdate() override { trace += tracesSteps ? "update " : ""; }
    void OnLateUpdate() override { trace += tracesSteps ? "late " : ""; }
};

class LoopTest : public testing::Test {
protected:
    LoopTest() { UseVirtualTime(); }

    Ref<Host> host = SceneObject::Create("host")->AddComponent<Host>();
};

} // namespace

TEST_F(LoopTest, RunsTasksAtTheirPlacesInTheFrame) {
    host->tracesSteps = true;
    Loop::AddSystem(Loop::Phase::Draw, [host = host] { host->trace += "draw "; });
    // The inner task starts first and runs to its first wait at once, hence "first " before any
    // update. NextFrame resumes between update and late update, EndOfFrame after drawing, and the
    // waiting task in that same frame.
    host->StartTask(host->After(host->StartTask(host->Waits())));
    StepFrames();
    EXPECT_EQ(host->trace, "first update frame late draw end after ");
}

TEST_F(LoopTest, ScalesTimeAndCapsTheCatchUp) {
    Loop::SetTargetFrameRate(30);
    Time::SetScale(2);
    host->StartTask(host->Count(1));
    // Three seconds at scale 2 are six of game time: six counts, and 300 fixed steps of 0.02.
    StepSeconds(3);
    EXPECT_EQ(host->count, 6);
    EXPECT_EQ(host->fixedSteps, 300);

    Time::SetScale(1);
    // A frame of 60 seconds would need 3000 fixed steps. It runs 16 and drops the rest, while the
    // unscaled delta still tells the full length.
    Time::Sleep(60);
    StepFrames();
    EXPECT_EQ(host->fixedSteps, 316);
    EXPECT_FLOAT_EQ(Time::UnscaledDelta(), 60);
}

TEST_F(LoopTest, StopsTasksWithTheObjectButNotWithTheComponent) {
    const TaskHandle counting = host->StartTask(host->Count(0));
    // Disabling the component leaves its task running: an interval of 0 counts once a frame.
    host->SetEnabled(false);
    StepFrames(3);
    EXPECT_EQ(host->count, 3);

    host->StartTask(host->HideSelf());
    // Showing the object again does not bring back the tasks that hiding it stopped.
    host->Object()->SetActive(true);
    StepFrames(3);
    EXPECT_FALSE(counting.IsRunning());
    EXPECT_EQ(host->count, 3);
    EXPECT_EQ(host->trace, "hidden ");
}

TEST_F(LoopTest, EndsOnlyTheTaskThatFailed) {
    // The exception passes from Fail into AwaitFailure and ends both, but the task that merely
    // waits for their end carries on.
    host->StartTask(host->After(host->StartTask(host->AwaitFailure())));
    const ExpectLog expected("inner failure");
    StepFrames(2);
    EXPECT_EQ(host->trace, "after ");
}

TEST_F(LoopTest, VirtualTimeDoesNotOutrunPendingWork) {
    // While this object lives, virtual frames take real time: six of them at least 100
    // milliseconds.
    const PendingWork request;
    const auto start = std::chrono::steady_clock::now();
    StepFrames(6);
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(100));
}
