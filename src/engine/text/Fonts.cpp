/*
 * Turns text into placed glyphs with HarfBuzz and glyphs into pixels with FreeType. Shaping and
 * ink boxes are measured in ems, so they hold for any size; only rasterizing needs a size in
 * pixels. Each font opens at its first use and stays open. Without its file, shaping still gives
 * advances and rasterizing gives a grey box. The open fonts and the shaping buffer are shared
 * without a lock, so calls must not overlap between threads.
 */
#include "engine/text/Fonts.h"

#include "engine/Prelude.h"
#include "engine/math/Scalar.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H
#include <hb.h>

namespace {

struct FontFile {
    const char* path;
    // The index within a collection file; 0 where the file holds a single font.
    unsigned face;
};

// In the order of FontId. Face 1 of a collection is the Korean one, which also holds the Japanese forms.
constexpr FontFile kFiles[] = {
    {"/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc", 1},
    {"/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc", 1},
    {"/usr/share/fonts/opentype/noto/NotoSerifCJK-Regular.ttc", 1},
    {"/usr/share/fonts/opentype/noto/NotoSerifCJK-Bold.ttc", 1},
    {"/usr/share/fonts/truetype/materialdesignicons-webfont/materialdesignicons-webfont.ttf", 0},
    {"/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf", 0},
};

/// FreeType counts in 64ths of a pixel.
constexpr float kSubpixels = 64;
/// The icon font is drawn for a line of its own; this centres it on capital letters.
constexpr float kIconRaise = -0.01f;
// In ems, for each character of a font that did not open: 12 pixels at a size of 20.
constexpr float kMissingAdvance = 0.6f;

// Makes a deleter type of a C release function, so that `Owned` calls it for the object it holds.
template <auto Release>
struct Releaser {
    void operator()(auto* object) const { Release(object); }
};
template <class T, auto Release>
using Owned = std::unique_ptr<T, Releaser<Release>>;

class Font {
public:
    explicit Font(const FontFile& file) : file(file) {
        // HarfBuzz counts references: the face keeps the blob and the font keeps the face, so both
        // locals may let go at the end of the constructor. On failure `shaper` stays null, which
        // is what the users of a font test.
        const Owned<hb_blob_t, hb_blob_destroy> blob(hb_blob_create_from_file_or_fail(file.path));
        if (!blob) {
            Log::Warning("The font {0} is not installed", file.path);
            return;
        }
        const Owned<hb_face_t, hb_face_destroy> shapingFace(hb_face_create(blob.get(), file.face));
        unitsPerEm = float(hb_face_get_upem(shapingFace.get()));
        shaper.reset(hb_font_create(shapingFace.get()));
    }

    hb_font_t* Shaper() const { return shaper.get(); }
    float UnitsPerEm() const { return unitsPerEm; }

