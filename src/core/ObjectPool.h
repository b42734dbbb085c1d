#pragma once

#include "engine/Prelude.h"

/// A free list of records that any thread may take from and give back to. It grows without limit.
template <class T>
class ObjectPool {
public:
    /// `onReset` runs on every record handed out, and `onDestroy` on every one given back.
    explicit ObjectPool(Callback<T&> onReset = {}, Callback<T&> onDestroy = {})
        : m_OnReset(std::move(onReset)), m_OnDesotry(std::move(onDestroy)) {}

    Shared<T> GetObject() {
        Shared<T> object = TakeFree();
        if (!object)
            object = MakeShared<T>();
        m_OnReset(*object);
        return object;
    }

    void PutObject(Shared<T> object) {
        m_OnDesotry(*object);
        const std::lock_guard lock(mutex);
        m_objects.push_back(std::move(object));
    }

private:
    Shared<T> TakeFree() {
        const std::lock_guard lock(mutex);
        if (m_objects.empty())
            return nullptr;
        Shared<T> object = std::move(m_objects.front());
        m_objects.pop_front();
        return object;
    }

    const Callback<T&> m_OnReset;
    const Callback<T&> m_OnDesotry;
    std::mutex mutex;
    std::deque<Shared<T>> m_objects;
};
