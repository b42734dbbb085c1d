#include "engine/reflect/TypeInfo.h"

#include "engine/base/text/Format.h"

#include <map>
#include <stdexcept>

namespace {

using Registry = std::map<std::string_view, const TypeInfo& (*)()>;

Registry& Registered() {
    static Registry types;
    return types;
}

} // namespace

Value BoundMember::Get() const {
    if (member->kind == Member::Kind::Operation)
        return {};
    Value value(*member->type);
    if (value && member->kind == Member::Kind::Field)
        member->type->assign(value.Address(), member->Address(self));
    else if (value)
        member->read(self, nullptr, value.Address());
    return value;
}

bool BoundMember::Set(const Value& value) const {
    if (member->kind == Member::Kind::Operation)
        return false;
    const bool isField = member->kind == Member::Kind::Field;
    const Value converted = value.ConvertTo(isField ? *member->type : *member->parameters[0]);
    if (converted && isField)
        member->type->assign(member->Address(self), converted.Address());
    else if (converted)
        member->invoke(self, &converted, nullptr);
    return static_cast<bool>(converted);
}

Value BoundMember::Call(std::span<const Value> arguments) const {
    std::vector<Value> converted;
    for (const ValueType* parameter : member->parameters) {
        const size_t i = converted.size();
        converted.push_back(i < arguments.size() && arguments[i] ? arguments[i].ConvertTo(*parameter)
                                                                 : Value(*parameter));
        if (!converted.back())
            throw std::invalid_argument(Format("Argument {0} of {1} is of the wrong type", i + 1, member->name));
    }
    Value result = member->type ? Value(*member->type) : Value();
    member->invoke(self, converted.data(), result.Address());
    return result;
}

TypeInfo::TypeInfo(std::string_view name, std::span<const Member> members, const TypeInfo* base, uint32_t baseOffset,
                   Tracked* (*create)())
    : name(name), members(members), base(base), baseOffset(baseOffset), create(create) {
    if (base)
        for (const Field& field : base->fields)
            fields.push_back({field.member, baseOffset + field.offset});
    for (const Member& member : members)
        if (member.kind == Member::Kind::Field)
            fields.push_back({&member, member.offset});
}

TypeInfo::Registration::Registration(std::string_view qualifiedName, const TypeInfo& (*type)()) {
    const std::string_view name = qualifiedName.substr(qualifiedName.rfind(':') + 1);
    if (!Registered().emplace(name, type).second)
        throw std::logic_error(Format("Two reflected classes are named {0}", name));
}

const TypeInfo* TypeInfo::Find(std::string_view name) {
    const auto found = Registered().find(name);
    return found == Registered().end() ? nullptr : &found->second();
}

std::vector<const TypeInfo*> TypeInfo::All() {
    std::vector<const TypeInfo*> types;
    for (const auto& [name, type] : Registered())
        types.push_back(&type());
    return types;
}

bool TypeInfo::DerivesFrom(const TypeInfo& other) const {
    return this == &other || (base && base->DerivesFrom(other));
}

BoundMember TypeInfo::FindMember(void* object, std::string_view memberName, std::optional<Member::Kind> kind) const {
    for (const Member& member : members)
        if (member.name == memberName && member.kind == kind.value_or(member.kind) && (object || member.isStatic))
            return {&member, object};
    if (!base)
        return {};
    return base->FindMember(object ? static_cast<char*>(object) + baseOffset : nullptr, memberName, kind);
}
