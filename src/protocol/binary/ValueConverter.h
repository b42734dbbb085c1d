#pragma once

#include "engine/Prelude.h"

namespace BinaryConverter {

/// The kinds of single value. `Enum` is an enumeration stored at a width of its field's choosing, and `Decimal`
/// (long double) only has room reserved.
ENUM(TypeCodeEx, Empty = 0, Boolean = 3, Char = 4, SByte = 5, Byte = 6, Int16 = 7, UInt16 = 8, Int32 = 9, UInt32 = 10,
     Int64 = 11, UInt64 = 12, Single = 13, Double = 14, Decimal = 15, DateTime = 16, String = 18, Enum = 20);

/// `Empty` for what is no single value. An enumeration counts as the signed integer of its width.
TypeCodeEx GetTypeCode(const ValueType& type);

/// A field lacks a size that its type can't supply, or has a type with no fixed layout.
struct LayoutError : std::logic_error {
    LayoutError(std::string_view problem, const Member& field, const TypeInfo& owner);
};

/// Turns one value into its little-endian bytes and back.
class ValueConverter {
public:
    ValueConverter() = default;
    /// For a value of `type`, which is the field's own or that of its elements.
    ValueConverter(const ValueType& type, const Member& field, const TypeInfo& owner);

    TypeCodeEx Code() const { return code; }
    int32_t Size() const { return size; }

    /// `slot` is exactly Size() bytes long.
    void Read(std::span<const uint8_t> slot, void* value) const;
    void Write(std::span<uint8_t> slot, const void* value) const;

private:
    const ValueType* type = nullptr;
    TypeCodeEx code = TypeCodeEx::Empty;
    int32_t size = 0;
};

} // namespace BinaryConverter
