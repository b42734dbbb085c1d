#pragma once

#include "engine/widgets/graphics/Graphic.h"

class Texture;

/// Shows a texture or render texture, and nothing without one.
class RawImage : public Graphic {
public:
    Shared<Texture> GetTexture() const { return picture.texture; }
    void SetTexture(const Shared<Texture>& value) { ChangeLook(picture.texture, value); }
    /// The part of the texture that is shown.
    Rect UvRect() const { return picture.uv; }
    void SetUvRect(const Rect& value) { ChangeLook(picture.uv, value); }

    void Paint(DrawList& list, const Rect& rect, Color tint) override;

private:
    struct Picture {
        Shared<Texture> texture;
        Rect uv{0, 0, 1, 1};
    } picture;

    REFLECT(RawImage, Graphic, FIELDS(picture), PROPERTY("uvRect", UvRect, SetUvRect));
};
