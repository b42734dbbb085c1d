#pragma once

// Declares what of a type can be reached by name: JSON keys, template fields and handlers, state operations, red dots
// and delayed calls. Whatever is not listed stays unknown to all of them.
//
//     struct Reward {                              class Prompt : public Component {
//         int32_t nItemID = 0;                         void OnConfirm();
//         int64_t nCount = 0;                          Ref<Text> title;
//         RECORD(Reward, FIELDS(nItemID, nCount));     REFLECT(Prompt, Component, FIELDS(title),
//         OPERATIONS(OnConfirm));
//     };                                           };
//                                                  DEFINE_TYPE(Prompt); // in Prompt.cpp
//
// The tables are templates, so a file pays only for the types whose tables it uses.

#include "engine/reflect/ForEach.h"
#include "engine/reflect/TypeInfo.h"

#include <cstddef>
#include <type_traits>
#include <utility>

/// For plain data. Goes last in the struct.
#define RECORD(Self, ...) DERIVED_RECORD(Self, void, __VA_ARGS__)
#define DERIVED_RECORD(Self, Base, ...) \
    REFLECT_TABLE(Self, Base, __VA_ARGS__) \
    template <class S = Self> \
    static const TypeInfo& StaticType() { \
        return DescribeType<S>(); \
    } \
    static_assert(true)

/// For components. Goes last in the class, and needs DEFINE_TYPE in its .cpp. A class that adds nothing to reach by
/// name, and that no template names, can do without.
#define REFLECT(Self, Base, ...) \
    REFLECT_TABLE(Self, Base, __VA_ARGS__) \
    static const TypeInfo& StaticType(); \
    BoundObject Reflection() override { \
        return {&StaticType(), this}; \
    } \
    static_assert(true)

