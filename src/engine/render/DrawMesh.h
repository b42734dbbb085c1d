#pragma once

#include "engine/render/DrawItem.h"
#include "engine/render/sprites/PictureCache.h"

/// The items of a draw list as triangles, for one way of looking at them.
class DrawMesh {
public:
    struct View {
        /// Pixels to a unit of the list.
        Vec2 density;
        /// The part of the list that fills the screen; nothing when it stands in the world.
        std::optional<Rect> screen;

        bool operator==(const View&) const = default;
    };

    DrawMesh();

    void Invalidate() { builtFor.reset(); }

    /// Builds the triangles first, unless those of the last call still hold.
    void Draw(std::span<const DrawItem> items, std::span<const DrawState> states, const View& view,
              const Mat4& listToClip);

private:
    struct Vertex {
        Vec3 position;
        Vec2 uv;
        /// Premultiplied.
        uint32_t color;
        float saturation;
        /// How far inside each side of the clip it lies.
        float clearance[4];
    };

    struct Batch {
        /// Null for the shared page.
        Shared<Texture> texture;
        size_t firstIndex = 0;
    };

    class Builder;

    void Build(std::span<const DrawItem> items, std::span<const DrawState> states, const View& view);

    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<Batch> batches;
    GlMesh mesh;
    std::optional<View> builtFor;
    unsigned pictureGeneration = 0;
};
