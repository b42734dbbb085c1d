#pragma once

#include <string>
#include <vector>

/// One kind of loose end that `zelqor --list-unconnected` prints beside the unanswered hooks.
/// Declare it at namespace scope, next to the registry that it looks into:
///
///     const Unconnected kPanels("panel", PanelsWithoutClass);
class Unconnected {
public:
    using Finder = std::vector<std::string> (*)();

    Unconnected(const char* kind, Finder find);

    /// A line "kind name" for each loose end, sorted.
    static std::vector<std::string> Lines();
};
