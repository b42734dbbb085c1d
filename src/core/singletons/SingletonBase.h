#pragma once

#include "core/GameUtils.h"
#include "core/singletons/Singletons.h"
#include "engine/scene/Component.h"

#include <mutex>

/// A manager that lives on the shared persistent object "Singleton". `T` is the deriving class.
template <class T>
class SingletonBase : public Component {
public:
    /// Created on first use; empty after quit and during a restart.
    static Ref<T> Inst() {
        if (applicationIsQuitting || Singletons::rebooting)
            return {};
        const std::scoped_lock lock(_lock);
        if (!instance)
            instance = Create();
        return instance;
    }

    /// Never creates.
    static Ref<T> Get() { return instance; }

    /// Finds or adds the component, without registering it.
    static Ref<T> Create() {
        const Ref<SceneObject> holder = GameUtils::FindOrCreate("Singleton");
        if (const Ref<T> found = holder->GetComponent<T>())
            return found;
        holder->MakePersistent();
        return holder->AddComponent<T>();
    }

protected:
    /// An override must call it.
    void OnDestroy() override {
        if (instance == static_cast<T*>(this))
            instance = nullptr;
    }

    void OnQuit() override { applicationIsQuitting = true; }

private:
    static inline Ref<T> instance;
    static inline bool applicationIsQuitting = false;
    /// Recursive, since OnCreate() may ask for the instance.
    static inline std::recursive_mutex _lock;
};
