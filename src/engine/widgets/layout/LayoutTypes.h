#pragma once

#include "engine/Prelude.h"
#include "engine/math/Rect.h"

constexpr int kAxisX = 0;
constexpr int kAxisY = 1;

/// A width or height: "auto", a number of design units, or a share of the parent such as "40%".
struct UILength {
    enum class Unit : uint8_t { Auto, Fixed, Percent };

    constexpr UILength() = default;
    constexpr UILength(float value, Unit unit = Unit::Fixed) : value(value), unit(unit) {}

    constexpr bool IsAuto() const { return unit == Unit::Auto; }
    constexpr bool operator==(const UILength&) const = default;

    float value = 0;
    Unit unit = Unit::Auto;
};
bool FromText(std::string_view text, UILength& length);
std::string ToText(const UILength& length);

/// Room along the four edges. Written "all", "horizontal vertical" or "left top right bottom".
struct Insets {
    float left = 0, top = 0, right = 0, bottom = 0;

    constexpr float Sum(int axis) const { return axis == kAxisX ? left + right : top + bottom; }
    constexpr Rect Shrink(const Rect& rect) const {
        return {rect.x + left, rect.y + bottom, std::max(0.0f, rect.width - Sum(kAxisX)),
                std::max(0.0f, rect.height - Sum(kAxisY))};
    }
    constexpr bool operator==(const Insets&) const = default;
};
bool FromText(std::string_view text, Insets& insets);
std::string ToText(const Insets& insets);

/// The room that something asks for along one axis.
struct Extent {
    /// How far it can be squeezed.
    float least = 0;
    float preferred = 0;

    constexpr Extent operator+(float room) const { return {least + room, preferred + room}; }
    constexpr Extent operator+(Extent other) const { return {least + other.least, preferred + other.preferred}; }
    friend constexpr Extent Max(Extent a, Extent b) {
        return {std::max(a.least, b.least), std::max(a.preferred, b.preferred)};
    }
};

/// The usual settings of anchors and pivot. An edge or a middle line is followed along its whole length.
ENUM(Anchor, Fill, Center, Left, Right, Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, LeftEdge, RightEdge,
     TopEdge, BottomEdge, MiddleRow, MiddleColumn);

/// Where a child stands across a row or column. Start is the left or the top. Stretch centres what has a set size.
ENUM(LayoutAlign, Auto, Start, Center, End, Stretch);

/// Where the children stand along a row or column that they do not fill.
ENUM(LayoutJustify, Start, Center, End, Between, Evenly);
