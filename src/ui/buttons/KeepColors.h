#pragma once

#include "engine/widgets/Widget.h"

/// Spares its object the grey of a disabled control, so that the red of the cost that disabled it is still seen.
class KeepColors : public Widget {
public:
    void Restyle(PaintStyle& style) const override {
        style.tint = Color::White();
        style.grayscale = false;
    }

    REFLECT(KeepColors, Widget);
};
