/*
 * Paints sprites and glyphs on demand and packs them into one texture, the page, in horizontal
 * shelves. Get paints only what it has not stored yet, and Insert then finds a shelf and uploads
 * the pixels. A full page grows in height and keeps its content; at its limit, Reset empties it
 * and raises the generation, which invalidates the areas handed out before. Generation also
 * creates the page, so it must be called before Get.
 */
#include "engine/render/sprites/PictureCache.h"

#include "engine/render/DrawMesh.h"
#include "engine/render/sprites/Sprite.h"

#include <GLES3/gl3.h>

#include <bit>

namespace {

constexpr int kLargestPage = 4096;
constexpr int kFirstPageHeight = 256;
constexpr int kShelfStep = 8;

/// Sprites are painted at these scales only, so that one that is being animated is not painted in every frame.
constexpr float kScales[] = {0.125f, 0.25f, 0.375f, 0.5f, 0.625f, 0.75f, 1, 1.25f, 1.5f, 2, 2.5f, 3, 4, 6, 8};
constexpr float kScaleSlack = 0.98f;

// In pixels.
constexpr float kLargestSharedArea = 512 * 512;
constexpr float kLargestSharedSide = 2000;
constexpr float kLargestArea = 1920 * 1080;

// The slack lets a scale just above a step keep that step: 1.02 becomes 0.9996 and takes 1, while
// 1.03 becomes 1.0094 and takes 1.25. Anything beyond the last step gets 8.
float ScaleStep(float scale) {
    const float* step = std::ranges::lower_bound(kScales, scale * kScaleSlack);
    return step == std::end(kScales) ? step[-1] : *step;
}

// Packs the request into 64 bits, with lengths in sixteenths of a pixel: a size of 24.5 is stored
// as 392. The shift has eight bits below the font, so it must stay under 16 pixels.
uint64_t KeyOf(const GlyphRequest& request) {
    const auto sixteenths = [](float pixels) { return uint64_t(SaturatingCast<uint16_t>(pixels * 16)); };
    return uint64_t(request.glyph.font) << 56 | sixteenths(request.shift) << 48 | uint64_t(request.glyph.index) << 32 |
           sixteenths(request.pixelSize) << 16 | sixteenths(request.outline);
}

/// Repeats the edge all round, so that filtering picks up nothing of a neighbour.
Bitmap Extruded(const Bitmap& bitmap) {
    Bitmap extruded(bitmap.width + 2, bitmap.height + 2);
    extruded.Paste(bitmap, 1, 1);
    for (int y = 1; y <= bitmap.height; ++y) {
        extruded.At(0, y) = extruded.At(1, y);
        extruded.At(bitmap.width + 1, y) = extruded.At(bitmap.width, y);
    }
    // The sides are done by now, so copying whole rows fills the corners as well.
    std::copy_n(&extruded.At(0, 1), extruded.width, &extruded.At(0, 0));
    std::copy_n(&extruded.At(0, bitmap.height), extruded.width, &extruded.At(0, bitmap.height + 1));
    return extruded;
}

/// Into the bound texture.
void CopyTexture(const GlObject& source, int width, int height) {
    GLint previous = 0;
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &previous);
    const GlObject reader(GlObject::Kind::Framebuffer);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, reader.Id());
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, source.Id(), 0);
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, width, height);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, GLuint(previous));
}

} // namespace

PictureCache& PictureCache::Instance() {
    static PictureCache cache;
    return cache;
}

unsigned PictureCache::Generation() {
    // The page is also empty after Release or once its context has closed. Grow comes first, since
    // Reset already uploads the white pixel.
    if (!page) {
        glGetIntegerv(GL_MAX_TEXTURE_SIZE, &pageWidth);
        pageWidth = std::min(pageWidth, kLargestPage);
        Grow(kFirstPageHeight);
        Reset();
    }
    return generation;
}

PictureCache::Picture PictureCache::Solid() const {
    return {solid};
}

