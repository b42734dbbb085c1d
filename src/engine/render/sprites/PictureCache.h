#pragma once

#include "engine/math/Rect.h"
#include "engine/render/gl/Texture.h"
#include "engine/text/Fonts.h"

class Sprite;

/// Sprites and glyphs, each painted at the sizes it has been drawn at, on one shared page: whatever their order, they
/// need no change of texture. The page grows as needed, and starts afresh when it can grow no more.
/// Only while drawing.
class PictureCache {
public:
    struct Picture {
        /// In pixels of the page, top row first. Empty if there is nothing to draw.
        Rect area;
        /// Of a glyph: from its origin to the top-left corner, y up.
        Vec2 corner;
        /// Set instead of the area for a sprite too large to share the page.
        Shared<Texture> texture;
    };

    static PictureCache& Instance();

    /// Changes when pictures that were handed out have become invalid.
    unsigned Generation();

    Picture Solid() const;
    /// At `scale` pixels a unit or somewhat more.
    Picture Get(const Sprite& sprite, float scale);
    Picture Get(const GlyphRequest& request);

    void Bind();
    /// Lets go of the page and of the sprites too large for it, once the context that they were made for has closed.
    void Release();
    /// The size of a pixel of the page, in texture coordinates.
    Vec2 PixelSize() const { return {1 / float(pageWidth), 1 / float(pageHeight)}; }

private:
    struct Shelf {
        int y = 0;
        int height = 0;
        int used = 0;
    };

    struct LargeSprite {
        float scale = 0;
        Shared<Texture> texture;
    };

    void Reset();
    void Grow(int newHeight);
    Shelf& FindShelf(int width, int height);
    Rect Insert(const Bitmap& bitmap);
    Shared<Texture> OwnTexture(const Sprite& sprite, float scale);

    GlObject page;
    int pageWidth = 0;
    int pageHeight = 0;
    unsigned generation = 0;
    std::vector<Shelf> shelves;
    Rect solid;
    std::map<std::pair<const Sprite*, float>, Rect> sprites;
    std::unordered_map<const Sprite*, LargeSprite> largeSprites;
    std::unordered_map<uint64_t, Picture> glyphs;
};
