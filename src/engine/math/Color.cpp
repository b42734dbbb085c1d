/*
 * Converts colours to and from text. Reading takes either hex digits after "#" or a name from a
 * fixed table, and sets the output just when the whole text is accepted. Writing gives hex, never
 * a name, from the colour rounded to bytes.
 */
#include "engine/math/Color.h"

#include <fmt/format.h>

#include <charconv>
#include <utility>

namespace {

// Names are compared exactly, so "Red" does not match.
constexpr std::pair<std::string_view, Color> kNamedColors[] = {
    {"white", Color::White()},
    {"black", Color::Black()},
    {"clear", Color::Clear()},
    {"gray", Color::Gray()},
    {"grey", Color::Gray()},
    {"red", Color::Red()},
    {"green", Color::Green()},
    {"blue", Color::Blue()},
    {"yellow", Color::Yellow()},
    {"cyan", Color::Cyan()},
    {"magenta", Color::Magenta()},
    {"orange", Color::FromRgb(0xFF8000)},
    {"purple", Color::FromRgb(0xA020F0)},
};

bool FromHexDigits(std::string_view digits, Color& value) {
    // Three or four digits mean one per channel, anything else is tried as two. Five digits then
    // fail the next test, being neither 6 nor 8.
    const size_t width = digits.size() == 3 || digits.size() == 4 ? 1 : 2;
    if (digits.size() != 3 * width && digits.size() != 4 * width)
        return false;
    // Alpha starts at 255, so that text without it gives an opaque colour.
    std::uint8_t bytes[4] = {0, 0, 0, 255};
    for (size_t channel = 0; channel * width < digits.size(); ++channel) {
        const char* first = digits.data() + channel * width;
        // The parse must use up the full width. This also catches a bad first digit, where the end
        // pointer stays at `first`.
        if (std::from_chars(first, first + width, bytes[channel], 16).ptr != first + width)
            return false;
        // Repeats the digit: 8 becomes 0x88 and f becomes 0xFF, so "#f80" equals "#ff8800".
        if (width == 1)
            bytes[channel] *= 0x11;
    }
    value = Color::FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
    return true;
}

} // namespace

bool FromText(std::string_view text, Color& value) {
    if (text.starts_with('#'))
        return FromHexDigits(text.substr(1), value);
    for (const auto& [name, color] : kNamedColors) {
        if (name == text) {
            value = color;
            return true;
        }
    }
    return false;
}

std::string ToText(const Color& value) {
    const std::uint32_t packed = value.Packed();
    // Packed holds red in its lowest byte, so the bytes are taken from the low end up to give the
    // order of the text.
    const std::string rgb = fmt::format("#{:02x}{:02x}{:02x}", packed & 0xFF, packed >> 8 & 0xFF, packed >> 16 & 0xFF);
    return packed >> 24 == 0xFF ? rgb : fmt::format("{}{:02x}", rgb, packed >> 24);
}
