#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <list>

/// Ranges up to this long are sorted in place, by insertion: most that the game sorts, often every frame, are.
inline constexpr std::ptrdiff_t kSortedInPlace = 16;

/// Use it in place of std::stable_sort, whose version in libstdc++ 12 sets off a deprecation warning of its own.
/// It also stays within bounds when `less` is not a strict order. A short range takes no memory; a longer one is sorted
/// through a list.
void StableSort(auto&& range, auto less) {
    const auto first = std::begin(range);
    const auto last = std::end(range);
    if (std::distance(first, last) <= kSortedInPlace) {
        // Each element moves before those that it is strictly less than, and never past the first.
        for (auto next = first; next != last; ++next)
            for (auto at = next; at != first && less(*at, *std::prev(at)); --at)
                std::iter_swap(at, std::prev(at));
        return;
    }
    std::list sorted(std::make_move_iterator(first), std::make_move_iterator(last));
    sorted.sort(less);
    std::move(sorted.begin(), sorted.end(), first);
}
