#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/time/Task.h"

#include <string_view>
#include <vector>

/// Behaviour attached to a scene object, which owns it. Override the notices that you need.
///
/// A constructor only sets fields: templates are made of real components, and those never come to life. Fields and
/// operations may be used before OnCreate(), since a component that was never active has not been created yet.
class Component : public Reflectable {
public:
    ~Component() override;

    Ref<SceneObject> Object() const { return ownObject; }

    bool Enabled() const { return enabledFlag; }
    void SetEnabled(bool value);
    /// True from OnEnable() until OnDisable().
    bool IsActiveAndEnabled() const { return lifeState.running; }
    /// Removes this component alone, at the end of the frame.
    void DestroyComponent();

    template <class T>
    Ref<T> GetComponent() const {
        return ownObject->GetComponent<T>();
    }
    template <class T>
    Ref<T> GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
        return ownObject->GetComponentInChildren<T>(inactive);
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const {
        return ownObject->GetComponentsInChildren<T>(inactive);
    }
    template <class T>
    Ref<T> GetComponentInParent(Inactive inactive = Inactive::Include) const {
        return ownObject->GetComponentInParent<T>(inactive);
    }

    /// Runs the task to its first wait. It stops when the object is deactivated or the component destroyed, but not
    /// when the component is only disabled. On an inactive object nothing starts, and an error is logged.
    TaskHandle StartTask(Task task);
    void StopAllTasks();

    /// Calls a reflected operation after `delay` scaled seconds, even if the object is inactive by then.
    void Invoke(std::string_view operation, float delay);
    void InvokeRepeating(std::string_view operation, float delay, float interval);
    bool IsInvoking(std::string_view operation) const;
    void CancelInvoke(std::string_view operation);
    void CancelInvoke();

protected:
    /// When a template or AddComponent() puts the component on its object, before any value is set; not for a clone.
    /// The place to add the components that this one can't do without.
    virtual void OnAttached() {}
    /// Once, when the object first becomes active, parents first, with all template values set.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first step.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    /// Only for a component that was created.
    virtual void OnDestroy() {}
    virtual void OnQuit() {}
    virtual void OnFocus(bool /*focused*/) {}

    // These also come while inactive or not yet created. They must not change the tree.
    virtual void OnParentChanged() {}
    /// A child was added, removed or moved among its siblings.
    virtual void OnChildrenChanged() {}
    /// The object's own local position, rotation or scale was changed. Only for a class whose HearsPose() says so.
    virtual void OnPoseChanged() {}
    /// Objects move all the time, and tell only the components that listen.
    virtual bool HearsPose() const { return false; }
    /// The object's own active flag was changed; comes before any OnEnable() or OnDisable() that follows from it.
    virtual void OnActiveChanged() {}
    /// A component of the object was added or removed, or its enabled flag was changed.
    virtual void OnComponentsChanged() {}

private:
    friend class Cloner;
    friend class SceneObject;
    friend class Stepper;
    friend struct RunningTask;

    // A component that does not override one of these is dropped from that list at its first call, which is why an
    // override can't call them.
    virtual void OnFixedUpdate();
    virtual void OnUpdate();
    virtual void OnLateUpdate();

    void RefreshLife();
    void EndLife();
    void Remove();

    struct Life {
        bool created = false;
        bool started = false;
        bool running = false;
        bool ended = false;
        /// One bit for each step that the class turned out not to override.
        uint8_t idleSteps = 0;
        int32_t taskCount = 0;
        /// Where the component stands in each of the Stepper's lists; -1 when it does not.
        std::array<int32_t, 4> slots{-1, -1, -1, -1};
    };

    SceneObject* ownObject = nullptr;
    bool enabledFlag = true;
    Life lifeState;

    REFLECT(Component, void, PROPERTY("enabled", Enabled, SetEnabled));
};

/// A copy of the component's whole object, as the copy's component of the same class.
template <class T>
Ref<T> Instantiate(const Ref<T>& original, Ref<SceneObject> parent = {}) {
    return original->Object()->Instantiate(parent)->template GetComponent<T>();
}
