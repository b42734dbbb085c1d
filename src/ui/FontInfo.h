#pragma once

#include "engine/reflect/Reflect.h"
#include "engine/text/TextStyle.h"

#include <vector>

/// How a text that casts a shadow is dressed in one font.
struct FontMaterial {
    float outline = 0;
    Vec2 shadowOffset;
    RECORD(FontMaterial, FIELDS(outline, shadowOffset));
};

/// The font of a language.
struct FontInfo {
    Typeface font = Typeface::Sans;
    /// First the one with an outline, then the one without.
    std::vector<FontMaterial> materials;
    RECORD(FontInfo, FIELDS(font, materials));
};
