/*
 * Runs coroutines in slices, each bound to a host component. Start() runs a task up to its first
 * wait; after that, the two passes of a frame resume it when its wait is over. Each
 * `await_transform` records on the RunningTask what is awaited, and IsDue() reads it back. Tasks
 * awaited in line share one RunningTask, whose `current` moves inward when one begins and outward
 * when it finishes. A null `host` marks a task as over, and its entry is erased later.
 */
#include "engine/time/Task.h"

#include "engine/base/Log.h"
#include "engine/scene/Component.h"
#include "engine/time/FrameClock.h"
#include "engine/time/RunningTask.h"
#include "engine/time/Time.h"

namespace {

using Wait = RunningTask::Wait;
using Pause = Task::promise_type::Pause;

// Never freed: a suspended task must not be unwound after the statics that its locals use.
std::vector<std::shared_ptr<RunningTask>>& Tasks() {
    static auto* tasks = new std::vector<std::shared_ptr<RunningTask>>;
    return *tasks;
}

/// Tasks started meanwhile are left for the next pass. Gives whether any was resumed.
bool ResumeEach(auto isDue) {
    bool any = false;
    for (size_t i = 0, count = Tasks().size(); i < count; ++i) {
        // The reference outlasts growth of the list, which moves the shared pointers but not the
        // tasks they own.
        RunningTask& task = *Tasks()[i];
        bool due = false;
        if (task.host && !Guarded([&] { due = isDue(task); }))
            task.Stop();
        // The host is checked again, as evaluating a condition may itself have stopped the task.
        if (due && task.host) {
            task.Resume();
            any = true;
        }
    }
    return any;
}

void ResumeThoseWhoseTaskEnded() {
    // Repeats until a pass resumes none, so a chain unwinds within one frame whatever its order in
    // the list. If A waits for B and B for C, which has ended, one pass resumes B; once B has
    // ended, A follows.
    while (ResumeEach([](const RunningTask& task) { return task.wait == Wait::OtherTask && task.IsDue(); })) {
    }
}

} // namespace

bool TaskHandle::IsRunning() const {
    return task && task->host;
}

void TaskHandle::Stop() const {
    if (task)
        task->Stop();
}

TaskHandle RunningTask::Start(Component& host, Task task) {
    if (!task)
        return {};
    const auto running = std::make_shared<RunningTask>();
    running->host = &host;
    running->current = task.coroutine;
    // Must be set before the first Resume(), because every wait in the coroutine goes through this
    // pointer.
    running->current.promise().running = running.get();
    running->root = std::move(task);
    ++host.lifeState.taskCount;
    Tasks().push_back(running);
    running->Resume();
    return TaskHandle(running);
}

void RunningTask::StopAllOf(Component& host) {
    for (size_t i = 0; host.lifeState.taskCount > 0 && i < Tasks().size(); ++i)
        if (Tasks()[i]->host == &host)
            Tasks()[i]->Stop();
}

void RunningTask::ResumeDue() {
    ResumeEach([](const RunningTask& task) { return task.IsDue(); });
    ResumeThoseWhoseTaskEnded();
    // Entries are erased only after the passes, since ResumeEach() relies on steady indexes.
    std::erase_if(Tasks(), [](const auto& task) { return !task->host; });
}

void RunningTask::ResumeAtEndOfFrame() {
    if (ResumeEach([](const RunningTask& task) { return task.wait == Wait::EndOfFrame; }))
        ResumeThoseWhoseTaskEnded();
}

void RunningTask::WaitFor(Wait what) {
    wait = what;
    waitingSinceFrame = Time::FrameCount();
}

bool RunningTask::IsDue() const {
    if (wait == Wait::OtherTask)
        return other.IsDone();
    // A timed wait of zero begun in frame 10 is thus due in frame 11. Waiting for another task is
    // exempt above and can end in the same frame.
    if (waitingSinceFrame == Time::FrameCount())
        return false;
    switch (wait) {
    case Wait::Frame: return true;
    case Wait::Scaled: return FrameClock::Reached(Time::Scaled(), due);
    case Wait::Real: return FrameClock::Reached(Time::Real(), due);
    case Wait::Condition: return condition();
    default: return false;
    }
}

void RunningTask::Resume() {
    // Cleared before resuming: the coroutine may set its next wait while it runs, and clearing
    // afterwards would wipe that out.
    condition.Clear();
    other = {};
    executing = true;
    current.resume();
    executing = false;
    // A nested failure gets here only if no outer task caught it on the way, as each await
    // rethrows it.
    if (const std::exception_ptr failure = root.coroutine.promise().failure)
        Guarded([&] { std::rethrow_exception(failure); });
    if (root.coroutine.done() || !host)
        Stop();
}

void RunningTask::Stop() {
    if (host)
        --std::exchange(host, nullptr)->lifeState.taskCount;
    // A running coroutine must not be destroyed. Resume() sees the null host and calls Stop()
    // again once the coroutine has suspended.
    if (executing)
        return;
    condition.Clear();
    other = {};
    // Unwinding the frames may drop the last handle to this task, so nothing may follow it.
    const Task frames = std::move(root);
}

std::coroutine_handle<> Task::Nested::await_suspend(Coroutine outer) const {
    promise_type& promise = inner.coroutine.promise();
    promise.outer = outer;
    promise.running = outer.promise().running;
    // Returning the handle enters the inner task at once, and later resumes go straight to it.
    return promise.running->current = inner.coroutine;
}

void Task::Nested::await_resume() const {
    if (inner && inner.coroutine.promise().failure)
        std::rethrow_exception(inner.coroutine.promise().failure);
}

std::coroutine_handle<> Task::promise_type::Finish::await_suspend(Coroutine finished) const noexcept {
    const promise_type& promise = finished.promise();
    // The outermost task has nothing to go back to, so control returns to Resume(), which finds
    // the coroutine done.
    if (!promise.outer)
        return std::noop_coroutine();
    return promise.running->current = promise.outer;
}

Pause Task::promise_type::await_transform(NextFrame) const {
    running->WaitFor(Wait::Frame);
    return {};
}

Pause Task::promise_type::await_transform(EndOfFrame) const {
    running->WaitFor(Wait::EndOfFrame);
    return {};
}

Pause Task::promise_type::await_transform(Seconds wait) const {
    running->WaitFor(Wait::Scaled);
    running->due = Time::Scaled() + wait.length;
    return {};
}

Pause Task::promise_type::await_transform(RealSeconds wait) const {
    running->WaitFor(Wait::Real);
    running->due = Time::Real() + wait.length;
    return {};
}

Pause Task::promise_type::await_transform(Until wait) const {
    if (wait.condition())
        return {.ready = true};
    running->WaitFor(Wait::Condition);
    running->condition = std::move(wait.condition);
    return {};
}

Pause Task::promise_type::await_transform(TaskHandle other) const {
    running->WaitFor(Wait::OtherTask);
    running->other = std::move(other);
    // A task that has already ended causes no pause, and neither does an empty handle.
    return {.ready = running->other.IsDone()};
}
