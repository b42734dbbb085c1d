/*
 * Turns the flags of a component and its object into life notices. RefreshLife() compares what the
 * flags call for with what lifeState records, and gives the notices for the difference;
 * SetEnabled(), EndLife() and SceneObject call it after they change a flag. Removal ends the life
 * first, then detaches the component and leaves its memory to the Reaper.
 */
#include "engine/scene/Component.h"

#include "engine/base/Log.h"
#include "engine/scene/Reaper.h"
#include "engine/scene/Stepper.h"
#include "engine/time/DelayedCalls.h"
#include "engine/time/RunningTask.h"

DEFINE_TYPE(Component);

Component::~Component() = default;

void Component::SetEnabled(bool value) {
    if (std::exchange(enabledFlag, value) == value || !ownObject)
        return;
    ownObject->NotifyComponents(&Component::OnComponentsChanged);
    // A component not yet created waits for its object's refresh. Calling RefreshLife() here could
    // create it ahead of its turn, when an earlier component's OnCreate() changes its flag.
    if (lifeState.created)
        RefreshLife();
}

void Component::DestroyComponent() {
    Reaper::Schedule(this, 0, [](Tracked& component) { static_cast<Component&>(component).Remove(); });
}

TaskHandle Component::StartTask(Task task) {
    if (ownObject->ActiveInHierarchy() && !lifeState.ended)
        return RunningTask::Start(*this, std::move(task));
    Log::Error("{0} can't start a task while '{1}' is inactive", Type().Name(), ownObject->Path());
    return {};
}

void Component::StopAllTasks() {
    RunningTask::StopAllOf(*this);
}

void Component::Invoke(std::string_view operation, float delay) {
    DelayedCalls::Add(*this, operation, delay, 0);
}

void Component::InvokeRepeating(std::string_view operation, float delay, float interval) {
    DelayedCalls::Add(*this, operation, delay, interval);
}

bool Component::IsInvoking(std::string_view operation) const {
    return DelayedCalls::IsPending(*this, operation);
}

void Component::CancelInvoke(std::string_view operation) {
    DelayedCalls::Cancel(*this, operation);
}

void Component::CancelInvoke() {
    DelayedCalls::Cancel(*this, {});
}

void Component::OnFixedUpdate() {
    Stepper::MarkIdle(*this, Stepper::Pass::Fixed);
}

void Component::OnUpdate() {
    Stepper::MarkIdle(*this, Stepper::Pass::Update);
}

void Component::OnLateUpdate() {
    Stepper::MarkIdle(*this, Stepper::Pass::Late);
}

// Gives the notices that the flags call for as they stand now, so it is harmless to come late or twice. That is what
// lets any notice change any flag.
void Component::RefreshLife() {
    const auto isActive = [this] { return ownObject->ActiveInHierarchy() && !lifeState.ended; };
    if (!isActive())
        StopAllTasks();
    else if (!std::exchange(lifeState.created, true))
        Guarded([this] { OnCreate(); });

    // Asked again, since OnCreate() may have deactivated the object or disabled this component. In
    // that case neither OnEnable() nor OnDisable() is given.
    const bool shouldRun = isActive() && enabledFlag;
    if (std::exchange(lifeState.running, shouldRun) == shouldRun)
        return;
    if (shouldRun) {
        // Must precede OnEnable(): if that disables the component, the nested call removes it from
        // the Stepper, and a later Add() would put it back.
        Stepper::Add(*this);
        Guarded([this] { OnEnable(); });
    } else {
        Stepper::Remove(*this);
        Guarded([this] { OnDisable(); });
    }
}

void Component::EndLife() {
    if (std::exchange(lifeState.ended, true))
        return;
    // With `ended` set this stops the tasks and gives OnDisable() to a running component, so that
    // OnDestroy() comes after it.
    RefreshLife();
    if (lifeState.created)
        Guarded([this] { OnDestroy(); });
}

void Component::Remove() {
    EndLife();
    // A notice in EndLife() may have destroyed the whole object, whose destructor then deletes
    // this component too. Going on would free it twice.
    if (IsDestroyed())
        return;
    Expire();
    std::erase(ownObject->components, this);
    ownObject->poseListeners -= static_cast<int32_t>(HearsPose());
    ownObject->NotifyComponents(&Component::OnComponentsChanged);
    Reaper::FreeLater(this);
}