PictureCache::Picture PictureCache::Get(const Sprite& sprite, float scale) {
    scale = ScaleStep(scale);
    if (const auto found = sprites.find({&sprite, scale}); found != sprites.end())
        return {found->second};

    // The bleed is added on both sides of each axis.
    const Vec2 size = (sprite.Size() + Vec2::One() * 2 * sprite.Bleed()) * scale;
    const float longest = std::max(size.x, size.y);
    if (size.x * size.y > kLargestSharedArea || longest > kLargestSharedSide) {
        // A sprite of 3000 by 2000 pixels is shrunk by about 0.588, to some 1764 by 1176, which
        // keeps it within the largest area.
        const float shrink = std::min({1.0f, std::sqrt(kLargestArea / (size.x * size.y)), float(pageWidth) / longest});
        return {.texture = OwnTexture(sprite, scale * shrink)};
    }
    // Insert may clear the map through Reset, so the entry is added only afterwards.
    const Rect area = Insert(sprite.Paint(scale));
    return {sprites[{&sprite, scale}] = area};
}

Shared<Texture> PictureCache::OwnTexture(const Sprite& sprite, float scale) {
    LargeSprite& large = largeSprites[&sprite];
    // A new entry has scale 0 and is painted at once. Later a smaller scale reuses the texture,
    // and only one more than about 2% larger replaces it.
    if (large.scale < scale * kScaleSlack)
        large = {scale, MakeShared<Texture>(sprite.Paint(scale))};
    return large.texture;
}

PictureCache::Picture PictureCache::Get(const GlyphRequest& request) {
    const uint64_t key = KeyOf(request);
    if (const auto found = glyphs.find(key); found != glyphs.end())
        return found->second;
    const GlyphImage image = Fonts::Rasterize(request);
    const Rect area = Insert(image.bitmap);
    // A glyph without pixels is stored too, with an empty area, and is not rasterized again.
    return glyphs[key] = {area, {float(image.left), float(image.top)}};
}

void PictureCache::Bind() {
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, page.Id());
}

void PictureCache::Release() {
    page = {};
    pageWidth = pageHeight = 0;
    shelves.clear();
    sprites.clear();
    largeSprites.clear();
    glyphs.clear();
}

void PictureCache::Reset() {
    // What waits to be drawn still points at the old pictures.
    DrawMesh::DrawGathered();
    ++generation;
    // The large sprites stay, as their textures are not on the page.
    shelves.clear();
    sprites.clear();
    glyphs.clear();
    Bitmap white(1, 1);
    white.pixels[0] = {255, 255, 255, 255};
    solid = Insert(white);
}

void PictureCache::Grow(int newHeight) {
    // Storage from glTexStorage2D cannot be resized, so a taller page is a new texture. The old
    // one lives until the end of this method, for the copy. Areas are in pixels and remain valid,
    // but PixelSize changes.
    const GlObject old = std::exchange(page, GlObject(GlObject::Kind::Texture));
    Bind();
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, pageWidth, newHeight);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    if (old)
        CopyTexture(old, pageWidth, pageHeight);
    pageHeight = newHeight;
}

PictureCache::Shelf& PictureCache::FindShelf(int width, int height) {
    // Rounded up to steps of 8, so that similar heights share shelves: 20 becomes 24, which
    // accepts shelves from 24 to 32 high.
    height = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
    for (Shelf& shelf : shelves) {
        if (shelf.height >= height && shelf.height <= height + height / 3 && shelf.used + width <= pageWidth)
            return shelf;
    }
    const int y = shelves.empty() ? 0 : shelves.back().y + shelves.back().height;
    // The width also limits the height. After Reset only the white pixel's shelf, 8 high, remains,
    // so the second try succeeds: the tallest bitmap takes 2008, and 2016 fits the 2048 that ES 3
    // guarantees.
    if (y + height > pageWidth) {
        Reset();
        return FindShelf(width, height);
    }
    if (y + height > pageHeight)
        Grow(int(std::bit_ceil(unsigned(y + height))));
    return shelves.emplace_back(y, height);
}

Rect PictureCache::Insert(const Bitmap& bitmap) {
    if (bitmap.pixels.empty() || float(std::max(bitmap.width, bitmap.height)) > kLargestSharedSide)
        return {};
    const Bitmap extruded = Extruded(bitmap);
    Shelf& shelf = FindShelf(extruded.width, extruded.height);
    const int x = std::exchange(shelf.used, shelf.used + extruded.width);
    Bind();
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, shelf.y, extruded.width, extruded.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    extruded.pixels.data());
    // Leaves out the extruded edge.
    return {float(x + 1), float(shelf.y + 1), float(bitmap.width), float(bitmap.height)};
}
