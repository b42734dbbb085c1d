#pragma once

#include "engine/math/Vector.h"
#include "engine/reflect/Enum.h"
#include "engine/render/CornerColors.h"

ENUM(TextAlign, Left, Center, Right);
ENUM(TextVerticalAlign, Top, Middle, Bottom);
ENUM(Typeface, Sans, Serif);

/// What happens to text that does not fit its box even at its smallest size. `Guard` cuts it short as `Ellipsis`
/// does, but as a last resort that counts as a fault of the layout.
ENUM(TextOverflow, Spill, Ellipsis, Guard);

/// All that decides where the glyphs stand. Sizes are in design units.
struct TextStyle {
    float size = 24;
    /// Auto-size: when above 0, the text shrinks as far as this in order to fit.
    float minSize = 0;
    Typeface typeface = Typeface::Sans;
    bool bold = false;
    TextAlign align = TextAlign::Left;
    TextVerticalAlign verticalAlign = TextVerticalAlign::Middle;
    bool wrap = true;
    TextOverflow overflow = TextOverflow::Spill;
    /// Whether tags are obeyed. Within rich text, `RichText::Literal` protects a run.
    bool rich = true;
    /// A multiple of the normal line height, which is 1.25 times the size.
    float lineSpacing = 1;

    bool operator==(const TextStyle&) const = default;
};

/// How laid-out text is coloured. Changing it needs no new layout.
struct TextPaint {
    /// A colour tag replaces this, but for its alpha.
    Color color{1, 1, 1, 1};
    /// Multiplies the colour across each glyph.
    CornerColors gradient;
    float outlineWidth = 0;
    Color outlineColor{0, 0, 0, 1};
    Vec2 shadowOffset;
    /// There is no shadow while this is transparent.
    Color shadowColor{0, 0, 0, 0};
};
