#pragma once

#include "engine/base/Errors.h"

#include <concepts>
#include <cstdint>

/// Base of everything that a Ref can watch. Main thread only.
class Tracked {
public:
    Tracked();
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked();

    bool IsDestroyed() const { return *generation != bornAs; }

protected:
    /// Turns every Ref false now, though the memory may stay a while.
    void Expire();

private:
    template <class>
    friend class Ref;

    /// A counter that outlives the object, and is moved on when the object dies.
    uint64_t* generation;
    uint64_t bornAs;
};

/// A weak reference to a scene object or component: false once the target is destroyed, and `->` then throws.
/// Plain data, so it is free to copy and to capture. `T` may be incomplete, or an interface of a component.
template <class T>
class Ref {
public:
    constexpr Ref() = default;
    constexpr Ref(std::nullptr_t) {}
    Ref(T* object) : Ref(object, object) {}

    /// Refers to `part`, an interface or a member that lives exactly as long as `owner`.
    Ref(T* part, const Tracked* owner) {
        if (part) {
            target = part;
            generation = owner->generation;
            bornAs = owner->bornAs;
        }
    }

    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Ref(const Ref<U>& other) : Ref(other.Get(), other.generation, other.bornAs) {}

    /// The target, or null when there is none or it was destroyed.
    T* Get() const { return generation && *generation == bornAs ? target : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (T* object = Get())
            return object;
        ThrowNull(typeid(T*));
    }

    /// The same target as another class or interface; empty when it is none.
    template <class U>
    Ref<U> As() const {
        return Ref<U>(dynamic_cast<U*>(Get()), generation, bornAs);
    }

    /// Whether it was ever set: tells "destroyed since" from "never had one".
    bool WasSet() const { return target != nullptr; }

    /// A dead reference equals an empty one.
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return Get() == other.Get();
    }
    bool operator==(const T* other) const { return Get() == other; }

private:
    template <class>
    friend class Ref;

    Ref(T* target, const uint64_t* generation, uint64_t bornAs)
        : target(target), generation(generation), bornAs(bornAs) {}

    T* target = nullptr;
    const uint64_t* generation = nullptr;
    uint64_t bornAs = 0;
};
