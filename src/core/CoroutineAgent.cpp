/*
 * Lends a scene object to code that has none, so that its tasks have something to run on. Every
 * start goes through Host(), which keeps one shared holder and replaces it once it is gone or
 * inactive. The functions ending in Routine wrap a step and start it there, while the others give
 * back the step for a caller to await, chain or start.
 */
#include "core/CoroutineAgent.h"

#include "core/CoreHooks.h"
#include "engine/scene/Scene.h"

CoroutineAgent::CoroutineHost& CoroutineAgent::Host() {
    // A host that is being destroyed is already inactive, and could start nothing.
    if (!_coroutineHolder || !_coroutineHolder->Object()->ActiveInHierarchy())
        _coroutineHolder = Scene::FindComponent<CoroutineHost>();
    // The search may have found nothing, or a host that is itself inactive, so the test is
    // repeated before a new one is made.
    if (!_coroutineHolder || !_coroutineHolder->Object()->ActiveInHierarchy()) {
        _coroutineHolder = SceneObject::Create("Singletons of Coroutine")->AddComponent<CoroutineHost>();
        _coroutineHolder->Object()->MakePersistent();
    }
    return *_coroutineHolder;
}

TaskHandle CoroutineAgent::StartCoroutine(Task routine) {
    return Host().StartTask(std::move(routine));
}

// Without a usable host this first makes one, which then has nothing to stop.
void CoroutineAgent::StopAllCoroutines() {
    Host().StopAllTasks();
}

TaskHandle CoroutineAgent::DelaySecondsRoutine(Callback<> action, float delay) {
    return StartCoroutine(DelaySeconds(std::move(action), delay));
}

TaskHandle CoroutineAgent::OnNextFrameRoutine(Callback<> action) {
    return StartCoroutine(OnNextFrame(std::move(action)));
}

TaskHandle CoroutineAgent::OnDoEndOfFrameRoutine(Callback<> action) {
    return StartCoroutine(OnDoEndOfFrame(std::move(action)));
}

// Awaiting the handle of each started step keeps the next from beginning before it has ended. The
// list is taken by value because the loop still needs it after the caller has moved on.
Task CoroutineAgent::Chain(std::vector<Task> actions) {
    for (Task& action : actions)
        co_await StartCoroutine(std::move(action));
}

Task CoroutineAgent::DelaySeconds(Callback<> action, float delay) {
    co_await Seconds{delay};
    action();
}

Task CoroutineAgent::OnNextFrame(Callback<> action) {
    co_await NextFrame{};
    action();
}

Task CoroutineAgent::OnNextFrame(std::vector<Callback<>> actions) {
    for (const Callback<>& action : actions)
        co_await OnNextFrame(action);
}

// A count of 3 passes 0, 1 and 2 on successive frames; zero or less ends without a call.
Task CoroutineAgent::OnNextFrame(int32_t count, Callback<int32_t> action) {
    for (int32_t i = 0; i < count; ++i) {
        co_await NextFrame{};
        action(i);
    }
}

Task CoroutineAgent::WaitForSeconds(float time) {
    co_await Seconds{time};
}

Task CoroutineAgent::Do(Callback<> action) {
    action();
    co_await NextFrame{};
}

// The lambda asks the hook again at each check, so a connection that closes later is noticed.
Task CoroutineAgent::WaitForDiconnect() {
    return WaitForCondition([] { return !CoreHooks::isGameConnectionUp(); });
}

Task CoroutineAgent::WaitForCondition(Delegate<bool()> condition) {
    co_await Until{std::move(condition)};
    co_await NextFrame{};
}

Task CoroutineAgent::OnDoEndOfFrame(Callback<> action) {
    co_await EndOfFrame{};
    action();
}
