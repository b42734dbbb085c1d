#pragma once

#include "engine/scene/Component.h"

#include <vector>

/// Runs the tasks of code that has no component of its own, and offers ready-made steps to chain. The tasks outlive
/// every window, so their callbacks capture Refs; only a restart stops them.
class CoroutineAgent {
public:
    class CoroutineHost : public Component {};

    static TaskHandle StartCoroutine(Task routine);
    static void StopCoroutine(const TaskHandle& handle) { handle.Stop(); }
    static void StopAllCoroutines();

    // These start the step of the like name.
    static TaskHandle ChainRoutine(auto... actions) { return StartCoroutine(Chain(std::move(actions)...)); }
    static TaskHandle DelaySecondsRoutine(Callback<> action, float delay);
    static TaskHandle OnNextFrameRoutine(Callback<> action);
    static TaskHandle OnDoEndOfFrameRoutine(Callback<> action);

    /// Runs each as a task of its own, one after the other. Stopping the chain does not stop the step under way.
    static Task Chain(std::vector<Task> actions);
    static Task Chain(std::same_as<Task> auto... actions) {
        std::vector<Task> list;
        (list.push_back(std::move(actions)), ...);
        return Chain(std::move(list));
    }

    static Task DelaySeconds(Callback<> action, float delay);
    static Task OnNextFrame(Callback<> action);
    /// One a frame, beginning with the next.
    static Task OnNextFrame(std::vector<Callback<>> actions);
    static Task OnNextFrame(int32_t count, Callback<int32_t> action);
    static Task WaitForSeconds(float time);
    /// Calls at once, and ends a frame later.
    static Task Do(Callback<> action);
    /// These two end one frame after the check that succeeded.
    static Task WaitForDiconnect();
    static Task WaitForCondition(Delegate<bool()> condition);
    static Task OnDoEndOfFrame(Callback<> action);

private:
    static CoroutineHost& Host();

    static inline Ref<CoroutineHost> _coroutineHolder;
};
