#pragma once

#include <cstdint>

namespace Zelqor {

/// -1, 0 or 1 as `a` is less than, equal to or greater than `b`: the result of the records' CompareTo operations.
template <class T>
constexpr int32_t Compare(const T& a, const T& b) {
    return a < b ? -1 : b < a ? 1 : 0;
}

} // namespace Zelqor
