#pragma once

#include "engine/math/Scalar.h"

#include <string>
#include <string_view>

/// Channels run from 0 to 1 and are not multiplied by alpha. White by default, which tints nothing.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Color White() { return {}; }
    static constexpr Color Black() { return {0, 0, 0}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static constexpr Color Gray() { return {0.5f, 0.5f, 0.5f}; }
    static constexpr Color Red() { return {1, 0, 0}; }
    static constexpr Color Green() { return {0, 1, 0}; }
    static constexpr Color Blue() { return {0, 0, 1}; }
    static constexpr Color Yellow() { return {1, 0.92f, 0.016f}; }
    static constexpr Color Cyan() { return {0, 1, 1}; }
    static constexpr Color Magenta() { return {1, 0, 1}; }

    static constexpr Color FromBytes(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }

    /// An opaque colour from 0xRRGGBB.
    static constexpr Color FromRgb(std::uint32_t rgb) {
        return FromBytes(rgb >> 16 & 0xFF, rgb >> 8 & 0xFF, rgb & 0xFF);
    }

    /// Four bytes with red in the lowest, as vertices and pixels hold them.
    constexpr std::uint32_t Packed() const { return Byte(r) | Byte(g) << 8 | Byte(b) << 16 | Byte(a) << 24; }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    /// Brighter or darker, with the same alpha.
    constexpr Color Shaded(float factor) const { return {r * factor, g * factor, b * factor, a}; }

    constexpr Color operator+(Color other) const { return {r + other.r, g + other.g, b + other.b, a + other.a}; }
    constexpr Color operator-(Color other) const { return {r - other.r, g - other.g, b - other.b, a - other.a}; }
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
    constexpr bool operator==(const Color&) const = default;

private:
    static constexpr std::uint32_t Byte(float channel) { return SaturatingCast<std::uint8_t>(channel * 255 + 0.5f); }
};

constexpr Color Lerp(Color from, Color to, float t) {
    return from + (to - from) * Clamp01(t);
}

/// Reads "#rgb", "#rgba", "#rrggbb", "#rrggbbaa" or a basic name such as "red".
bool FromText(std::string_view text, Color& value);

/// "#rrggbb", with "aa" appended unless the colour is opaque.
std::string ToText(const Color& value);
