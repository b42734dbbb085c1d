/*
 * Builds the messages of the null and index checks and throws them, with type names made readable
 * first.
 */
#include "engine/base/Errors.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>

std::string ReadableName(const std::type_info& type) {
    // The demangler allocates with malloc, hence std::free. It gives null on failure, and the raw
    // name then serves.
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    return readable ? readable.get() : type.name();
}

void ThrowNull(const std::type_info& pointerType) {
    throw NullError("Use of a null or destroyed " + ReadableName(pointerType));
}

void ThrowOutOfRange(int64_t index, size_t size) {
    throw std::out_of_range("Index " + std::to_string(index) + " is outside a list of " + std::to_string(size));
}
