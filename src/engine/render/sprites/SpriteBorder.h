#pragma once

/// The margins of a nine-slice sprite, in design units.
struct SpriteBorder {
    float left = 0, bottom = 0, right = 0, top = 0;

    bool IsEmpty() const { return left + bottom + right + top <= 0; }
};
