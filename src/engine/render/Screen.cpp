/*
 * Works out the screen in the game's pixels from the window's size and an optional fixed number of
 * lines. The height comes first, the density follows from it, and the width from the density.
 */
#include "engine/render/Screen.h"

namespace {

Vec2 windowSize{1280, 720};
Vec2 lowerInsets;
Vec2 upperInsets;
/// 0 until the game chooses a resolution.
int fixedLines = 0;

} // namespace

// With 720 lines in a 1920x1080 window the density is 1.5, which gives 1280 columns.
int Screen::Width() {
    return std::max(1, RoundToInt(windowSize.x / Density()));
}

int Screen::Height() {
    return fixedLines > 0 ? fixedLines : RoundToInt(windowSize.y);
}

Vec2 Screen::Size() {
    return {float(Width()), float(Height())};
}

Rect Screen::SafeArea() {
    return Rect::FromCorners(lowerInsets / Density(), Size() - upperInsets / Density());
}

void Screen::SetResolution(int width, int height) {
    if (width > 0 && height > 0)
        fixedLines = height;
}

float Screen::Density() {
    return windowSize.y / float(Height());
}

Vec2 Screen::WindowSize() {
    return windowSize;
}

void Screen::SetWindowSize(int width, int height) {
    if (width > 0 && height > 0)
        windowSize = {float(width), float(height)};
}

void Screen::SetSafeInsets(float left, float bottom, float right, float top) {
    lowerInsets = {left, bottom};
    upperInsets = {right, top};
}
