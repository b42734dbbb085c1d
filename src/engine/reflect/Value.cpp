/*
 * Makes, parses and converts values whose type is known only at run time. A failed step gives an
 * empty Value, never a half-converted one.
 */
#include "engine/reflect/Value.h"

namespace {

// Bool and Char16 are left out, so they do not convert to or from numbers.
bool IsInteger(const ValueType& type) {
    return type.kind == ValueKind::Signed || type.kind == ValueKind::Unsigned || type.kind == ValueKind::Enum;
}

std::optional<double> AsReal(const Value& value) {
    if (IsInteger(*value.Type()))
        return static_cast<double>(LoadInteger(*value.Type(), value.Address()));
    if (const float* real = value.As<float>())
        return *real;
    if (const double* real = value.As<double>())
        return *real;
    return std::nullopt;
}

} // namespace

Value::Value(const ValueType& valueType) {
    if (valueType.create) {
        type = &valueType;
        // A void pointer cannot be deleted, so the type's own destroy goes along with it.
        storage = std::shared_ptr<void>(valueType.create(), valueType.destroy);
    }
}

Value Value::Parse(const ValueType& type, std::string_view text) {
    const Value value(type);
    return value && ParseValue(type, value.Address(), text) ? value : Value();
}

Value Value::ConvertTo(const ValueType& wanted) const {
    // This returns a share of the same storage, not a copy; the conversions below make new
    // storage.
    if (!type || type == &wanted)
        return *this;
    if (const std::string* text = As<std::string>())
        return Parse(wanted, *text);
    // Reals are only a target here: an integer becomes a real, but a real never becomes an
    // integer.
    if (const auto real = AsReal(*this); real && wanted.kind == ValueKind::Real)
        return wanted.size == sizeof(float) ? Of(static_cast<float>(*real)) : Of(*real);

    const Value converted(wanted);
    // 300 does not fit one unsigned byte, so that conversion gives an empty value.
    if (IsInteger(*type) && IsInteger(wanted))
        return StoreInteger(wanted, converted.Address(), LoadInteger(*type, Address())) ? converted : Value();
    if (type->kind == ValueKind::Reference && wanted.kind == ValueKind::Reference)
        return wanted.setTarget(converted.Address(), type->target(Address())) ? converted : Value();
    return {};
}
