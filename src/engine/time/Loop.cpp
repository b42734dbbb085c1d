/*
 * Drives the program frame by frame, calling the registered systems, components, tasks and delayed
 * calls in one fixed order. Step() runs a single frame, and Run() repeats it until a quit is
 * requested and then shuts down. Other threads reach the loop through the posted queue and the
 * atomic quit state; the rest is plain state without a lock.
 */
#include "engine/time/Loop.h"

#include "engine/base/Log.h"
#include "engine/scene/Reaper.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Stepper.h"
#include "engine/time/DelayedCalls.h"
#include "engine/time/FrameClock.h"
#include "engine/time/RunningTask.h"

#include <array>
#include <atomic>
#include <deque>
#include <mutex>
#include <utility>

namespace Loop {
namespace {

constexpr int kDefaultFrameRate = 60;

struct Queues {
    // A deque, because adding at its end leaves the existing elements in place, even the system
    // that is running just then.
    std::array<std::deque<Callback<>>, ToInt(Phase::Draw) + 1> systems;
    std::mutex postedMutex;
    std::vector<Callback<>> posted;
};

// Never freed: other threads may post until the very end.
Queues& TheQueues() {
    static auto* queues = new Queues;
    return *queues;
}

std::atomic<bool> quitting = false;
std::atomic<int> exitStatus = 0;
int frameRate = kDefaultFrameRate;
bool hasFocus = true;
bool stepping = false;

void RunSystems(Phase phase) {
    const auto& systems = TheQueues().systems[ToInt(phase)];
    // NOLINTNEXTLINE(modernize-loop-convert): a system may add another.
    for (size_t i = 0; i < systems.size(); ++i)
        Guarded(systems[i]);
}

void RunPosted() {
    // The calls are swapped out under the lock but run without it. A call may therefore post
    // another without a deadlock, and that one waits for the next frame.
    std::vector<Callback<>> calls;
    {
        const std::scoped_lock lock(TheQueues().postedMutex);
        calls.swap(TheQueues().posted);
    }
    for (const Callback<>& call : calls)
        Guarded(call);
}

} // namespace

void AddSystem(Phase phase, Callback<> system) {
    TheQueues().systems[ToInt(phase)].push_back(std::move(system));
}

void Step() {
    // Restores the former value however the frame ends, so a Step() inside another does not clear
    // the flag early.
    struct Stepping {
        bool outer = std::exchange(stepping, true);
        Stepping() = default;
        Stepping(const Stepping&) = delete;
        Stepping& operator=(const Stepping&) = delete;
        ~Stepping() { stepping = outer; }
    } const frame;
    FrameClock::BeginFrame(1.0 / frameRate);
    RunSystems(Phase::Input);
    RunPosted();
    while (FrameClock::NextFixedStep())
        Stepper::Run(Stepper::Pass::Fixed);
    Stepper::Run(Stepper::Pass::Update);
    RunningTask::ResumeDue();
    DelayedCalls::RunDue();
    RunSystems(Phase::Animation);
    Stepper::Run(Stepper::Pass::Late);
    RunSystems(Phase::Layout);
    RunSystems(Phase::Draw);
    RunningTask::ResumeAtEndOfFrame();
    Reaper::EndFrame();
}

bool IsStepping() {
    return stepping;
}

int Run() {
    while (!quitting)
        Step();
    Shutdown();
    return exitStatus;
}

void Quit(int exitCode) {
    // A failure is not undone by a later, ordinary request to quit.
    if (exitCode != 0)
        exitStatus = exitCode;
    // Set last, so that the exit status is already stored when Run() sees it. Quit(3) followed by
    // Quit(0) still exits with 3.
    quitting = true;
}

bool IsQuitting() {
    return quitting;
}

void Shutdown() {
    Stepper::NotifyQuit();
    for (const Ref<SceneObject>& root : Scene::AllRoots())
        if (root)
            root->DestroyNow();
    Reaper::EndFrame();
}

void Post(Callback<> call) {
    const std::scoped_lock lock(TheQueues().postedMutex);
    TheQueues().posted.push_back(std::move(call));
}

int TargetFrameRate() {
    return frameRate;
}

void SetTargetFrameRate(int framesPerSecond) {
    frameRate = framesPerSecond > 0 ? framesPerSecond : kDefaultFrameRate;
}

void SetFocused(bool focused) {
    // Repeating the present state gives no notice.
    if (std::exchange(hasFocus, focused) != focused)
        Stepper::NotifyFocus(focused);
}

} // namespace Loop
