#pragma once

#include "engine/math/Rect.h"
#include "engine/render/gl/Gl.h"
#include "engine/render/gl/Texture.h"

class ParticleSystem;
class Sprite;
struct View;

/// Draws all the particles that a camera sees in one call, from one sheet of their sprites.
class ParticlePass {
public:
    ParticlePass();

    void Draw(const View& view);

private:
    struct Vertex {
        Vec3 position;
        Vec2 uv;
        /// Premultiplied. An alpha of 0 adds light, so both kinds of particle share one blend mode.
        uint32_t color = 0;
    };

    void Add(const View& view, ParticleSystem& system);
    Rect PlaceOnSheet(const Sprite& sprite);

    Bitmap sheet;
    Texture sheetTexture;
    std::map<const Sprite*, Rect> places;
    bool sheetChanged = false;
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    GlMesh mesh;
    GlShader shader;
};
