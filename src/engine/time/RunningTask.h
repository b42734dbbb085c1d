#pragma once

#include "engine/time/Task.h"

#include <cstdint>

/// A started task with what it waits for, and the list of all of them.
struct RunningTask {
    enum class Wait : uint8_t { Frame, EndOfFrame, Scaled, Real, Condition, OtherTask };

    static TaskHandle Start(Component& host, Task task);
    static void StopAllOf(Component& host);
    /// The two passes of a frame.
    static void ResumeDue();
    static void ResumeAtEndOfFrame();

    void WaitFor(Wait what);
    bool IsDue() const;
    void Resume();
    void Stop();

    /// Null once the task is over.
    Component* host = nullptr;
    Task root;
    /// The innermost of the tasks that await each other in line.
    Task::Coroutine current;
    bool executing = false;

    Wait wait = Wait::Frame;
    int64_t waitingSinceFrame = 0;
    double due = 0;
    Delegate<bool()> condition;
    TaskHandle other;
};
