#pragma once

#include <charconv>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// Small operations on text. Letter case and blanks are those of ASCII.
namespace Strings {

std::string_view Trim(std::string_view text);
/// Keeps empty pieces, so an empty text gives one.
std::vector<std::string_view> Split(std::string_view text, char separator);
/// The pieces between blanks.
std::vector<std::string_view> Words(std::string_view text);
std::string Join(std::span<const std::string> pieces, std::string_view separator);
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

inline bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

/// A decimal number with an optional sign and blanks around it; nothing when it is malformed or does not fit.
template <class Number>
std::optional<Number> Parse(std::string_view text) {
    text = Trim(text);
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

} // namespace Strings
