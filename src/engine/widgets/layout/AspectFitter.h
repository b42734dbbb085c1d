#pragma once

#include "engine/widgets/Widget.h"

/// Keeps the ratio of width to height, about the pivot.
class AspectFitter : public Widget {
public:
    /// Inside and Cover start from the size that the rectangle would have had.
    NESTED_ENUM(Mode, Inside, Cover, HeightFromWidth, WidthFromHeight);

    /// Anything but a positive number switches the fitter off.
    float Ratio() const { return ratio; }
    void SetRatio(float value) { ChangeLayout(ratio, value); }
    void SetMode(Mode value) { ChangeLayout(fit, value); }

    Extent Measure(int axis, float width) override;
    Vec2 Fit(Vec2 size) const override;

private:
    bool HasRatio() const { return ratio > 0 && std::isfinite(ratio); }

    float ratio = 1;
    Mode fit = Mode::Inside;

    REFLECT(AspectFitter, Widget, FIELDS(ratio, fit));
};
