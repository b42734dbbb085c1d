#include "patch/sqlite/SqliteNode.h"

#include "patch/sqlite/SqliteDatabase.h"

namespace {

bool IsNumeric(std::string_view part) {
    return part.find_first_not_of("0123456789") == std::string_view::npos;
}

const ValueType& Unwrapped(const ValueType& type) {
    return type.kind == ValueKind::Nullable ? *type.element : type;
}

SqliteProvider MemberProvider(const ValueType& record, std::string_view name, DateType kind, int32_t column) {
    const TypeInfo* owner = record.record ? &record.record() : nullptr;
    for (const TypeInfo::Field& field : owner ? owner->Fields() : std::span<const TypeInfo::Field>())
        if (field.Name() == name)
            return {std::string(name), kind, column, &field.Type(), owner, &field};
    for (const TypeInfo* level = owner; level; level = level->Base()) {
        for (const Member& member : level->OwnMembers()) {
            if (member.name == name && member.kind == Member::Kind::Property)
                return {std::string(name), kind, column, member.type, owner};
            if (member.name == name)
                throw std::invalid_argument(Format("MemberInfo '{0}' must be of type FieldInfo or PropertyInfo", name));
        }
    }
    throw std::runtime_error("Can not found object member");
}

BoundMember MemberOf(const SqliteProvider& provider, void* target) {
    if (const TypeInfo::Field* field = provider.field)
        return {field->member, static_cast<char*>(field->Address(target)) - field->member->offset};
    return provider.owner->FindMember(target, provider.name, Member::Kind::Property);
}

} // namespace

DateType SqliteProvider::ParseKind(std::string_view text) {
    const auto number = Strings::Parse<int32_t>(text);
    return number ? static_cast<DateType>(*number) : ParseEnum<DateType>(text).value_or(DateType::STRING);
}

void SqliteProvider::SetValue(void* target, const Value& value) const {
    MemberOf(*this, target).Set(value);
}

Value SqliteProvider::GetValue(void* target) const {
    return MemberOf(*this, target).Get();
}

bool SqliteNode::IsProperty(const ValueType& type) {
    return Unwrapped(type).kind != ValueKind::Record && type.kind != ValueKind::List;
}

void SqliteNode::PropertyParser(std::string_view name, DateType kind, int32_t column) {
    ParseParts(Strings::Split(name, '.'), kind, column);
}

void SqliteNode::ParseParts(Parts parts, DateType kind, int32_t column) {
    if (IsNumeric(parts[0]))
        throw std::invalid_argument(Format("Field value '{0}' must be of type string", parts[0]));
    auto child = std::ranges::find_if(propertys, [&](const Child& each) { return each.provider.name == parts[0]; });
    if (child == propertys.end())
        child = propertys.insert(child, MakeChild(MemberProvider(Unwrapped(*type), parts[0], kind, column)));
    ParseRest(*child, parts, kind, column);
}

SqliteNode::Child SqliteNode::MakeChild(SqliteProvider provider) {
    const ValueType& held = *provider.orignalType;
    if (IsProperty(held))
        return {std::move(provider), nullptr};
    if (held.kind == ValueKind::List)
        return {std::move(provider), std::make_unique<SqliteArray>(held)};
    return {std::move(provider), std::make_unique<SqliteNode>(held)};
}

void SqliteNode::ParseRest(const Child& child, Parts parts, DateType kind, int32_t column) {
    if (parts.size() > 1 && !child.node)
        throw std::runtime_error("Can not found object member");
    if (parts.size() > 1)
        child.node->ParseParts(parts.subspan(1), kind, column);
}

Value SqliteNode::ToObject(sqlite3_stmt* statement) const {
    Value object(*type);
    CopyTo(statement, object.Address());
    return object;
}

void SqliteNode::CopyTo(sqlite3_stmt* statement, void* target) const {
    if (type->kind == ValueKind::Nullable) {
        if (type->count(target) < 0)
            type->reset(target, 1);
        target = type->data(target);
    }
    for (const Child& child : propertys)
        child.provider.SetValue(target,
                                Materialise(child, statement, child.node ? child.provider.GetValue(target) : Value()));
}

Value SqliteNode::Materialise(const Child& child, sqlite3_stmt* statement, Value current) {
    if (!child.node)
        return SqliteDatabase::ProviderToValue(statement, child.provider);
    if (!current)
        return child.node->ToObject(statement);
    child.node->CopyTo(statement, current.Address());
    return current;
}

const SqliteProvider& SqliteNode::KeyProvider() const {
    for (const Child& child : propertys)
        if (child.provider.column == 0)
            return child.provider;
    throw std::runtime_error("Can not found Key property");
}

Value SqliteNode::GetKeyValue(void* target) const {
    if (!target)
        throw std::invalid_argument("target");
    return KeyProvider().GetValue(target);
}

void SqliteArray::ParseParts(Parts parts, DateType kind, int32_t column) {
    if (!IsNumeric(parts[0]))
        throw std::invalid_argument(Format("Field value '{0}' must be of type number", parts[0]));
    // A table has far fewer columns than 16 bits count.
    const size_t number = Strings::Parse<uint16_t>(parts[0]).value_or(0);
    if (number == 0)
        throw std::out_of_range(Format("There is no element '{0}'", parts[0]));
    propertys.resize(std::max(propertys.size(), number));
    Child& slot = propertys[number - 1];
    if (!slot.node)
        slot = MakeChild({.type = kind, .column = column, .orignalType = type->element});
    ParseRest(slot, parts, kind, column);
}

void SqliteArray::CopyTo(sqlite3_stmt* statement, void* target) const {
    const ptrdiff_t slots = std::ssize(propertys);
    if (type->count(target) != slots)
        type->reset(target, slots);
    const auto isGap = [](const Child& slot) { return !slot.provider.orignalType; };
    if (slots == 0 || type->count(target) < slots || std::ranges::any_of(propertys, isGap))
        throw std::runtime_error("The columns of an array must be numbered from 1, without gaps");
    for (ptrdiff_t i = 0; i < slots; ++i)
        type->element->assign(ElementAt(*type, target, i), Materialise(propertys[i], statement, {}).Address());
}
