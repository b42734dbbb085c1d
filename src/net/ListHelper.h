#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

namespace ListHelper {

/// The first index from `start` on at which all of `sublist` follows, or -1. An empty one matches at `start`.
template <class T>
int32_t SublistIndex(const std::vector<T>& list, const std::vector<T>& sublist, int32_t start = 0) {
    if (start < 0 || start + std::ssize(sublist) > std::ssize(list))
        return -1;
    const auto found = std::search(list.begin() + start, list.end(), sublist.begin(), sublist.end());
    return found == list.end() && !sublist.empty() ? -1 : static_cast<int32_t>(found - list.begin());
}

} // namespace ListHelper
