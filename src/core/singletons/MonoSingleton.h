#pragma once

#include "core/singletons/Singletons.h"
#include "engine/base/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"

#include <mutex>

/// A manager that lives on a persistent object of its own. `T` is the deriving class.
template <class T>
class MonoSingleton : public Component {
public:
    /// Found or created; empty, with a warning, after quit and during a restart.
    static Ref<T> instance() {
        if (applicationIsQuitting || Singletons::rebooting) {
            Log::Warning("Singleton '{0}' was asked for after quit or during a restart", FullName());
            return {};
        }
        const std::scoped_lock lock(_lock);
        if (!m_Instance)
            m_Instance = Scene::FindComponent<T>();
        if (!m_Instance)
            CreateInstance();
        return m_Instance;
    }

    /// Never creates.
    static Ref<T> Get() { return m_Instance; }

protected:
    /// Runs once, on the first component of the class.
    virtual void Initializations() {}
    virtual void Destroy() {}

    void OnCreate() override {
        if (m_Instance)
            return;
        m_Instance = static_cast<T*>(this);
        Initializations();
    }

    void OnDestroy() override {
        if (MonoSingleton* registered = m_Instance.Get())
            Guarded([&] { registered->Destroy(); });
        m_Instance = nullptr;
    }

    void OnQuit() override { applicationIsQuitting = true; }

private:
    static std::string FullName() { return Singletons::FullName(typeid(T)); }

    static void CreateInstance() {
        m_Instance = SceneObject::Create(FullName())->template AddComponent<T>();
        if (m_Instance)
            m_Instance->Object()->MakePersistent();
        else
            Log::Error("Problem during the creation of {0}", FullName());
    }

    static inline Ref<T> m_Instance;
    static inline bool applicationIsQuitting = false;
    /// Recursive, since Initializations() may ask for the instance.
    static inline std::recursive_mutex _lock;
};