    /// Opened apart from the shaper, since a run without a display never needs it.
    FT_Face Outlines() {
        FT_Library newLibrary = nullptr;
        // Once the library exists this is not tried again, even if the face failed to open. A font
        // whose file is missing never gets here.
        if (shaper && !library && FT_Init_FreeType(&newLibrary) == 0) {
            library.reset(newLibrary);
            if (FT_New_Face(newLibrary, file.path, file.face, &face) != 0)
                face = nullptr;
        }
        return face;
    }

private:
    FontFile file;
    float unitsPerEm = 1;
    Owned<hb_font_t, hb_font_destroy> shaper;
    Owned<FT_LibraryRec_, FT_Done_FreeType> library;
    FT_Face face = nullptr; ///< Owned by the library.
};

Font& Open(FontId id) {
    // A font that failed to open fills its place too, so its warning is logged only once.
    static std::optional<Font> fonts[std::size(kFiles)];
    std::optional<Font>& font = fonts[size_t(id)];
    return font ? *font : font.emplace(kFiles[size_t(id)]);
}

bool IsKana(char32_t code) {
    return code >= U'\u3040' && code <= U'\u30FF';
}

// Adds a border of one pixel and moves the origin to match, so the ink stays in place. `top`
// counts upwards: a 10 by 12 bitmap at left 2, top 9 becomes 12 by 14 at left 1, top 10.
GlyphImage WithMargin(const Bitmap& bitmap, int left, int top) {
    GlyphImage image{Bitmap(bitmap.width + 2, bitmap.height + 2), left - 1, top + 1};
    image.bitmap.Paste(bitmap, 1, 1);
    return image;
}

Bitmap ToBitmap(const FT_Bitmap& source) {
    Bitmap bitmap(int(source.width), int(source.rows));
    Pixel* out = bitmap.pixels.data();
    for (int y = 0; y < bitmap.height; ++y) {
        // `pitch` is the step in bytes from row to row, which padding can make larger than the row
        // itself.
        const uint8_t* row = source.buffer + ptrdiff_t(y) * source.pitch;
        for (int x = 0; x < bitmap.width; ++x) {
            // Colour pictures have four bytes a pixel, blue first and already multiplied by alpha.
            // Otherwise there is one byte of coverage, and writing it to all four channels gives
            // white in the same premultiplied form: 128 becomes half-transparent white.
            if (source.pixel_mode == FT_PIXEL_MODE_BGRA)
                *out++ = {row[4 * x + 2], row[4 * x + 1], row[4 * x], row[4 * x + 3]};
            else
                *out++ = {row[x], row[x], row[x], row[x]};
        }
    }
    return bitmap;
}

// A box standing on the baseline, 10 by 14 pixels at a size of 20. The minimum of 1 keeps it
// visible at tiny sizes.
GlyphImage MissingGlyph(float pixelSize) {
    Bitmap box(std::max(1, RoundToInt(pixelSize * 0.5f)), std::max(1, RoundToInt(pixelSize * 0.7f)));
    std::ranges::fill(box.pixels, Pixel{128, 128, 128, 128});
    return WithMargin(box, 0, box.height);
}

/// Emoji come as pictures of one size.
GlyphImage RasterizePicture(FT_Face face, const GlyphRequest& request) {
    if (FT_Select_Size(face, 0) != 0 || FT_Load_Glyph(face, request.glyph.index, FT_LOAD_COLOR) != 0)
        return {};
    // `y_ppem` is in 64ths too: for pictures of 100 pixels it is 6400, so a request for 25 pixels
    // gives 1600 / 6400 = 0.25.
    const float scale = request.pixelSize * kSubpixels / float(face->available_sizes[0].y_ppem);
    const auto scaled = [scale](int length) { return RoundToInt(float(length) * scale); };
    const Bitmap picture = ToBitmap(face->glyph->bitmap);
    if (picture.pixels.empty())
        return {};
    // The margin comes after the resizing, so it stays one pixel wide at any scale.
    return WithMargin(picture.Resized(std::max(1, scaled(picture.width)), std::max(1, scaled(picture.height))),
                      scaled(face->glyph->bitmap_left), scaled(face->glyph->bitmap_top));
}

// Replaces the glyph by its outer border, filled, which grows it by `pixels` on every side: 10
// wide with an outline of 2 becomes 14. Without a stroker the glyph keeps its plain shape.
void Thicken(FT_Library library, FT_Glyph& glyph, float pixels) {
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(library, &stroker) != 0)
        return;
    FT_Stroker_Set(stroker, RoundToInt(pixels * kSubpixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    FT_Glyph_StrokeBorder(&glyph, stroker, /*inside*/ false, /*destroy*/ true);
    FT_Stroker_Done(stroker);
}

GlyphImage RasterizeOutline(FT_Face face, const GlyphRequest& request) {
    // Light hinting sharpens horizontal strokes and leaves the widths, and so the layout, alone.
    const FT_Int32 hinting = request.glyph.font == FontId::Icons ? FT_LOAD_NO_HINTING : FT_LOAD_TARGET_LIGHT;
    // A resolution of 0 means 72 dots per inch, where a point is a pixel. Embedded bitmaps are
    // refused because the shift and the stroker need an outline.
    if (FT_Set_Char_Size(face, 0, RoundToInt(request.pixelSize * kSubpixels), 0, 0) != 0 ||
        FT_Load_Glyph(face, request.glyph.index, hinting | FT_LOAD_NO_BITMAP) != 0)
        return {};
    // Must come before `FT_Get_Glyph`, which copies the outline. A shift of 0.25 pixels is 16
    // units.
    FT_Outline_Translate(&face->glyph->outline, RoundToInt(request.shift * kSubpixels), 0);

    FT_Glyph glyph = nullptr;
    if (FT_Get_Glyph(face->glyph, &glyph) != 0)
        return {};
    if (request.outline > 0)
        Thicken(face->glyph->library, glyph, request.outline);
    GlyphImage image;
    // On success `glyph` is replaced by a bitmap glyph, and only then is the cast valid. On
    // failure it is still the outline, so the release below is right for both.
    if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, /*destroy*/ true) == 0) {
        const auto* rendered = reinterpret_cast<FT_BitmapGlyph>(glyph);
        image = WithMargin(ToBitmap(rendered->bitmap), rendered->left, rendered->top);
    }
    FT_Done_Glyph(glyph);
    return image;
}