/// Builds the table, and makes the class known by name. Goes in the class's namespace, or outside with its full name.
#define DEFINE_TYPE(Self) \
    const TypeInfo& Self::StaticType() { \
        return DescribeType<Self>(); \
    } \
    static const TypeInfo::Registration REFLECT_JOIN(typeRegistration, __LINE__)(#Self, &Self::StaticType)

#define FIELDS(...) FOR_EACH(REFLECT_FIELD, __VA_ARGS__)
/// References that a template may leave unbound.
#define OPTIONAL_FIELDS(...) FOR_EACH(REFLECT_OPTIONAL_FIELD, __VA_ARGS__)
/// A field whose key differs from its name.
#define FIELD_AS(field, key) REFLECT_FIELD_WITH(field, key, false, {})
/// `FIXED_FIELD(szData, .stringBytes = 500)`: see Member::Layout.
#define FIXED_FIELD(field, ...) REFLECT_FIELD_WITH(field, #field, false, {__VA_ARGS__})
/// `PROPERTY("text", Text, SetText)`.
#define PROPERTY(name, Getter, Setter) Reflect::Property<S, &S::Getter, &S::Setter>(name)
/// Member functions, static or not.
#define OPERATIONS(...) FOR_EACH(REFLECT_OPERATION, __VA_ARGS__)
/// One of several functions of a name: `OVERLOAD(OnOpen, void(int))`.
#define OVERLOAD(operation, ...) Reflect::Operation<S, Reflect::Pick<__VA_ARGS__>(&S::operation)>(#operation)

/// An object together with the table of its most derived reflected class.
struct BoundObject {
    BoundMember Find(std::string_view name) const { return type->FindMember(address, name); }
    BoundMember Find(std::string_view name, Member::Kind kind) const { return type->FindMember(address, name, kind); }
    BoundMember FindOperation(std::string_view name) const { return Find(name, Member::Kind::Operation); }

    const TypeInfo* type = nullptr;
    void* address = nullptr;
};

/// Base of the classes that use REFLECT.
class Reflectable : public Tracked {
public:
    virtual BoundObject Reflection() = 0;
    const TypeInfo& Type() const { return *const_cast<Reflectable*>(this)->Reflection().type; }
};

// What follows is the machinery.

#define REFLECT_JOIN(a, b) REFLECT_JOIN_EXPANDED(a, b)
#define REFLECT_JOIN_EXPANDED(a, b) a##b
#define REFLECT_FIELD(field) REFLECT_FIELD_WITH(field, #field, false, {})
#define REFLECT_OPTIONAL_FIELD(field) REFLECT_FIELD_WITH(field, #field, true, {})
#define REFLECT_FIELD_WITH(field, key, optional, ...) \
    Reflect::Field(key, kValueType<decltype(S::field)>, __builtin_offsetof(S, field), optional, __VA_ARGS__)
#define REFLECT_OPERATION(operation) Reflect::Operation<S, &S::operation>(#operation)

#define REFLECT_TABLE(Self, Base, ...) \
public: \
    using Reflected = Self; \
    template <class S> \
    static const TypeInfo& DescribeType() { \
        static constexpr Member kTable[] = {__VA_ARGS__ __VA_OPT__(, ) Member()}; \
        static const TypeInfo info = Reflect::Make<S, Base>(#Self, kTable, sizeof kTable / sizeof(Member) - 1); \
        return info; \
    }

namespace Reflect {

constexpr Member Field(std::string_view name, const ValueType* type, size_t offset, bool optional,
                       Member::Layout layout) {
    return {
        .name = name, .optional = optional, .type = type, .offset = static_cast<uint32_t>(offset), .layout = layout};
}

/// What a Value holds for a parameter or result of type T.
template <class T>
using Stored =
    std::conditional_t<std::is_same_v<std::remove_cvref_t<T>, std::string_view>, std::string, std::remove_cvref_t<T>>;

template <class R, class... Args>
struct Signature {
    static constexpr std::array<const ValueType*, sizeof...(Args)> kParameters{kValueType<Stored<Args>>...};

    static constexpr const ValueType* Result() {
        if constexpr (std::is_copy_assignable_v<Stored<R>>)
            return kValueType<Stored<R>>;
        return nullptr;
    }

    template <class S, auto kFunction>
    static void Invoke(void* self, const Value* arguments, void* result) {
        const auto call = [&]<size_t... I>(std::index_sequence<I...>) -> R {
            if constexpr (std::is_member_pointer_v<decltype(kFunction)>)
                return (static_cast<S*>(self)->*kFunction)(*static_cast<Stored<Args>*>(arguments[I].Address())...);
            else
                return kFunction(*static_cast<Stored<Args>*>(arguments[I].Address())...);
        };
        if constexpr (std::is_copy_assignable_v<Stored<R>>) {
            if (result) {
                *static_cast<Stored<R>*>(result) = call(std::index_sequence_for<Args...>());
                return;
            }
        }
        static_cast<void>(call(std::index_sequence_for<Args...>()));
    }
};

template <class R, class... Args>
Signature<R, Args...> SignatureOf(R (*)(Args...));
template <class R, class C, class... Args>
Signature<R, Args...> SignatureOf(R (C::*)(Args...));
template <class R, class C, class... Args>
Signature<R, Args...> SignatureOf(R (C::*)(Args...) const);

template <class F, class C>
constexpr auto Pick(F C::* function) {
    return function;
}
template <class F>
constexpr auto Pick(F* function) {
    return function;
}

template <class S, auto kFunction>
constexpr Member Operation(std::string_view name) {
    using Shape = decltype(SignatureOf(kFunction));
    return {.name = name,
            .kind = Member::Kind::Operation,
            .isStatic = !std::is_member_pointer_v<decltype(kFunction)>,
            .type = Shape::Result(),
            .parameters = Shape::kParameters,
            .invoke = &Shape::template Invoke<S, kFunction>};
}

template <class S, auto kGetter, auto kSetter>
constexpr Member Property(std::string_view name) {
    const Member getter = Operation<S, kGetter>(name);
    Member property = Operation<S, kSetter>(name);
    property.kind = Member::Kind::Property;
    property.type = getter.type;
    property.read = getter.invoke;
    return property;
}

template <class S, class Base>
TypeInfo Make(std::string_view name, const Member* members, size_t count) {
    Tracked* (*create)() = nullptr;
    if constexpr (std::is_base_of_v<Tracked, S> && std::is_default_constructible_v<S>)
        create = []() -> Tracked* { return new S(); };
    if constexpr (std::is_void_v<Base>) {
        return {name, {members, count}, nullptr, 0, create};
    } else {
        // Converting an address to a non-virtual base reads no memory, so unconstructed storage will do.
        alignas(S) static char storage[sizeof(S)];
        const typename Base::Reflected* base = reinterpret_cast<S*>(storage);
        const auto offset = static_cast<uint32_t>(reinterpret_cast<const char*>(base) - storage);
        return {name, {members, count}, &Base::StaticType(), offset, create};
    }
}

} // namespace Reflect
