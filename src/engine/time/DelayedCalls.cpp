/*
 * Keeps a list of named operations to be called on components at a scaled time, once or
 * repeatedly. Add() looks the operation up at once, so an unknown name is logged and never queued.
 * RunDue() makes the calls, and only there do entries leave the list.
 */
#include "engine/time/DelayedCalls.h"

#include "engine/base/Log.h"
#include "engine/scene/Component.h"
#include "engine/time/FrameClock.h"
#include "engine/time/Time.h"

#include <algorithm>

namespace DelayedCalls {
namespace {

struct Call {
    bool Is(const Component& other, std::string_view name) const {
        return component == &other && (name.empty() || operation->name == name);
    }

    /// Empty once the call is over.
    Ref<Component> component;
    BoundMember operation;
    double due;
    float interval;
};

std::vector<Call> calls;

} // namespace

void Add(Component& component, std::string_view operation, float delay, float interval) {
    if (const BoundMember found = component.Reflection().FindOperation(operation))
        calls.push_back({&component, found, Time::Scaled() + delay, interval});
    else
        Log::Error("{0} has no operation {1} to invoke", component.Type().Name(), operation);
}

bool IsPending(const Component& component, std::string_view operation) {
    return std::ranges::any_of(calls, [&](const Call& call) { return call.Is(component, operation); });
}

// Only marks the entries. An operation may cancel calls while RunDue() walks the list, and erasing
// here would shift its indexes.
void Cancel(const Component& component, std::string_view operation) {
    for (Call& call : calls)
        if (call.Is(component, operation))
            call.component = nullptr;
}

void RunDue() {
    const double now = Time::Scaled();
    // The count is taken beforehand, so calls added by an operation wait for the next pass.
    for (size_t i = 0, count = calls.size(); i < count; ++i) {
        Call& call = calls[i];
        if (!call.component || !FrameClock::Reached(now, call.due))
            continue;
        // A repeating call keeps its beat, but does not make up for the beats that a long frame skipped.
        if (call.interval > 0)
            call.due = std::max(call.due + call.interval, now);
        else
            call.component = nullptr;
        // The operation is copied because it may add calls, which can reallocate the list under
        // `call`.
        Guarded([operation = call.operation] { operation.Call(); });
    }
    std::erase_if(calls, [](const Call& call) { return !call.component; });
}

} // namespace DelayedCalls
