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
    DrawMesh(const DrawMesh&) = delete;
    DrawMesh& operator=(const DrawMesh&) = delete;
    ~DrawMesh();

    void Invalidate() { builtFor.reset(); }

    /// Builds the triangles first, unless those of the last call still hold. While meshes are gathered, they go out
    /// with the others at the end.
    void Draw(std::span<const DrawItem> items, std::span<const DrawState> states, const View& view,
              const Mat4& listToClip, bool depthTest);

    /// While one lives, the meshes of lists that are drawn one after another go out together as it ends, each in its
    /// own space and all in their order, in one call for each change of picture. Nothing but lists may draw into the
    /// target meanwhile, unless `DrawGathered` comes first. They may nest.
    class Gathering {
    public:
        Gathering();
        ~Gathering();
        Gathering(const Gathering&) = delete;
        Gathering& operator=(const Gathering&) = delete;
    };

    /// Draws what has been gathered so far, as before anything else draws, or paints over a picture on the page.
    static void DrawGathered();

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
    struct Gathered;

    void Build(std::span<const DrawItem> items, std::span<const DrawState> states, const View& view);
    void DrawNow(const Mat4& listToClip, bool depthTest);
    void AddTo(Gathered& gathered, const Mat4& listToClip, bool depthTest) const;

    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<Batch> batches;
    GlMesh mesh;
    bool uploaded = false;
    std::optional<View> builtFor;
    unsigned pictureGeneration = 0;
};
