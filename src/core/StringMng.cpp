/*
 * Converts between strings and byte arrays, and recognizes text that stands for an empty cell.
 */
#include "core/StringMng.h"

#include "engine/base/text/Strings.h"
#include "engine/base/text/Utf.h"

#include <algorithm>

namespace StringMng {

// Adds no NUL, so the caller must clear the buffer first if a shorter string is to end there.
void StringToByte(std::string_view str, std::span<uint8_t> strbyte) {
    std::ranges::copy(str.substr(0, strbyte.size()), strbyte.begin());
}

std::string ByteToString(std::span<const uint8_t> strbyte) {
    // Without a NUL the whole span is taken.
    return {strbyte.begin(), std::ranges::find(strbyte, 0)};
}

std::vector<uint8_t> GetBytes(std::string_view str) {
    std::vector<uint8_t> bytes;
    // Low byte first: "A" gives 0x41, 0x00.
    for (const char16_t unit : Utf::To16(str))
        bytes.insert(bytes.end(), {static_cast<uint8_t>(unit), static_cast<uint8_t>(unit >> 8)});
    return bytes;
}

bool IsEmpty(std::optional<std::string_view> str) {
    return !str || str->empty() || Strings::EqualsIgnoreCase(*str, "null");
}

} // namespace StringMng
