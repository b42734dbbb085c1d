#pragma once

#include "engine/Prelude.h"
#include "engine/math/Mat4.h"
#include "engine/math/Rect.h"
#include "engine/render/CornerColors.h"
#include "engine/text/Glyph.h"

class Sprite;
class Texture;

// What a draw list remembers. It says nothing of pixels, so it holds for any size of screen.

struct DrawState {
    static constexpr Rect kNoClip{-1e6f, -1e6f, 2e6f, 2e6f};

    Mat4 transform;
    /// In the space of the list.
    Rect clip = kNoClip;
    float opacity = 1;
    bool grayscale = false;
    bool additive = false;

    Rect BoundsOf(const Rect& rect) const {
        const auto corner = [this](float x, float y) { return transform.TransformPoint({x, y, 0}).Xy(); };
        const Vec2 corners[] = {corner(rect.x, rect.y), corner(rect.XMax(), rect.y), corner(rect.x, rect.YMax()),
                                corner(rect.XMax(), rect.YMax())};
        return Rect::Around(corners);
    }
};

struct DrawItem {
    enum class Kind : uint8_t { Stretched, Sliced, Radial, Texture, Glyph };

    Kind kind = Kind::Stretched;
    /// An index into the list's states.
    uint32_t state = 0;
    /// Of a glyph: its origin, with the font size for width and height.
    Rect rect;
    CornerColors colors;

    /// Null for a plain colour.
    const Sprite* sprite = nullptr;
    float borderScale = 1;
    /// The share of a turn; negative for counter-clockwise.
    float turn = 0;

    Shared<Texture> texture;
    Rect uv;

    Glyph glyph;
    float outline = 0;
};
