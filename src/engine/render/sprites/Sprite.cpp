/*
 * Answers questions about a sprite from its shared art, which must not be null;
 * SpriteAtlas::GetSprite passes placeholder art when it has no other.
 */
#include "engine/render/sprites/Sprite.h"

#include "engine/render/art/SpriteArt.h"

Sprite::Sprite(std::string name, std::shared_ptr<const SpriteArt> art) : name(std::move(name)), art(std::move(art)) {}

Vec2 Sprite::Size() const {
    return art->size;
}

SpriteBorder Sprite::Border() const {
    return art->border;
}

float Sprite::Bleed() const {
    return art->bleed;
}

Bitmap Sprite::Paint(float scale) const {
    return art->Paint(scale);
}

std::vector<Rect> Sprite::Writing() const {
    return art->Writing();
}
