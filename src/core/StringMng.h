#pragma once

#include "engine/base/text/Format.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace StringMng {

using ::Format;

/// Copies as much of `str` as fits to the start of `strbyte`, and leaves the rest of it alone.
void StringToByte(std::string_view str, std::span<uint8_t> strbyte);
/// Up to the first NUL.
std::string ByteToString(std::span<const uint8_t> strbyte);
/// As UTF-16, little-endian.
std::vector<uint8_t> GetBytes(std::string_view str);

/// Tables write "null" for an empty cell, so that counts as empty too, in any letter case.
bool IsEmpty(std::optional<std::string_view> str);
inline bool IsValid(std::optional<std::string_view> str) {
    return !IsEmpty(str);
}

} // namespace StringMng
