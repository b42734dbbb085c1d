#pragma once

#include <algorithm>
#include <iterator>
#include <list>

/// Use it in place of std::stable_sort, whose version in libstdc++ 12 sets off a deprecation warning of its own.
/// It also stays within bounds when `less` is not a strict order.
void StableSort(auto&& range, auto less) {
    std::list sorted(std::make_move_iterator(std::begin(range)), std::make_move_iterator(std::end(range)));
    sorted.sort(less);
    std::move(sorted.begin(), sorted.end(), std::begin(range));
}
