#pragma once

#include "engine/base/handles/Ref.h"

#include <array>
#include <cstring>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

/// The part of Delegate that does not depend on its signature.
class DelegateBase {
public:
    explicit operator bool() const { return targets.get() != nullptr; }
    size_t Count() const { return targets ? targets->size() : 0; }
    void Clear() { targets.reset(); }

protected:
    struct Target {
        virtual ~Target() = default;
        virtual bool IsAlive() const { return true; }

        /// Owner and operation. A lambda has neither, and equals only its own copies.
        const void* owner = nullptr;
        std::array<uintptr_t, 2> operation{};
    };
    using Targets = std::vector<std::shared_ptr<Target>>;

    void Reset(Target* target);
    void Append(const DelegateBase& other);
    void Remove(const DelegateBase& other);
    bool Contains(const DelegateBase& other) const;
    bool Equals(const DelegateBase& other) const;

    /// Replaced and never edited, which lets a running call go on over the list that it began with.
    std::shared_ptr<const Targets> targets;

private:
    static bool Same(const std::shared_ptr<Target>& a, const std::shared_ptr<Target>& b);
};

template <class Signature>
class Delegate;

/// A list of functions called in order; the result is the last one's. Calling an empty one does nothing and gives
/// zero. It may be changed or destroyed while it runs. Functions made with Bind(), and plain functions, have an
/// identity by which they can be found and removed again.
template <class R, class... Args>
class Delegate<R(Args...)> : public DelegateBase {
public:
    Delegate() = default;
    Delegate(std::nullptr_t) {}

    template <class F>
        requires(!std::is_base_of_v<DelegateBase, F> && std::is_invocable_r_v<R, F&, Args&...>)
    Delegate(F function) {
        Reset(new Holder<F>(std::move(function)));
    }

    R operator()(Args... args) const {
        const std::shared_ptr<const Targets> running = targets;
        [[maybe_unused]] std::conditional_t<std::is_void_v<R>, bool, R> result{};
        for (size_t i = 0; running && i < running->size(); ++i) {
            auto& target = static_cast<Callable&>(*(*running)[i]);
            if (!target.IsAlive())
                continue;
            if constexpr (std::is_void_v<R>)
                target.Call(args...);
            else
                result = target.Call(args...);
        }
        if constexpr (!std::is_void_v<R>)
            return result;
    }

    Delegate& operator+=(const Delegate& other) {
        Append(other);
        return *this;
    }
    /// Removes the last occurrence of each function of `other`.
    Delegate& operator-=(const Delegate& other) {
        Remove(other);
        return *this;
    }
    bool Contains(const Delegate& other) const { return DelegateBase::Contains(other); }
    bool operator==(const Delegate& other) const { return Equals(other); }

private:
    struct Callable : Target {
        virtual R Call(Args&... args) = 0;
    };

    template <class F>
    struct Holder final : Callable {
        explicit Holder(F held) : function(std::move(held)) {
            if constexpr (std::is_pointer_v<F>) {
                this->operation[0] = reinterpret_cast<uintptr_t>(function);
            } else if constexpr (requires { function.BoundOwner(); }) {
                this->owner = function.BoundOwner();
                std::memcpy(this->operation.data(), &function.operation, sizeof function.operation);
            }
        }
        bool IsAlive() const override {
            if constexpr (requires { function.BoundOwner(); })
                return function.BoundOwner() != nullptr;
            return true;
        }
        R Call(Args&... args) override { return static_cast<R>(function(args...)); }

        F function;
    };
};

template <class... Args>
using Callback = Delegate<void(Args...)>;

template <class T, class Operation>
struct BoundOperation {
    T* BoundOwner() const {
        if constexpr (std::is_base_of_v<Tracked, T>)
            return owner.Get();
        else
            return owner;
    }

    template <class... Args>
    auto operator()(Args&&... args) const -> std::invoke_result_t<Operation, T*, Args...> {
        return ((*owner).*operation)(std::forward<Args>(args)...);
    }

    std::conditional_t<std::is_base_of_v<Tracked, T>, Ref<T>, T*> owner;
    Operation operation;
};

/// `Bind(this, &Window::OnReply)`: an operation of an object, as a Delegate's function. A component is held weakly
/// and skipped once destroyed; any other owner must outlive the binding.
template <class T, class Operation>
BoundOperation<T, Operation> Bind(T* owner, Operation operation) {
    return {owner, operation};
}

template <class T, class Operation>
BoundOperation<T, Operation> Bind(const Ref<T>& owner, Operation operation) {
    return {owner, operation};
}
