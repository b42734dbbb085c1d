/*
 * Draws a sprite, or a plain rectangle without one, whole or filled in part. PictureArea settles
 * where the picture lies or that nothing is drawn, and both Paint and PaintedArea start from it.
 * The sprite's natural size feeds layout and the kept aspect.
 */
#include "engine/widgets/graphics/Image.h"

#include "engine/render/DrawList.h"
#include "engine/render/sprites/SpriteAtlas.h"

DEFINE_TYPE(Image);

void Image::SetSprite(const Shared<Sprite>& value) {
    const Vec2 before = NaturalSize();
    ChangeLook(picture.sprite, value);
    // Only a new natural size affects layout; swapping sprites of equal size just repaints.
    if (NaturalSize() != before)
        Box().InvalidateLayout();
}

std::string Image::SpriteName() const {
    return picture.sprite ? picture.sprite->Name() : std::string();
}

void Image::SetSpriteName(std::string_view reference) {
    SetSprite(reference.empty() ? Shared<Sprite>() : SpriteAtlas::Resolve(reference));
}

void Image::SetNativeSize() {
    if (picture.sprite)
        Box().SetSize(picture.sprite->Size());
}

Vec2 Image::NaturalSize() const {
    // A sprite with a border has no natural size, so it asks for no room and fills its rectangle
    // even when the aspect is to be kept.
    return picture.sprite && picture.sprite->Border().IsEmpty() ? picture.sprite->Size() : Vec2();
}

Extent Image::Measure(int axis, float /*width*/) {
    return {0, NaturalSize()[axis]};
}

Rect Image::FilledPart(const Rect& rect) const {
    const Vec2 part = rect.Size() * picture.fillAmount;
    switch (fill) {
    // At a fill of 0.25, a rectangle 200 wide keeps its rightmost 50.
    case ImageFill::Right: return {rect.XMax() - part.x, rect.y, part.x, rect.height};
    case ImageFill::Bottom: return {rect.x, rect.y, rect.width, part.y};
    case ImageFill::Top: return {rect.x, rect.YMax() - part.y, rect.width, part.y};
    default: return {rect.x, rect.y, part.x, rect.height};
    }
}

void Image::PaintWhole(DrawList& list, const Rect& rect, const CornerColors& shade) const {
    if (picture.sprite)
        list.AddSlicedSprite(*picture.sprite, rect, shade, borderScale);
    else
        list.AddRect(rect, shade);
}

Rect Image::PictureArea(const Rect& rect) const {
    if (rect.IsEmpty() || picture.fillAmount <= 0 || GetColor().a <= 0 || (preserveAspect && !picture.sprite))
        return {};
    if (const Vec2 natural = NaturalSize(); preserveAspect && natural.x > 0 && natural.y > 0) {
        // A picture of 100 by 50 in a rectangle of 200 by 200 is scaled by 2, the smaller ratio,
        // and covers 200 by 100 around the centre.
        const Vec2 half = natural * std::min(rect.width / natural.x, rect.height / natural.y) / 2;
        return Rect::FromCorners(rect.Center() - half, rect.Center() + half);
    }
    return rect;
}

Rect Image::PaintedArea(const Rect& rect) const {
    const Rect area = PictureArea(rect);
    // A radial fill is not a rectangle, so its whole area is reported.
    const bool cut = picture.fillAmount < 1 && fill != ImageFill::Clockwise && fill != ImageFill::CounterClockwise;
    return cut && !area.IsEmpty() ? FilledPart(area) : area;
}

void Image::Paint(DrawList& list, const Rect& rect, Color tint) {
    const Rect area = PictureArea(rect);
    if (area.IsEmpty())
        return;

    const CornerColors shade = Shade(tint);
    list.SetAdditive(additive);
    if (picture.fillAmount >= 1) {
        PaintWhole(list, area, shade);
    } else if (fill == ImageFill::Clockwise || fill == ImageFill::CounterClockwise) {
        list.AddRadialSprite(picture.sprite.Get(), area, shade, picture.fillAmount, fill == ImageFill::Clockwise);
    } else {
        // Clipping cuts the picture where the fill ends; painting into the smaller rectangle would
        // squeeze it instead.
        list.PushClip(FilledPart(area));
        PaintWhole(list, area, shade);
        list.PopClip();
    }
    // Reset so that additive drawing does not carry over to what is added to the list next.
    list.SetAdditive(false);
}
