#pragma once

#include <string_view>

class Component;

/// What stands behind Component::Invoke().
namespace DelayedCalls {

/// An `interval` of zero calls once.
void Add(Component& component, std::string_view operation, float delay, float interval);
bool IsPending(const Component& component, std::string_view operation);
/// An empty name cancels all of the component's.
void Cancel(const Component& component, std::string_view operation);
void RunDue();

} // namespace DelayedCalls
