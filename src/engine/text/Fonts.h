#pragma once

#include "engine/math/Rect.h"
#include "engine/render/sprites/Bitmap.h"
#include "engine/text/Glyph.h"

#include <optional>
#include <string_view>

/// Lengths are in ems.
struct ShapedGlyph {
    Glyph glyph;
    /// The index of the first character that it stands for.
    uint32_t cluster = 0;
    float advance = 0;
    float offsetX = 0;
    float offsetY = 0;
};

struct GlyphRequest {
    Glyph glyph;
    float pixelSize = 0;
    /// Thickens the shape by this many pixels all round.
    float outline = 0;
    /// Moves it right by a fraction of a pixel.
    float shift = 0;
};

/// White, unless it is an emoji, and with a clear margin of one pixel.
struct GlyphImage {
    Bitmap bitmap;
    /// From the origin on the baseline to the top-left corner, y up.
    int left = 0;
    int top = 0;
};

/// The installed fonts, each opened on first use. One that is missing gives one warning, and boxes for its glyphs.
/// Main thread only.
namespace Fonts {

const char* FilePath(FontId font);

bool Covers(FontId font, char32_t code);

/// The private-use character of the icon font that has this name.
std::optional<char32_t> FindIcon(std::string_view name);

/// Appends the glyphs of `text[begin, end)`.
void Shape(FontId font, std::u32string_view text, size_t begin, size_t end, std::vector<ShapedGlyph>& glyphs);

GlyphImage Rasterize(const GlyphRequest& request);

/// Where the glyph puts ink, in ems from its origin on the baseline, y up. Needs no display. Nothing for a glyph
/// without ink, such as a blank.
std::optional<Rect> InkBox(Glyph glyph);

} // namespace Fonts
