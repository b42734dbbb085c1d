/*
 * Derives one side from the other by the ratio; without a usable ratio it claims nothing and
 * leaves sizes alone.
 */
#include "engine/widgets/layout/AspectFitter.h"

DEFINE_TYPE(AspectFitter);

Extent AspectFitter::Measure(int axis, float width) {
    if (!HasRatio())
        return {};
    if (axis == kAxisY && fit == Mode::HeightFromWidth)
        return Extent() + width / ratio;
    if (axis == kAxisX && fit == Mode::WidthFromHeight && Box().HeightRule().unit == UILength::Unit::Fixed)
        return Extent() + Box().HeightRule().value * ratio;
    return {};
}

// With a ratio of 2, a 100 by 100 rectangle becomes 100 by 50 for Inside and 200 by 100 for Cover.
Vec2 AspectFitter::Fit(Vec2 size) const {
    if (!HasRatio())
        return size;
    const bool tooTall = size.y * ratio > size.x;
    const bool keepWidth = fit == Mode::HeightFromWidth || fit == (tooTall ? Mode::Inside : Mode::Cover);
    return keepWidth ? Vec2(size.x, size.x / ratio) : Vec2(size.y * ratio, size.y);
}
