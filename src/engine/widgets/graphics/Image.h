#pragma once

#include "engine/widgets/graphics/Graphic.h"

class Sprite;

/// The side from which a partly filled image shows; the turns start at twelve o'clock.
ENUM(ImageFill, Left, Right, Bottom, Top, Clockwise, CounterClockwise);

/// A sprite, or without one a plain rectangle of its colour. A sprite with a border is drawn nine-sliced; any other
/// asks for its natural size.
class Image : public Graphic {
public:
    Shared<Sprite> GetSprite() const { return picture.sprite; }
    void SetSprite(const Shared<Sprite>& value);
    /// Empty without a sprite.
    std::string SpriteName() const;
    /// "Atlas/name", or a name in the default atlas. An empty name takes the sprite away.
    void SetSpriteName(std::string_view reference);
    /// Gives the rectangle the sprite's natural size.
    void SetNativeSize();

    /// How much of it shows, 0..1.
    float FillAmount() const { return picture.fillAmount; }
    void SetFillAmount(float value) { ChangeLook(picture.fillAmount, value > 0 ? Clamp01(value) : 0); }
    void SetFill(ImageFill value) { ChangeLook(fill, value); }
    /// Fits the sprite inside the rectangle instead of stretching it. Such an image shows nothing without a sprite.
    void SetPreserveAspect(bool value) { ChangeLook(preserveAspect, value); }
    bool IsGrayscale() const { return picture.grayscale; }
    /// For what is below it too.
    void SetGrayscale(bool value) { ChangeLook(picture.grayscale, value); }

    /// The part of `rect` in which it draws; empty when it draws nothing.
    Rect PaintedArea(const Rect& rect) const;

    Extent Measure(int axis, float width) override;
    void Restyle(PaintStyle& style) const override { style.grayscale |= picture.grayscale; }
    void Paint(DrawList& list, const Rect& rect, Color tint) override;

private:
    Vec2 NaturalSize() const;
    /// Where the whole sprite goes, before any fill.
    Rect PictureArea(const Rect& rect) const;
    Rect FilledPart(const Rect& rect) const;
    void PaintWhole(DrawList& list, const Rect& rect, const CornerColors& shade) const;

    struct Picture {
        Shared<Sprite> sprite;
        float fillAmount = 1;
        bool grayscale = false;
    } picture;
    ImageFill fill = ImageFill::Left;
    bool preserveAspect = false;
    /// Adds light instead of covering.
    bool additive = false;
    float borderScale = 1;

    REFLECT(Image, Graphic, FIELDS(picture, fill, preserveAspect, additive, borderScale),
            PROPERTY("sprite", SpriteName, SetSpriteName), PROPERTY("fillAmount", FillAmount, SetFillAmount),
            PROPERTY("grayscale", IsGrayscale, SetGrayscale));
};
