#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <typeinfo>

/// Thrown by `->` on an empty Shared or a dead Ref. Always a bug in the caller.
struct NullError : std::logic_error {
    using std::logic_error::logic_error;
};

/// The name of a type as the source spells it.
std::string ReadableName(const std::type_info& type);

// Out of line, so that the checks cost their many callers only a compare and a branch.
[[noreturn]] void ThrowNull(const std::type_info& pointerType);
[[noreturn]] void ThrowOutOfRange(int64_t index, size_t size);
