#pragma once

#include "engine/reflect/ValueType.h"

#include <memory>

/// A value of any reflected type: an argument, a result or a property. Copies share the value.
class Value {
public:
    Value() = default;
    /// The zero of `type`.
    explicit Value(const ValueType& type);

    template <class T>
    static Value Of(T value) {
        Value result(*kValueType<T>);
        *static_cast<T*>(result.Address()) = std::move(value);
        return result;
    }
    static Value Of(const char* text) { return Of(std::string(text)); }
    /// Empty when the text does not convert.
    static Value Parse(const ValueType& type, std::string_view text);

    explicit operator bool() const { return type != nullptr; }
    const ValueType* Type() const { return type; }
    void* Address() const { return storage.get(); }

    /// Null when the value is of another type.
    template <class T>
    T* As() const {
        return type == kValueType<T> ? static_cast<T*>(Address()) : nullptr;
    }

    /// The same value as `wanted`: as it is, from text, between kinds of number or between classes of reference.
    /// Empty when there is no such conversion.
    Value ConvertTo(const ValueType& wanted) const;

private:
    const ValueType* type = nullptr;
    std::shared_ptr<void> storage;
};
