#pragma once

#include "engine/base/Errors.h"

#include <concepts>
#include <memory>
#include <utility>

/// A record that several places hold and change. May be null; `->` on null throws. Compares by identity.
template <class T>
class Shared {
public:
    constexpr Shared() = default;
    constexpr Shared(std::nullptr_t) {}
    Shared(std::shared_ptr<T> pointer) : pointer(std::move(pointer)) {}

    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Shared(const Shared<U>& other) : pointer(other.Pointer()) {}

    T* Get() const { return pointer.get(); }
    const std::shared_ptr<T>& Pointer() const { return pointer; }
    explicit operator bool() const { return Get() != nullptr; }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (T* object = Get())
            return object;
        ThrowNull(typeid(T*));
    }

    /// The same record as a derived, polymorphic class; null when it is none.
    template <class U>
    Shared<U> As() const {
        return std::dynamic_pointer_cast<U>(pointer);
    }

    bool operator==(const Shared& other) const { return Get() == other.Get(); }

private:
    std::shared_ptr<T> pointer;
};

template <class T, class... Args>
Shared<T> MakeShared(Args&&... args) {
    return std::make_shared<T>(std::forward<Args>(args)...);
}
