#pragma once

#include "engine/Prelude.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"

/// The screen as the game sees it, valid with or without a display: 1280x720 until told otherwise.
///
/// Screen pixels have their origin at the bottom left and are the unit of pointer positions. They need not be the
/// window's own pixels, at which everything is drawn whatever resolution the game asks for.
class Screen {
public:
    static int Width();
    static int Height();
    static Vec2 Size();

    /// The part of the screen that no notch or rounded corner covers.
    static Rect SafeArea();

    /// Fixes the number of lines. The width follows the window from then on, so that pixels stay square.
    static void SetResolution(int width, int height);

    /// How many window pixels one screen pixel covers.
    static float Density();

    static Vec2 WindowSize();

    /// Called by the display, or by a test in its place.
    static void SetWindowSize(int width, int height);
    /// The covered margins, in window pixels.
    static void SetSafeInsets(float left, float bottom, float right, float top);
};
