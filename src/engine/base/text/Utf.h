#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// UTF-8 text as the player and the servers count it: in UTF-16 units. A malformed byte reads as one U+FFFD.
namespace Utf {

constexpr char32_t kReplacement = 0xFFFD;

/// The character at `offset`, which must be inside the text and is moved past it.
char32_t Next(std::string_view text, size_t& offset);
void Append(std::string& text, char32_t character);
bool IsValid(std::string_view text);

size_t Length16(std::string_view text);
/// The longest start of `text` that has at most `units` UTF-16 units.
std::string_view Left16(std::string_view text, size_t units);
std::u16string To16(std::string_view text);
std::string From16(std::u16string_view text);

} // namespace Utf
