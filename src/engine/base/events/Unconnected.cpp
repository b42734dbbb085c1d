/*
 * Collects the finders that Unconnected objects register, and merges what they find with the
 * unanswered hooks into one sorted list.
 */
#include "engine/base/events/Unconnected.h"

#include "engine/base/events/Hook.h"

#include <algorithm>

namespace {

auto& Finders() {
    // Built on first use, as registrations run during static initialisation, in no fixed order
    // between files.
    static std::vector<std::pair<std::string, Unconnected::Finder>> finders;
    return finders;
}

} // namespace

Unconnected::Unconnected(const char* kind, Finder find) {
    Finders().emplace_back(kind, find);
}

std::vector<std::string> Unconnected::Lines() {
    std::vector<std::string> lines;
    for (const std::string_view name : HookBase::Unconnected())
        lines.push_back("hook " + std::string(name));
    for (const auto& [kind, find] : Finders())
        for (const std::string& name : find())
            lines.push_back(kind + " " + name);
    std::ranges::sort(lines);
    return lines;
}
