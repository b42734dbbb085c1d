#pragma once

#include "engine/base/Log.h"
#include "engine/base/handles/Shared.h"
#include "engine/base/handles/SharedList.h"

#include <type_traits>

/// These give the caller a new array and leave the old one to whoever else holds it.
namespace ArrayHelper {

/// A default-constructed element; for a Shared, a new record.
template <class T>
T NewElement() {
    if constexpr (requires(T element) { element.Pointer(); })
        return MakeShared<std::remove_reference_t<decltype(*T())>>();
    else
        return T();
}

template <class T>
T AddArrayElement(SharedList<T>& array, std::type_identity_t<T> elToAdd = NewElement<T>()) {
    array = array.Clone();
    array.Add(elToAdd);
    return elToAdd;
}

template <class T>
void DeleteArrayElement(SharedList<T>& array, int32_t index) {
    if (!array.Has(index)) {
        Log::Warning("array index out of range: {0}", index);
        return;
    }
    array = array.Clone();
    array.RemoveAt(index);
}

} // namespace ArrayHelper

namespace ListExtra {

/// Changes the list in place. Every new element is a copy of `c`, so new Shareds all hold one record.
template <class T>
void Resize(SharedList<T>& list, int32_t sz, const std::type_identity_t<T>& c = ArrayHelper::NewElement<T>()) {
    const int32_t before = list.Count();
    list.Resize(std::max(sz, 0));
    for (int32_t i = before; i < sz; ++i)
        list[i] = c;
}

} // namespace ListExtra
