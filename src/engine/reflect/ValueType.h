#pragma once

#include "engine/base/handles/Ref.h"
#include "engine/base/handles/Shared.h"
#include "engine/base/handles/SharedList.h"
#include "engine/reflect/BlockArena.h"
#include "engine/reflect/Enum.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class EventBase;
class TypeInfo;

/// Any JSON value, kept as its text and not interpreted. Empty stands for null.
struct RawJson {
    std::string text;
};

enum class ValueKind : uint8_t {
    Bool,
    Signed, ///< `size` bytes wide, as are the next three
    Unsigned,
    Enum,
    Real,
    Char16,
    String,
    Json,
    Textual,   ///< has FromText() and ToText(): dates, vectors, colours, sprites
    Record,    ///< declared with RECORD or REFLECT
    Nullable,  ///< std::optional or Shared
    List,      ///< SharedList, std::vector or std::array
    Reference, ///< Ref
    Event,
    Opaque, ///< can be copied, and no more
};

/// How to handle a value of some C++ type through a `void*`. There is one constant for each type, kValueType<T>, so
/// types compare by address. Only the entries that suit the kind are set.
struct ValueType {
    ValueKind kind;
    uint32_t size;
    /// Null for a type that can't be made with no arguments, or copied.
    void* (*create)();
    void (*destroy)(void*);
    void (*assign)(void* to, const void* from);

    /// Enum; null for one declared without ENUM.
    const EnumInfo& (*enumeration)();
    /// Record.
    const TypeInfo& (*record)();

    /// Textual.
    bool (*parse)(std::string_view, void*);
    std::string (*print)(const void*);

    /// Nullable and List. A nullable is a list of one element that may be absent.
    const ValueType* element;
    /// The number of elements, which lie side by side; -1 when absent.
    ptrdiff_t (*count)(const void*);
    void* (*data)(void*);
    /// Replaces the value by one of `count` new elements, or by an absent one for -1. A fixed array keeps its length,
    /// and a Shared of a type that can't be made with no arguments stays absent.
    void (*reset)(void*, ptrdiff_t count);
    /// Keeps the elements; null for a fixed array.
    void (*resize)(void*, size_t count);
    /// As reset, for a Shared or SharedList, whose new block comes from `arena`; null for the others.
    void (*resetIn)(void*, ptrdiff_t count, BlockArena& arena);

    /// Reference. Setting fails when the target is of another class.
    Tracked* (*target)(const void*);
    bool (*setTarget)(void*, Tracked*);

    /// Event.
    EventBase* (*event)(void*);
};

