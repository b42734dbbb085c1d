/*
 * Converts between UTF-8 and UTF-16 and measures UTF-8 in UTF-16 units, one character at a time.
 * Reading UTF-8 goes through Decode, and writing it through Append, so both directions replace
 * what is malformed instead of failing.
 */
#include "engine/base/text/Utf.h"

#include <unicode/utf16.h>
#include <unicode/utf8.h>

#include <algorithm>

namespace Utf {
namespace {

/// Negative for a malformed byte, of which just one is taken.
UChar32 Decode(std::string_view text, size_t& offset) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data() + offset);
    // The window ends with the text, so a character cut off there is malformed and nothing beyond
    // it is read.
    const auto available = static_cast<int32_t>(std::min<size_t>(text.size() - offset, U8_MAX_LENGTH));
    int32_t used = 0;
    UChar32 character = 0;
    U8_NEXT(bytes, used, available, character);
    // U8_NEXT may pass several bytes of a broken sequence. Taking one lets the next call start
    // afresh: E2 82 41 reads as two malformed bytes and then "A".
    offset += character < 0 ? 1 : used;
    return character;
}

} // namespace

char32_t Next(std::string_view text, size_t& offset) {
    const UChar32 character = Decode(text, offset);
    return character < 0 ? kReplacement : character;
}

void Append(std::string& text, char32_t character) {
    // U8_APPEND_UNSAFE checks nothing, so values that UTF-8 cannot encode are replaced beforehand.
    if (character > 0x10FFFF || U_IS_SURROGATE(character))
        character = kReplacement;
    char bytes[U8_MAX_LENGTH];
    size_t length = 0;
    U8_APPEND_UNSAFE(bytes, length, character);
    text.append(bytes, length);
}

// Asks Decode rather than Next, whose replacement looks the same as a genuine U+FFFD in the text.
bool IsValid(std::string_view text) {
    for (size_t offset = 0; offset < text.size();)
        if (Decode(text, offset) < 0)
            return false;
    return true;
}

size_t Length16(std::string_view text) {
    size_t units = 0;
    for (size_t offset = 0; offset < text.size();)
        units += U16_LENGTH(Next(text, offset));
    return units;
}

std::string_view Left16(std::string_view text, size_t units) {
    for (size_t offset = 0; offset < text.size();) {
        const size_t start = offset;
        const size_t needed = U16_LENGTH(Next(text, offset));
        // A surrogate pair is never split: with 2 units, "a" followed by U+1F600 gives just "a",
        // since 1 unit is left and 2 are needed.
        if (needed > units)
            return text.substr(0, start);
        units -= needed;
    }
    return text;
}

std::u16string To16(std::string_view text) {
    std::u16string units;
    for (size_t offset = 0; offset < text.size();) {
        const char32_t character = Next(text, offset);
        if (U_IS_BMP(character))
            units += static_cast<char16_t>(character);
        else
            units += {U16_LEAD(character), U16_TRAIL(character)};
    }
    return units;
}

std::string From16(std::u16string_view text) {
    std::string bytes;
    for (size_t offset = 0; offset < text.size();) {
        UChar32 character = 0;
        // An unpaired surrogate comes out as itself, and Append turns it into U+FFFD.
        U16_NEXT(text, offset, text.size(), character);
        Append(bytes, character);
    }
    return bytes;
}

} // namespace Utf
