#pragma once

#include "engine/render/gl/Gl.h"

/// Light and fog are worked out for each vertex, and a variant holds only what its batch needs, because without a
/// graphics card every instruction for a pixel counts.
struct MeshShaderVariant {
    bool depthOnly = false;
    bool shadowed = false;
    bool burning = false;
    bool fading = false;

    auto operator<=>(const MeshShaderVariant&) const = default;
};

/// Instances come from a float texture of this width. Each is a run of texels: the tint, the emissive colour with the
/// burn, the rim with the fade, and then three rows of a matrix for each joint.
constexpr int kInstanceTextureWidth = 1024;
constexpr int kMaterialTexels = 3;
constexpr int kJointTexels = 3;
/// The most models that one mesh joins, each with one instance.
constexpr int kJoinedParts = 16;
/// The vertex attribute that tells them apart.
constexpr int kPartAttribute = 4;

GlShader MakeMeshShader(MeshShaderVariant variant);
