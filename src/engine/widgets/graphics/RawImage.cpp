/*
 * Draws the chosen part of a texture, tinted, across the whole rectangle it is given.
 */
#include "engine/widgets/graphics/RawImage.h"

#include "engine/render/DrawList.h"
#include "engine/render/gl/Texture.h"

DEFINE_TYPE(RawImage);

void RawImage::Paint(DrawList& list, const Rect& rect, Color tint) {
    if (picture.texture)
        list.AddTexture(picture.texture, rect, Shade(tint), picture.uv);
}
