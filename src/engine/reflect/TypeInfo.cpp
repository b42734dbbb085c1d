/*
 * Finds classes by name and members by class and name, then reads, sets or calls those members
 * through untyped addresses. Registration puts one function per class into a shared table, and
 * Find() and All() call it when the type is asked for. The constructor of TypeInfo flattens its
 * base's tables into its own, so FindMember() does one binary search instead of walking up the
 * bases. The BoundMember it returns holds the object's address already shifted to the declaring
 * type.
 */
#include "engine/reflect/TypeInfo.h"

#include "engine/base/text/Format.h"

#include <algorithm>
#include <stdexcept>
#include <unordered_map>

namespace {

/// Orders names by length and first letter before the rest, so that a search compares the characters of few of them.
constexpr auto kShortFirst = [](std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return a.size() < b.size();
    // The test for empty guards both a[0] and substr(1), which throws on an empty view.
    if (a.empty() || a[0] != b[0])
        return a < b;
    return a.substr(1) < b.substr(1);
};

using Registry = std::unordered_map<std::string_view, const TypeInfo& (*)()>;

Registry& Registered() {
    // Built at the first call, so a Registration made while statics are initialised finds it
    // ready.
    static Registry types;
    return types;
}

} // namespace

Value BoundMember::Get() const {
    if (member->kind == Member::Kind::Operation)
        return {};
    // Stays empty for a type that cannot be made or copied, and the caller then gets an empty
    // value.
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
    // A property converts to its setter's parameter type, which is what invoke expects.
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
        // One value is pushed per parameter whatever the caller passed, because invoke takes a
        // bare pointer without a count.
        converted.push_back(i < arguments.size() && arguments[i] ? arguments[i].ConvertTo(*parameter)
                                                                 : Value(*parameter));
        if (!converted.back())
            throw std::invalid_argument(Format("Argument {0} of {1} is of the wrong type", i + 1, member->name));
    }
    // Without a result type the address handed to invoke is null.
    Value result = member->type ? Value(*member->type) : Value();
    member->invoke(self, converted.data(), result.Address());
    return result;
}

TypeInfo::TypeInfo(std::string_view name, std::span<const Member> members, const TypeInfo* base, uint32_t baseOffset,
                   Tracked* (*create)())
    : name(name), members(members), base(base), baseOffset(baseOffset), create(create) {
    // With the base at offset 16, its field at offset 8 is listed here at 24.
    if (base)
        for (const Field& field : base->fields)
            fields.push_back({field.member, baseOffset + field.offset});
    for (const Member& member : members)
        if (member.kind == Member::Kind::Field)
            fields.push_back({&member, member.offset});

    // In the order of the search, numbered so that members of one name keep it.
    std::vector<std::pair<Named, size_t>> numbered;
    numbered.reserve(members.size() + (base ? base->byName.size() : 0));
    // The offset is 0 because Member::Address() adds the member's own offset later.
    for (const Member& member : members)
        numbered.emplace_back(Named{&member, 0}, numbered.size());
    // The base's table already holds what it inherited, so one level is enough.
    if (base)
        for (const Named& inherited : base->byName)
            numbered.emplace_back(Named{inherited.member, baseOffset + inherited.offset}, numbered.size());
    std::ranges::sort(numbered, [](const auto& a, const auto& b) {
        const std::string_view x = a.first.member->name;
        const std::string_view y = b.first.member->name;
        // The sort is not stable, so the number decides between equal names and keeps a derived
        // member ahead of the one it hides.
        return kShortFirst(x, y) || (x == y && a.second < b.second);
    });
    byName.reserve(numbered.size());
    for (const auto& [named, order] : numbered)
        byName.push_back(named);
}

TypeInfo::Registration::Registration(std::string_view qualifiedName, const TypeInfo& (*type)()) {
    // "game::Hero" gives "Hero"; without a colon rfind gives npos, and adding 1 wraps to 0, which
    // keeps the whole name. The table stores only this view, so the text must outlive it.
    const std::string_view name = qualifiedName.substr(qualifiedName.rfind(':') + 1);
    if (!Registered().emplace(name, type).second)
        throw std::logic_error(Format("Two reflected classes are named {0}", name));
}

const TypeInfo* TypeInfo::Find(std::string_view name) {
    const auto found = Registered().find(name);
    return found == Registered().end() ? nullptr : &found->second();
}

std::vector<const TypeInfo*> TypeInfo::All() {
    std::vector<std::pair<std::string_view, const TypeInfo& (*)()>> named(Registered().begin(), Registered().end());
    // The hash table has no fixed order; sorting makes the result the same on each run.
    std::ranges::sort(named, {}, &std::pair<std::string_view, const TypeInfo& (*)()>::first);
    std::vector<const TypeInfo*> types;
    for (const auto& [name, type] : named)
        types.push_back(&type());
    return types;
}

bool TypeInfo::DerivesFrom(const TypeInfo& other) const {
    return this == &other || (base && base->DerivesFrom(other));
}

BoundMember TypeInfo::FindMember(void* object, std::string_view memberName, std::optional<Member::Kind> kind) const {
    // Must use the comparison that sorted byName, or the search would miss names.
    const auto named =
        std::ranges::equal_range(byName, memberName, kShortFirst, [](const Named& it) { return it.member->name; });
    // The first match wins, so the most derived one. Without a requested kind, each member is
    // compared with its own kind and passes.
    for (const auto& [member, offset] : named)
        if (member->kind == kind.value_or(member->kind) && (object || member->isStatic))
            return {member, object ? static_cast<char*>(object) + offset : nullptr};
    return {};
}
