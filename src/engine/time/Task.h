#pragma once

#include "engine/base/events/Callback.h"

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

class Component;
struct RunningTask;

/// A started task. Awaiting it waits until it has finished or was stopped.
class TaskHandle {
public:
    TaskHandle() = default;
    TaskHandle(std::nullptr_t) {}
    explicit TaskHandle(std::shared_ptr<RunningTask> task) : task(std::move(task)) {}

    /// Whether the handle was given a task, finished or not.
    explicit operator bool() const { return task != nullptr; }
    bool IsRunning() const;
    bool IsDone() const { return !IsRunning(); }
    /// A task that stops itself runs on to its next wait.
    void Stop() const;

private:
    std::shared_ptr<RunningTask> task;
};

// What a task can co_await, besides a Task, a TaskHandle, and anything with IsDone() or a pointer to such a thing.
struct NextFrame {};
/// After this frame was drawn.
struct EndOfFrame {};
/// Scaled time. Takes at least a frame, as does RealSeconds.
struct Seconds {
    double length;
};
struct RealSeconds {
    double length;
};
/// Checked at once, and then once a frame.
struct Until {
    Delegate<bool()> condition;
};

/// A coroutine that runs on the main thread, a slice at a time. It does nothing until it is given to
/// Component::StartTask(), or awaited by another task, inside which it then runs. Take arguments by value, and never
/// make a capturing lambda a coroutine: both would dangle.
class [[nodiscard]] Task {
public:
    struct promise_type;
    using Coroutine = std::coroutine_handle<promise_type>;

    Task() = default;
    Task(Task&& other) noexcept : coroutine(std::exchange(other.coroutine, {})) {}
    Task& operator=(Task other) noexcept {
        std::swap(coroutine, other.coroutine);
        return *this;
    }
    ~Task() {
        if (coroutine)
            coroutine.destroy();
    }

    explicit operator bool() const { return static_cast<bool>(coroutine); }

private:
    friend struct RunningTask;
    struct Nested;

    explicit Task(Coroutine coroutine) : coroutine(coroutine) {}

    Coroutine coroutine;
};

struct Task::Nested {
    bool await_ready() const { return !inner; }
    std::coroutine_handle<> await_suspend(Coroutine outer) const;
    void await_resume() const;

    Task inner;
};

struct Task::promise_type {
    struct Pause {
        bool await_ready() const noexcept { return ready; }
        void await_suspend(Coroutine) const noexcept {}
        void await_resume() const noexcept {}

        bool ready = false;
    };
    struct Finish {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Coroutine finished) const noexcept;
        void await_resume() const noexcept {}
    };

    Task get_return_object() { return Task(Coroutine::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    Finish final_suspend() const noexcept { return {}; }
    void return_void() const {}
    void unhandled_exception() { failure = std::current_exception(); }

    Pause await_transform(NextFrame) const;
    Pause await_transform(EndOfFrame) const;
    Pause await_transform(Seconds wait) const;
    Pause await_transform(RealSeconds wait) const;
    Pause await_transform(Until wait) const;
    Pause await_transform(TaskHandle other) const;
    Nested await_transform(Task inner) const { return {std::move(inner)}; }

    // What is awaited lives in the waiting coroutine's frame until the wait is over.
    template <class T>
        requires requires(T& work) { work.IsDone(); } && (!std::is_same_v<std::remove_cvref_t<T>, TaskHandle>)
    Pause await_transform(T&& work) const {
        return await_transform(Until{[&work] { return work.IsDone(); }});
    }
    template <class T>
        requires requires(T& work) { work->IsDone(); }
    Pause await_transform(T&& work) const {
        return await_transform(Until{[&work] { return !work || work->IsDone(); }});
    }

    RunningTask* running = nullptr;
    /// The task that awaits this one in line.
    Coroutine outer;
    std::exception_ptr failure;
};
