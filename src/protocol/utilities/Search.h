#pragma once

#include "engine/Prelude.h"

namespace Zelqor {

/// A test for list entries: the entry is there, and its `field` equals `value`.
template <class Field, class Value>
auto Having(Field field, Value value) {
    return [=](const auto& entry) { return entry && (*entry).*field == value; };
}

template <class List, class Test>
int32_t CountIf(const List& list, Test matches) {
    return static_cast<int32_t>(std::ranges::count_if(list, matches));
}

} // namespace Zelqor
