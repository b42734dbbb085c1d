#pragma once

#include "engine/base/events/Callback.h"

#include <string_view>
#include <vector>

class HookBase {
public:
    HookBase(const HookBase&) = delete;
    HookBase& operator=(const HookBase&) = delete;

    /// The names of the hooks that nobody answers, sorted.
    static std::vector<std::string_view> Unconnected();

protected:
    explicit HookBase(std::string_view name);
    ~HookBase();

    const DelegateBase* watched = nullptr;

private:
    std::string_view hookName;
};

template <class Signature>
class Hook;

/// How a lower tier reaches a feature. Declared beside its caller, and answered in the feature's Connect.cpp:
///
///     inline Hook<void(int32_t guildId)> guildChanged{"guildChanged"};
///
/// Unanswered, it does nothing and gives zero, so phrase a question such that zero means "no such feature".
template <class R, class... Args>
class Hook<R(Args...)> : public HookBase {
public:
    explicit Hook(std::string_view name) : HookBase(name) { watched = &answers; }

    void Connect(const Delegate<R(Args...)>& answer) { answers += answer; }
    bool IsConnected() const { return static_cast<bool>(answers); }
    R operator()(Args... args) const { return answers(args...); }

private:
    Delegate<R(Args...)> answers;
};
