#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <type_traits>

template <class T>
concept Enumeration = std::is_enum_v<T>;

/// What may index a list: any integer or enumeration.
template <class T>
concept Index = std::integral<T> || Enumeration<T>;

template <Enumeration E>
constexpr std::underlying_type_t<E> ToInt(E value) {
    return static_cast<std::underlying_type_t<E>>(value);
}

/// Whether `index` lies in [0, size).
constexpr bool InRange(Index auto index, size_t size) {
    return static_cast<uint64_t>(static_cast<int64_t>(index)) < size;
}

// Two's-complement arithmetic, for values from outside that may overflow.

template <std::integral T>
constexpr T WrappingAdd(T a, std::type_identity_t<T> b) {
    __builtin_add_overflow(a, b, &a);
    return a;
}

template <std::integral T>
constexpr T WrappingSub(T a, std::type_identity_t<T> b) {
    __builtin_sub_overflow(a, b, &a);
    return a;
}

template <std::integral T>
constexpr T WrappingMul(T a, std::type_identity_t<T> b) {
    __builtin_mul_overflow(a, b, &a);
    return a;
}
