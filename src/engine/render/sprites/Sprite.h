#pragma once

#include "engine/Prelude.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"
#include "engine/render/sprites/Bitmap.h"
#include "engine/render/sprites/SpriteBorder.h"

struct SpriteArt;

/// A named picture of an atlas. It is a description, painted at whatever size it comes to be drawn, and it lives as
/// long as the process.
class Sprite {
public:
    Sprite(std::string name, std::shared_ptr<const SpriteArt> art);

    const std::string& Name() const { return name; }
    /// The natural size, in design units.
    Vec2 Size() const;
    /// The margins that keep their size when the sprite is drawn sliced.
    SpriteBorder Border() const;
    /// How far shadows and glows reach beyond the rectangle that the sprite is drawn in.
    float Bleed() const;

    /// Paints the sprite and its bleed at about `scale` pixels a unit.
    Bitmap Paint(float scale) const;
    /// Where it writes letters or numerals, such as a slate's numeral, in its units with y down from its top left.
    std::vector<Rect> Writing() const;

private:
    std::string name;
    std::shared_ptr<const SpriteArt> art;
};
