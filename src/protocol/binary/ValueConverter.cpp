/*
 * Turns single values into fixed-width bytes and back. The constructor settles a code and a width
 * from the type and the sizes declared for the field; Read() and Write() then switch on that code
 * and rely on a slot of exactly that width. Plain numbers are copied at their width in memory,
 * while dates and enumerations with a declared width pass through a 64-bit integer.
 */
#include "protocol/binary/ValueConverter.h"

#include "engine/base/text/Utf.h"

#include <bit>
#include <cstring>

namespace BinaryConverter {
namespace {

constexpr int32_t kDecimalSize = 16;

TypeCodeEx IntegerCode(uint32_t bytes, bool isSigned) {
    switch (bytes) {
    case 1: return isSigned ? TypeCodeEx::SByte : TypeCodeEx::Byte;
    case 2: return isSigned ? TypeCodeEx::Int16 : TypeCodeEx::UInt16;
    case 4: return isSigned ? TypeCodeEx::Int32 : TypeCodeEx::UInt32;
    default: return isSigned ? TypeCodeEx::Int64 : TypeCodeEx::UInt64;
    }
}

/// Copies a number between the host's byte order and the buffer's, in either direction.
void CopyNumber(void* to, const void* from, size_t size) {
    // Reversing the copy is its own inverse, which is why one function serves both directions. A
    // 4-byte 258 is stored as 02 01 00 00.
    std::memcpy(to, from, size);
    if constexpr (std::endian::native != std::endian::little)
        std::reverse(static_cast<uint8_t*>(to), static_cast<uint8_t*>(to) + size);
}

/// A single byte is unsigned; anything wider carries a sign.
int64_t ReadInteger(std::span<const uint8_t> slot) {
    // The last byte is the highest and decides the sign. FE FF starts as -1, and -1 << 8 | FE
    // gives -2, while a lone FE gives 254 and skips the loop.
    int64_t number = slot.size() == 1 ? slot.back() : static_cast<int8_t>(slot.back());
    for (size_t i = slot.size() - 1; i-- > 0;)
        number = number << 8 | slot[i];
    return number;
}

// Takes the lowest byte first, so 300 in two bytes becomes 2C 01. High bytes that find no room in
// the slot are dropped.
void WriteInteger(std::span<uint8_t> slot, int64_t number) {
    for (uint8_t& byte : slot) {
        byte = static_cast<uint8_t>(number);
        number >>= 8;
    }
}

std::string ReadString(std::span<const uint8_t> slot) {
    // Only zeros at the end are padding; one inside the text is kept. A slot of zeros gives an
    // empty text.
    while (!slot.empty() && slot.back() == 0)
        slot = slot.first(slot.size() - 1);
    // The writer cuts by bytes, so the last character may be broken.
    return Utf::From16(Utf::To16(std::string(slot.begin(), slot.end())));
}

/// The last byte is always zero.
void WriteString(std::span<uint8_t> slot, std::string_view text) {
    std::ranges::fill(slot, 0);
    // A slot of 8 bytes holds at most 7 of text. The subtraction can't wrap, because the
    // ValueConverter constructor refuses a width below 1.
    std::ranges::copy(text.substr(0, slot.size() - 1), slot.begin());
}

} // namespace

// These three types are known by the address of their description and must be tested before the
// switch: by its kind alone an optional text would come out as Empty, and MakeNode() would look
// for a record in it.
TypeCodeEx GetTypeCode(const ValueType& type) {
    if (&type == kValueType<DateTime>)
        return TypeCodeEx::DateTime;
    if (&type == kValueType<long double>)
        return TypeCodeEx::Decimal;
    if (&type == kValueType<std::optional<std::string>>)
        return TypeCodeEx::String;
    switch (type.kind) {
    case ValueKind::Bool: return TypeCodeEx::Boolean;
    case ValueKind::Char16: return TypeCodeEx::Char;
    case ValueKind::Signed:
    case ValueKind::Enum: return IntegerCode(type.size, true);
    case ValueKind::Unsigned: return IntegerCode(type.size, false);
    case ValueKind::Real: return type.size == sizeof(float) ? TypeCodeEx::Single : TypeCodeEx::Double;
    case ValueKind::String: return TypeCodeEx::String;
    default: return TypeCodeEx::Empty;
    }
}

LayoutError::LayoutError(std::string_view problem, const Member& field, const TypeInfo& owner)
    : logic_error(Format("{0} '{1}.{2}'", problem, owner.Name(), field.name)) {}

// The width starts as the size in memory, which stands for plain numbers and dates. Texts,
// decimals and enumerations with a declared width replace it.
ValueConverter::ValueConverter(const ValueType& type, const Member& field, const TypeInfo& owner)
    : type(&type), code(GetTypeCode(type)), size(static_cast<int32_t>(type.size)) {
    if (code == TypeCodeEx::String) {
        size = field.layout.stringBytes;
        if (size == 0)
            throw LayoutError("'FixedStringAttribute' is not defined.", field, owner);
        if (size < 0)
            throw std::out_of_range("length");
    } else if (code == TypeCodeEx::Decimal) {
        size = kDecimalSize;
    } else if (type.kind == ValueKind::Enum && field.layout.enumBytes != 0) {
        // Without a declared width an enumeration keeps its integer code and is copied like any
        // number.
        code = TypeCodeEx::Enum;
        size = field.layout.enumBytes;
        if (size != 1 && size != 2 && size != 4 && size != 8)
            throw std::out_of_range("size");
    }
}

void ValueConverter::Read(std::span<const uint8_t> slot, void* value) const {
    switch (code) {
    case TypeCodeEx::Empty: break;
    // A layout with such a field can still be built and measured. The exception comes only when a
    // conversion reaches the field, after those before it were done.
    case TypeCodeEx::Decimal: throw std::logic_error("a decimal field can't be read");
    // Any byte but zero counts as true, though Write() stores just 0 or 1.
    case TypeCodeEx::Boolean: *static_cast<bool*>(value) = slot[0] != 0; break;
    case TypeCodeEx::DateTime: *static_cast<DateTime*>(value) = DateTime(ReadInteger(slot)); break;
    case TypeCodeEx::Enum:
        if (!StoreInteger(*type, value, ReadInteger(slot)))
            throw std::out_of_range("the stored value does not fit its enumeration");
        break;
    case TypeCodeEx::String:
        if (type->kind == ValueKind::Nullable)
            *static_cast<std::optional<std::string>*>(value) = ReadString(slot);
        else
            *static_cast<std::string*>(value) = ReadString(slot);
        break;
    // The slot is as wide as the value in memory here, since the constructor changes the width
    // only for codes handled above.
    default: CopyNumber(value, slot.data(), slot.size());
    }
}

void ValueConverter::Write(std::span<uint8_t> slot, const void* value) const {
    switch (code) {
    case TypeCodeEx::Empty: break;
    case TypeCodeEx::Decimal: throw std::logic_error("a decimal field can't be written");
    case TypeCodeEx::Boolean: slot[0] = *static_cast<const bool*>(value) ? 1 : 0; break;
    case TypeCodeEx::DateTime: WriteInteger(slot, static_cast<const DateTime*>(value)->Ticks()); break;
    case TypeCodeEx::Enum: WriteInteger(slot, LoadInteger(*type, value)); break;
    case TypeCodeEx::String:
        // An absent text is written as zeros and so reads back as a present, empty one. The
        // temporary from value_or() lives until WriteString() returns, which keeps the view on it
        // valid.
        if (type->kind == ValueKind::Nullable)
            WriteString(slot, static_cast<const std::optional<std::string>*>(value)->value_or(""));
        else
            WriteString(slot, *static_cast<const std::string*>(value));
        break;
    default: CopyNumber(slot.data(), value, slot.size());
    }
}

} // namespace BinaryConverter