std::map<std::string, char32_t, std::less<>> ReadIconNames() {
    constexpr char32_t kFirstIcon = 0xF000;
    constexpr char32_t kLastIcon = 0xF8FF;
    std::map<std::string, char32_t, std::less<>> icons;
    hb_font_t* shaper = Open(FontId::Icons).Shaper();
    for (char32_t code = kFirstIcon; shaper && code <= kLastIcon; ++code) {
        hb_codepoint_t index = 0;
        char name[64];
        // Where two codes share a name, `emplace` keeps the first, which is the lower code.
        if (hb_font_get_nominal_glyph(shaper, code, &index) && hb_font_get_glyph_name(shaper, index, name, sizeof name))
            icons.emplace(name, code);
    }
    return icons;
}

} // namespace

const char* Fonts::FilePath(FontId font) {
    return kFiles[size_t(font)].path;
}

bool Fonts::Covers(FontId font, char32_t code) {
    hb_font_t* shaper = Open(font).Shaper();
    hb_codepoint_t index = 0;
    return shaper && hb_font_get_nominal_glyph(shaper, code, &index);
}

std::optional<char32_t> Fonts::FindIcon(std::string_view name) {
    static const auto icons = ReadIconNames();
    const auto found = icons.find(name);
    return found == icons.end() ? std::nullopt : std::optional(found->second);
}

// Appends the glyphs of `text` from `begin` up to `end`, and leaves what `glyphs` already holds.
void Fonts::Shape(FontId id, std::u32string_view text, size_t begin, size_t end, std::vector<ShapedGlyph>& glyphs) {
    const Font& font = Open(id);
    if (!font.Shaper()) {
        for (size_t i = begin; i < end; ++i)
            glyphs.push_back({{id, 0}, uint32_t(i), kMissingAdvance});
        return;
    }

    static const Owned<hb_buffer_t, hb_buffer_destroy> sharedBuffer(hb_buffer_create());
    hb_buffer_t* buffer = sharedBuffer.get();
    hb_buffer_clear_contents(buffer);
    // The whole text goes in, so that the shaper sees the neighbours of the run. Clusters
    // therefore count from the start of `text`: with `begin` 5, the first character has cluster 5.
    hb_buffer_add_utf32(buffer, reinterpret_cast<const uint32_t*>(text.data()), int(text.size()), unsigned(begin),
                        int(end - begin));
    // Han characters alone do not tell the language, but a single kana in the run marks it as
    // Japanese and lets the font pick those forms.
    const bool japanese = std::ranges::any_of(text.substr(begin, end - begin), IsKana);
    hb_buffer_set_language(buffer, hb_language_from_string(japanese ? "ja" : "en", -1));
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    // Guessing fills in only what is still unset, here the script, so language and direction have
    // to be set before it.
    hb_buffer_guess_segment_properties(buffer);
    // Digits and punctuation on their own should look as they do among Latin letters.
    if (hb_buffer_get_script(buffer) == HB_SCRIPT_INVALID)
        hb_buffer_set_script(buffer, HB_SCRIPT_LATIN);
    // A caret has to fit between the letters of "fi".
    const hb_feature_t noLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
    hb_shape(font.Shaper(), buffer, &noLigatures, 1);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, nullptr);
    const float em = font.UnitsPerEm();
    const float raise = id == FontId::Icons ? kIconRaise : 0;
    for (unsigned i = 0; i < count; ++i) {
        // After shaping, `codepoint` holds a glyph index, no longer a character. The font's scale
        // is left at its units per em, so an advance of 600 in an em of 1000 gives 0.6.
        glyphs.push_back({{id, uint16_t(infos[i].codepoint)},
                          infos[i].cluster,
                          float(positions[i].x_advance) / em,
                          float(positions[i].x_offset) / em,
                          float(positions[i].y_offset) / em + raise});
    }
}

GlyphImage Fonts::Rasterize(const GlyphRequest& request) {
    FT_Face face = Open(request.glyph.font).Outlines();
    if (!face)
        return MissingGlyph(request.pixelSize);
    return FT_HAS_FIXED_SIZES(face) ? RasterizePicture(face, request) : RasterizeOutline(face, request);
}

std::optional<Rect> Fonts::InkBox(Glyph glyph) {
    const Font& font = Open(glyph.font);
    hb_glyph_extents_t extents{};
    // Blank glyphs such as a space have no ink, and give nothing, as does a font that did not
    // open.
    if (!font.Shaper() || !hb_font_get_glyph_extents(font.Shaper(), glyph.index, &extents) || extents.width == 0 ||
        extents.height == 0)
        return std::nullopt;
    // The shaper counts in font units, and its height goes down from the top.
    const float em = font.UnitsPerEm();
    // With a bearing of 700, a height of -720 and an em of 1000, the top is 0.7, the bottom -0.02
    // and the box 0.72 high.
    const float top = float(extents.y_bearing) / em;
    const float bottom = float(extents.y_bearing + extents.height) / em;
    return Rect{float(extents.x_bearing) / em, bottom, float(extents.width) / em, top - bottom};
}
