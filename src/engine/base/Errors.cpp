#include "engine/base/Errors.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>

void ThrowNull(const std::type_info& pointerType) {
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(pointerType.name(), nullptr, nullptr, nullptr), &std::free);
    throw NullError("Use of a null or destroyed " + std::string(readable ? readable.get() : pointerType.name()));
}

void ThrowOutOfRange(int64_t index, size_t size) {
    throw std::out_of_range("Index " + std::to_string(index) + " is outside a list of " + std::to_string(size));
}
