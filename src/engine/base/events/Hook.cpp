/*
 * Keeps a registry of living hooks, which each hook enters when constructed and leaves when
 * destroyed, and lists the unanswered ones from it.
 */
#include "engine/base/events/Hook.h"

#include <algorithm>

namespace {

std::vector<const HookBase*>& AllHooks() {
    // Built on first use, since hooks at namespace scope may be constructed before this file's
    // statics.
    static std::vector<const HookBase*> hooks;
    return hooks;
}

} // namespace

HookBase::HookBase(std::string_view name) : hookName(name) {
    AllHooks().push_back(this);
}

HookBase::~HookBase() {
    std::erase(AllHooks(), this);
}

std::vector<std::string_view> HookBase::Unconnected() {
    std::vector<std::string_view> names;
    for (const HookBase* hook : AllHooks())
        if (!*hook->watched)
            names.push_back(hook->hookName);
    std::ranges::sort(names);
    return names;
}
