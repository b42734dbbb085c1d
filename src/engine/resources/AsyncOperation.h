#pragma once

#include "engine/base/events/Callback.h"
#include "engine/base/handles/Shared.h"

/// Work that finishes in a later frame. Poll it, await it in a task, or listen to it.
class AsyncOperation {
public:
    /// Runs `work` early in the next frame and then completes `operation`, even if the work throws.
    static void Schedule(Shared<AsyncOperation> operation, Callback<> work);

    bool IsDone() const { return done; }
    float Progress() const { return done ? 1.0f : 0.0f; }
    /// Called at once when the work is already done.
    void OnCompleted(const Callback<>& listener);

private:
    bool done = false;
    Callback<> listeners;
};

template <class T>
struct AsyncResult : AsyncOperation {
    /// Empty until done, and when the thing is missing.
    T result{};
};
