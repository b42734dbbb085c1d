#pragma once

#include "engine/Prelude.h"

/// A free list of records that any thread may take from and give back to. It grows without limit.
template <class T>
class ObjectPool {
public:
    /// `onReset` runs on every record handed out, and `onDestroy` on every one given back.
    explicit ObjectPool(Callback<T&> onReset = {}, Callback<T&> onDestroy = {})
        : onReset(std::move(onReset)), onDestroy(std::move(onDestroy)) {}

    Shared<T> GetObject() {
        Shared<T> object = TakeFree();
        if (!object)
            object = MakeShared<T>();
        onReset(*object);
        return object;
    }

    void PutObject(Shared<T> object) {
        onDestroy(*object);
        const std::lock_guard lock(mutex);
        objects.push_back(std::move(object));
    }

private:
    Shared<T> TakeFree() {
        const std::lock_guard lock(mutex);
        if (objects.empty())
            return nullptr;
        Shared<T> object = std::move(objects.front());
        objects.pop_front();
        return object;
    }

    const Callback<T&> onReset;
    const Callback<T&> onDestroy;
    std::mutex mutex;
    std::deque<Shared<T>> objects;
};
