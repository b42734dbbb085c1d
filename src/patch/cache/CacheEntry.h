#pragma once

#include "engine/Prelude.h"

class ResourceManager;

/// Something in the resource manager's caches, with a count of the handles on it.
class CacheEntry {
public:
    virtual ~CacheEntry() = default;

    // On any thread.
    void AddRef() { ++refCount; }
    void RemoveRef() { --refCount; }
    int32_t GetRefcount() const { return refCount; }

    /// Resets the entry for its pool.
    virtual void Release(ResourceManager* /*manager*/) { refCount = 0; }

private:
    std::atomic<int32_t> refCount = 0;
};

/// A handle that keeps an entry from being evicted.
template <class T>
class CacheRef {
public:
    CacheRef() = default;
    CacheRef(Shared<T> entry) { Set(std::move(entry)); }
    CacheRef(const CacheRef& other) : CacheRef(other.target) {}
    CacheRef& operator=(const CacheRef& other) {
        if (this != &other)
            Set(other.target);
        return *this;
    }
    ~CacheRef() { Invalidate(); }

    bool IsValid() const { return static_cast<bool>(target); }
    const Shared<T>& Get() const { return target; }
    operator Shared<T>() const { return target; }
    T* operator->() const { return &*target; }

    void Set(Shared<T> entry) {
        if (entry)
            entry->AddRef();
        Invalidate();
        target = std::move(entry);
    }
    void Invalidate() {
        if (const Shared<T> old = std::exchange(target, nullptr))
            old->RemoveRef();
    }

private:
    Shared<T> target;
};
