#pragma once

#include "engine/Prelude.h"
#include "engine/math/Mat4.h"
#include "engine/math/Rect.h"
#include "engine/render/CornerColors.h"

#include <array>

class Sprite;
class TextLayout;
class Texture;
struct TextPaint;

/// Flat things to draw, back to front, y up. Filling it needs no display and paints nothing.
///
/// Keep it between frames and refill it only when something changed: drawing an unchanged list builds, uploads and
/// allocates nothing. Sprites, text and plain rectangles all go out in one draw call; only a texture, or a sprite of
/// hundreds of pixels each way, takes one of its own.
class DrawList {
public:
    DrawList();
    DrawList(DrawList&&) noexcept;
    DrawList& operator=(DrawList&&) noexcept;
    ~DrawList();

    /// Also resets the state below, and the watch for a cover. Keeps the memory.
    void Clear();
    size_t QuadCount() const;

    /// Watches for a plain rectangle, opaque and blended as usual, that hides all of `area`: it makes whatever was
    /// added before it pointless to draw, so the list drops that. Only a whole screen is worth watching.
    void WatchForCover(const Rect& area);
    /// Whether such a rectangle has come since the watch began.
    bool IsCovered() const;

    // State, for everything that is added afterwards.

    /// From the space of the rectangles to the space of the list. May mirror and rotate.
    void SetTransform(const Mat4& transform);
    void SetOpacity(float opacity);
    /// Drains the colour, as for a disabled control.
    void SetGrayscale(bool grayscale);
    /// Adds light instead of covering.
    void SetAdditive(bool additive);
    /// Narrows the clip to the bounds of `rect` under the current transform.
    void PushClip(const Rect& rect);
    void PopClip();

    void AddRect(const Rect& rect, const CornerColors& colors);
    /// Stretches the sprite over `rect`. For a bar's fill amount, put a clip around it.
    void AddSprite(const Sprite& sprite, const Rect& rect, const CornerColors& colors = {});
    /// Nine-slice; the borders shrink if `rect` is too small for them. Stretches a sprite that has none.
    void AddSlicedSprite(const Sprite& sprite, const Rect& rect, const CornerColors& colors = {},
                         float borderScale = 1);
    /// The share `amount` (0..1) of a full turn, from twelve o'clock. A null sprite is a plain rectangle.
    void AddRadialSprite(const Sprite* sprite, const Rect& rect, const CornerColors& colors, float amount,
                         bool clockwise = true);
    void AddTexture(const Shared<Texture>& texture, const Rect& rect, const CornerColors& colors = {},
                    const Rect& uv = {0, 0, 1, 1});
    /// Copies the glyphs of an arranged layout.
    void AddText(const TextLayout& layout, const TextPaint& paint);

    // These draw into the bound target, and are for use inside a pass of the display.

    /// Draws over the whole screen, which shows the part `view` of the list's space.
    void Draw(const Rect& view);
    /// Draws in the world. `pixelsPerUnit` is about how large a unit of the list comes out, and sets the sharpness.
    void Draw(const Mat4& listToClip, float pixelsPerUnit, bool depthTest);

private:
    struct Content;
    std::unique_ptr<Content> content;
};
