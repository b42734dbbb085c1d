#pragma once

#include "engine/reflect/Value.h"

#include <span>
#include <string_view>
#include <vector>

/// One entry of a type's table. `self` below is the address of an object of the type that declares the member.
struct Member {
    enum class Kind : uint8_t { Field, Property, Operation };

    /// Fixed sizes, for formats that store no lengths; 0 where none is given.
    struct Layout {
        int32_t length = 0;
        int32_t stringBytes = 0;
        int32_t enumBytes = 0;
    };

    std::string_view name;
    Kind kind = Kind::Field;
    /// A reference that a template may leave unbound.
    bool optional = false;
    bool isStatic = false;
    /// Of the field or property, or of the operation's result (null for none).
    const ValueType* type = nullptr;
    uint32_t offset = 0;
    Layout layout;
    /// Of an operation; a property has its setter's.
    std::span<const ValueType* const> parameters;
    /// Calls the operation or setter with arguments of exactly the parameters' types. `result` may be null.
    void (*invoke)(void* self, const Value* arguments, void* result) = nullptr;
    /// A property's getter.
    void (*read)(void* self, const Value*, void* result) = nullptr;

    void* Address(const void* self) const { return const_cast<char*>(static_cast<const char*>(self)) + offset; }
};

/// A member of one particular object.
struct BoundMember {
    explicit operator bool() const { return member != nullptr; }
    const Member* operator->() const { return member; }

    /// A copy of a field or property.
    Value Get() const;
    /// Sets a field or property; false when the value does not convert to its type.
    bool Set(const Value& value) const;
    /// Calls an operation. Arguments are converted as by Value::ConvertTo(); missing or empty ones are zero and extra
    /// ones are ignored. Throws std::invalid_argument for one that does not convert.
    Value Call(std::span<const Value> arguments = {}) const;

    const Member* member = nullptr;
    void* self = nullptr;
};

/// What is known of a record or class at run time. Made by RECORD and REFLECT; immutable, so any thread may use it.
class TypeInfo {
public:
    /// A field as seen from the whole object, whichever base declares it.
    struct Field {
        const Member* member;
        uint32_t offset;

        std::string_view Name() const { return member->name; }
        const ValueType& Type() const { return *member->type; }
        void* Address(const void* object) const { return const_cast<char*>(static_cast<const char*>(object)) + offset; }
    };

    TypeInfo(std::string_view name, std::span<const Member> members, const TypeInfo* base, uint32_t baseOffset,
             Tracked* (*create)());

    /// A class given to DEFINE_TYPE, by its name without namespaces; null when there is none.
    static const TypeInfo* Find(std::string_view name);
    static std::vector<const TypeInfo*> All();

    std::string_view Name() const { return name; }
    const TypeInfo* Base() const { return base; }
    bool DerivesFrom(const TypeInfo& other) const;
    /// The members that this type itself declares.
    std::span<const Member> OwnMembers() const { return members; }
    /// All fields, the bases' first.
    std::span<const Field> Fields() const { return fields; }

    /// The member of that name of the most derived type that has one. `object` is the address of an object of exactly
    /// this type, or null to reach static operations only.
    BoundMember FindMember(void* object, std::string_view memberName, std::optional<Member::Kind> kind = {}) const;

    /// A new object, owned by the caller; null for a record or an abstract class.
    Tracked* Create() const { return create ? create() : nullptr; }

    struct Registration {
        Registration(std::string_view qualifiedName, const TypeInfo& (*type)());
    };

private:
    /// A member of this type or of a base, with the offset of the base that declares it.
    struct Named {
        const Member* member;
        uint32_t offset;
    };

    std::string_view name;
    std::span<const Member> members;
    const TypeInfo* base;
    uint32_t baseOffset;
    Tracked* (*create)();
    std::vector<Field> fields;
    /// Every member that FindMember() can reach, by name; those of one name keep the order of the search, the most
    /// derived type's first.
    std::vector<Named> byName;
};

/// A record of any type, as it travels through code that does not know the type.
class AnyRecord {
public:
    AnyRecord() = default;

    template <class T>
    AnyRecord(const Shared<T>& record) : record(record.Pointer()), type(record ? &T::StaticType() : nullptr) {}

    explicit operator bool() const { return type != nullptr; }
    const TypeInfo* Type() const { return type; }
    void* Address() const { return record.get(); }

    /// Null unless the record is exactly a T.
    template <class T>
    Shared<T> As() const {
        return type == &T::StaticType() ? std::static_pointer_cast<T>(record) : nullptr;
    }

private:
    std::shared_ptr<void> record;
    const TypeInfo* type = nullptr;
};
