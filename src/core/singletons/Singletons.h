#pragma once

#include <string>
#include <typeinfo>

/// What MonoSingleton and SingletonBase have in common.
namespace Singletons {

/// Set from the start of an in-process restart until the first scene runs again. No singleton is handed out meanwhile.
inline bool rebooting = false;

/// Namespaces and class, joined by dots.
std::string FullName(const std::type_info& type);

} // namespace Singletons
