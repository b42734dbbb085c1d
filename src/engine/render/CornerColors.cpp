/*
 * Blends a four-corner gradient at a point and tints it corner by corner.
 */
#include "engine/render/CornerColors.h"

Color CornerColors::At(float x, float y) const {
    // Blends along both horizontal edges by x, then between them by y.
    return Lerp(Lerp(bottomLeft, bottomRight, x), Lerp(topLeft, topRight, x), y);
}

CornerColors CornerColors::operator*(const Color& tint) const {
    return {topLeft * tint, topRight * tint, bottomLeft * tint, bottomRight * tint};
}
