#pragma once

#include "protocol/binary/Layout.h"

#include <bit>

namespace BinaryConverter {

/// Converts between records and buffers of a fixed layout: the fields back to back, little-endian, with no tags,
/// lengths or padding. The game connection does not use it; it speaks JSON.
///
/// What a type can't tell is declared with FIXED_FIELD: `.length` for an array, `.stringBytes` for a text or each text
/// of an array, and `.enumBytes` (1, 2, 4 or 8) to store an enumeration at another width.
class BinaryConverter {
public:
    /// Fills `record`, reusing its nested records and those of its arrays that have the right length. Gives the bytes
    /// consumed. Throws as Get() and Node::Read() do.
    template <class Record>
    static int32_t Read(std::span<const uint8_t> buffer, int32_t offset, Record& record) {
        return Get(Record::StaticType()).Read(buffer, offset, &record);
    }

    /// Gives the bytes written. An absent text or array of values is written as zeros; records must be present.
    template <class Record>
    static int32_t Write(std::span<uint8_t> buffer, int32_t offset, const Record& record) {
        return Get(Record::StaticType()).Write(buffer, offset, &record);
    }

    /// The type's layout, built once and kept; any thread may ask. Throws as Root's constructor does.
    static const Root& Get(const TypeInfo& type);

    static constexpr bool IsHostLittleEndian() { return std::endian::native == std::endian::little; }
    static constexpr bool HasSwappedWords() { return !IsHostLittleEndian() && std::endian::native != std::endian::big; }
};

} // namespace BinaryConverter
