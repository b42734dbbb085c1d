/*
 * Reads and writes values through a ValueType, choosing the C++ type by kind and size.
 * ParseValue() is the entry for text and calls itself for the elements of lists and nullables.
 * Integers, enumerations and characters are written through StoreInteger(), which checks the
 * range, except 64-bit unsigned text, which is parsed directly.
 */
#include "engine/reflect/ValueType.h"

#include "engine/base/text/Strings.h"
#include "engine/base/text/Utf.h"

#include <cmath>
#include <cstring>
#include <limits>

namespace {

bool IsUnsigned(const ValueType& type) {
    // The narrow enumerations are all declared over unsigned types.
    return type.kind == ValueKind::Enum ? type.size < sizeof(int32_t) : type.kind != ValueKind::Signed;
}

template <class T>
int64_t Load(const void* value) {
    T number;
    std::memcpy(&number, value, sizeof number);
    return static_cast<int64_t>(number);
}

template <class T>
bool Store(void* value, int64_t number) {
    const auto narrow = static_cast<T>(number);
    // Checked before the copy, so a number that does not fit, such as 300 or -1 for uint8_t,
    // leaves the value untouched.
    if (!std::in_range<T>(number))
        return false;
    std::memcpy(value, &narrow, sizeof narrow);
    return true;
}

template <class T>
bool ParseNumber(void* value, std::string_view text) {
    const std::optional<T> number = Strings::Parse<T>(text);
    // Infinity and NaN are refused even where they parse.
    if (!number || !std::isfinite(*number))
        return false;
    *static_cast<T*>(value) = *number;
    return true;
}

bool ParseInteger(const ValueType& type, void* value, std::string_view text) {
    // The upper half of this range does not fit the int64_t used below.
    if (type.kind == ValueKind::Unsigned && type.size == sizeof(uint64_t))
        return ParseNumber<uint64_t>(value, text);
    // Names are tried first; text that matches none may still be the number of an entry.
    if (const EnumInfo::Entry* entry = type.enumeration ? type.enumeration().Find(Strings::Trim(text), true) : nullptr)
        return StoreInteger(type, value, entry->value);
    const auto number = Strings::Parse<int64_t>(text);
    return number && StoreInteger(type, value, *number);
}

bool ParseBool(bool& value, std::string_view text) {
    const bool yes = Strings::EqualsIgnoreCase(text, "true");
    if (!yes && !Strings::EqualsIgnoreCase(text, "false"))
        return false;
    value = yes;
    return true;
}

bool ParseList(const ValueType& type, void* value, std::string_view text) {
    // Blank text means a list of no elements.
    const auto pieces = Strings::Trim(text).empty() ? std::vector<std::string_view>() : Strings::Split(text, ',');
    type.reset(value, std::ssize(pieces));
    // Only a fixed array can fall short, as it keeps its length. For three elements "1,2,3,4"
    // fails, while "1,2" leaves the last at zero. The old contents are gone by now in either case.
    if (type.count(value) < std::ssize(pieces))
        return false;
    for (size_t i = 0; i < pieces.size(); ++i)
        if (!ParseValue(*type.element, ElementAt(type, value, i), Strings::Trim(pieces[i])))
            return false;
    return true;
}

} // namespace

int64_t LoadInteger(const ValueType& type, const void* value) {
    switch (type.size) {
    case 1: return IsUnsigned(type) ? Load<uint8_t>(value) : Load<int8_t>(value);
    case 2: return IsUnsigned(type) ? Load<uint16_t>(value) : Load<int16_t>(value);
    case 4: return IsUnsigned(type) ? Load<uint32_t>(value) : Load<int32_t>(value);
    default: return Load<int64_t>(value);
    }
}

bool StoreInteger(const ValueType& type, void* value, int64_t number) {
    // The size picks the width and IsUnsigned() the sign, so the range check matches the real
    // type.
    switch (type.size) {
    case 1: return IsUnsigned(type) ? Store<uint8_t>(value, number) : Store<int8_t>(value, number);
    case 2: return IsUnsigned(type) ? Store<uint16_t>(value, number) : Store<int16_t>(value, number);
    case 4: return IsUnsigned(type) ? Store<uint32_t>(value, number) : Store<int32_t>(value, number);
    default: return IsUnsigned(type) ? Store<uint64_t>(value, number) : Store<int64_t>(value, number);
    }
}

bool ParseValue(const ValueType& type, void* value, std::string_view text) {
    switch (type.kind) {
    case ValueKind::Bool: return ParseBool(*static_cast<bool*>(value), Strings::Trim(text));
    case ValueKind::Signed:
    case ValueKind::Unsigned:
    case ValueKind::Enum: return ParseInteger(type, value, text);
    case ValueKind::Real:
        return type.size == sizeof(float) ? ParseNumber<float>(value, text) : ParseNumber<double>(value, text);
    // The text is not trimmed, so a single space counts as a character. One that needs two UTF-16
    // units is refused.
    case ValueKind::Char16: return Utf::Length16(text) == 1 && StoreInteger(type, value, Utf::To16(text)[0]);
    case ValueKind::String: *static_cast<std::string*>(value) = text; return true;
    case ValueKind::Textual: return type.parse(text, value);
    // The reset makes the element exist before data() gives its address.
    case ValueKind::Nullable: type.reset(value, 1); return ParseValue(*type.element, type.data(value), text);
    case ValueKind::List: return ParseList(type, value, text);
    default: return false;
    }
}

void* AppendElement(const ValueType& type, void* list) {
    if (!type.resize)
        return nullptr;
    // An absent list counts -1, and its first element must go to index 0.
    const size_t index = std::max<ptrdiff_t>(type.count(list), 0);
    type.resize(list, index + 1);
    // The address is taken after resizing, which may move the elements; pointers from earlier
    // calls may then no longer hold.
    return ElementAt(type, list, index);
}
