#pragma once

#include "engine/Prelude.h"
#include "engine/math/Geometry.h"

struct XmlElement;

/// Coloured triangles, each fixed to one bone, put together from the shapes of a definition in `resources/models/`
/// (see docs/art.md). Needs no display.
struct Model {
    /// A joint is what a vertex hangs on: 0 is the model's own object and n + 1 is bone n.
    static constexpr int kRootJoint = 0;

    struct Bone {
        std::string name;
        int parentJoint = kRootJoint;
        Vec3 position;
    };

    struct Vertex {
        /// In the space of the joint.
        Vec3 position;
        Vec3 normal;
        uint32_t color = 0;
        float joint = kRootJoint;
        /// 1 shows the colour as it is, whatever the light.
        float glow = 0;
    };

    /// The order in which triangles are drawn.
    enum Layer { kCastsShadow, kSolid, kTranslucent, kLayerCount };

    explicit Model(const XmlElement& definition);

    /// For an unknown or broken model, which is logged once, a placeholder. Null for an empty name.
    static Shared<const Model> Find(std::string_view name);
    static std::vector<std::string> Names();

    std::string name;
    /// Parents come first.
    std::vector<Bone> bones;
    std::vector<Vertex> vertices;
    std::array<std::vector<uint32_t>, kLayerCount> indices;
    /// At rest.
    Bounds bounds;
};
