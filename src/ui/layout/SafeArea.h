#pragma once

#include "engine/Prelude.h"
#include "engine/math/Rect.h"

/// Keeps its rectangle, whose parent covers the screen, clear of notches and rounded corners.
class SafeArea : public Component {
private:
    void OnCreate() override;
    void Apply();

    /// In fractions of the screen.
    Rect rect;

    REFLECT(SafeArea, Component, OPERATIONS(Apply));
};