namespace ValueTypes {

template <class T>
constexpr ValueType Describe();

template <class T>
inline constexpr ValueType kOf = Describe<T>();

template <class T>
T& As(const void* address) {
    return *static_cast<T*>(const_cast<void*>(address));
}

template <class T>
constexpr void Complete(ValueType& type, std::optional<T>*) {
    using Held = std::optional<T>;
    type.kind = ValueKind::Nullable;
    type.element = &kOf<T>;
    type.count = [](const void* v) -> ptrdiff_t { return As<Held>(v) ? 1 : -1; };
    type.data = [](void* v) -> void* { return &*As<Held>(v); };
    type.reset = [](void* v, ptrdiff_t count) { As<Held>(v) = count < 0 ? Held() : Held(T()); };
}

template <class T>
constexpr void Complete(ValueType& type, Shared<T>*) {
    using Held = Shared<T>;
    type.kind = ValueKind::Nullable;
    type.element = &kOf<T>;
    type.count = [](const void* v) -> ptrdiff_t { return As<Held>(v) ? 1 : -1; };
    type.data = [](void* v) -> void* { return As<Held>(v).Get(); };
    type.reset = [](void* v, ptrdiff_t count) {
        if constexpr (std::is_default_constructible_v<T>)
            As<Held>(v) = count < 0 ? Held() : MakeShared<T>();
        else
            As<Held>(v) = Held();
    };
    type.resetIn = [](void* v, ptrdiff_t count, BlockArena& arena) {
        if constexpr (std::is_default_constructible_v<T>)
            As<Held>(v) = count < 0 ? Held() : Held(arena.Make<T>());
        else
            As<Held>(v) = Held();
    };
}

template <class T>
constexpr void Complete(ValueType& type, SharedList<T>*) {
    using Held = SharedList<T>;
    type.kind = ValueKind::List;
    type.element = &kOf<T>;
    type.count = [](const void* v) -> ptrdiff_t { return As<Held>(v) ? As<Held>(v).Count() : -1; };
    type.data = [](void* v) -> void* { return As<Held>(v).begin(); };
    type.reset = [](void* v, ptrdiff_t count) { As<Held>(v) = count < 0 ? Held() : Held::Make(count); };
    type.resize = [](void* v, size_t count) { As<Held>(v).Resize(count); };
    type.resetIn = [](void* v, ptrdiff_t count, BlockArena& arena) {
        As<Held>(v) = count < 0 ? Held() : Held::Make(count, arena);
    };
}

template <class T>
constexpr void Complete(ValueType& type, std::vector<T>*) {
    using Held = std::vector<T>;
    type.kind = ValueKind::List;
    type.element = &kOf<T>;
    type.count = [](const void* v) { return static_cast<ptrdiff_t>(As<Held>(v).size()); };
    type.data = [](void* v) -> void* { return As<Held>(v).data(); };
    type.reset = [](void* v, ptrdiff_t count) { As<Held>(v) = Held(count < 0 ? 0 : count); };
    type.resize = [](void* v, size_t count) { As<Held>(v).resize(count); };
}

template <class T, size_t N>
constexpr void Complete(ValueType& type, std::array<T, N>*) {
    using Held = std::array<T, N>;
    type.kind = ValueKind::List;
    type.element = &kOf<T>;
    type.count = [](const void*) -> ptrdiff_t { return N; };
    type.data = [](void* v) -> void* { return As<Held>(v).data(); };
    type.reset = [](void* v, ptrdiff_t) { As<Held>(v) = Held{}; };
}

template <class T>
constexpr void Complete(ValueType& type, Ref<T>*) {
    static_assert(sizeof(T) > 0, "include the header of every class that a reflected Ref names before DEFINE_TYPE");
    type.kind = ValueKind::Reference;
    type.target = [](const void* v) { return dynamic_cast<Tracked*>(As<Ref<T>>(v).Get()); };
    type.setTarget = [](void* v, Tracked* target) {
        T* typed = dynamic_cast<T*>(target);
        As<Ref<T>>(v) = Ref<T>(typed, target);
        return typed || !target;
    };
}

template <class T>
constexpr void Complete(ValueType& type, T*) {
    if constexpr (std::is_same_v<T, bool>) {
        type.kind = ValueKind::Bool;
    } else if constexpr (std::is_same_v<T, char16_t>) {
        type.kind = ValueKind::Char16;
    } else if constexpr (std::is_integral_v<T>) {
        type.kind = std::is_signed_v<T> ? ValueKind::Signed : ValueKind::Unsigned;
    } else if constexpr (std::is_floating_point_v<T>) {
        type.kind = ValueKind::Real;
    } else if constexpr (std::is_enum_v<T>) {
        type.kind = ValueKind::Enum;
        if constexpr (requires { DescribeEnum(T{}); })
            type.enumeration = []() -> const EnumInfo& { return DescribeEnum(T{}); };
    } else if constexpr (std::is_same_v<T, std::string>) {
        type.kind = ValueKind::String;
    } else if constexpr (std::is_same_v<T, RawJson>) {
        type.kind = ValueKind::Json;
    } else if constexpr (requires(T& value) { FromText(std::string_view(), value); }) {
        type.kind = ValueKind::Textual;
        type.parse = [](std::string_view text, void* v) -> bool { return FromText(text, As<T>(v)); };
        type.print = [](const void* v) -> std::string { return ToText(As<T>(v)); };
    } else if constexpr (requires { typename T::Reflected; }) {
        type.kind = ValueKind::Record;
        type.record = []() -> const TypeInfo& { return T::StaticType(); };
    } else if constexpr (std::is_base_of_v<EventBase, T>) {
        type.kind = ValueKind::Event;
        type.event = [](void* v) -> EventBase* { return &As<T>(v); };
    }
}

template <class T>
constexpr ValueType Describe() {
    ValueType type{.kind = ValueKind::Opaque, .size = sizeof(T)};
    if constexpr (std::is_default_constructible_v<T> && std::is_copy_assignable_v<T>) {
        type.create = []() -> void* { return new T(); };
        type.destroy = [](void* v) { delete &As<T>(v); };
        type.assign = [](void* to, const void* from) { As<T>(to) = As<const T>(from); };
    }
    ValueTypes::Complete(type, static_cast<T*>(nullptr));
    return type;
}

} // namespace ValueTypes

template <class T>
inline constexpr const ValueType* kValueType = &ValueTypes::kOf<std::remove_cvref_t<T>>;

/// Sets a value from text. Booleans and enumeration names are read in any letter case, and the elements of a list
/// are separated by commas. Gives false when the text does not fit, or the type has no text form.
bool ParseValue(const ValueType& type, void* value, std::string_view text);

/// Reads and writes an integer, character or enumeration of any width. Writing fails when the number does not fit.
int64_t LoadInteger(const ValueType& type, const void* value);
bool StoreInteger(const ValueType& type, void* value, int64_t number);

/// A new last element of a List; null when its length is fixed.
void* AppendElement(const ValueType& type, void* list);

/// The elements of a List, or the one of a Nullable.
inline void* ElementAt(const ValueType& type, const void* value, size_t index) {
    return static_cast<char*>(type.data(const_cast<void*>(value))) + index * type.element->size;
}
