#pragma once

#include "engine/world/Model.h"
#include "engine/world/draw/MeshShaders.h"
#include "engine/world/draw/ShadowMap.h"

class MeshRenderer;

/// Draws the meshes that a camera sees. All those of one model go out in one call, each with its own pose and material.
class MeshPass {
public:
    /// Collects the meshes and draws their shadow map, which leaves another target bound.
    void Prepare(const View& view);
    void Draw(const View& view);

private:
    struct BatchKey {
        const Model* model = nullptr;
        bool burning = false;
        bool fading = false;
        bool castsShadows = false;

        bool operator==(const BatchKey&) const = default;
    };

    struct Batch {
        BatchKey key;
        std::vector<MeshRenderer*> meshes;
        int firstTexel = 0;
    };

    /// The single meshes of several models, one after another, as one.
    struct Joined {
        std::vector<const Model*> models;
        Model::Layer first = Model::kCastsShadow;
        Model::Layer last = Model::kCastsShadow;
        GlMesh mesh;
        int64_t lastUsed = 0;
    };

    using Texel = std::array<float, 4>;

    void Collect(const View& view);
    void AddInstance(MeshRenderer& mesh);
    void UploadInstances();
    void DrawLayers(const View& view, bool depthOnly, Model::Layer first, Model::Layer last);
    GlShader& UseShader(const View& view, MeshShaderVariant variant);
    const GlMesh& Uploaded(const Model& model);
    const GlMesh& Joining(std::span<const Batch* const> parts, Model::Layer first, Model::Layer last);

    /// Kept from frame to frame, smallest model first: figures hide scenery before it is shaded. What is translucent is
    /// drawn the other way round, so that a blob shadow lies on top of a path.
    std::vector<Batch> batches;
    std::vector<Texel> texels;
    GlObject instanceTexture;
    ShadowMap shadowMap;
    bool shadowed = false;
    std::map<MeshShaderVariant, GlShader> shaders;
    /// The shaders whose uniforms hold the view's light and matrices.
    std::set<MeshShaderVariant> readied;
    /// Models live as long as the process.
    std::map<const Model*, GlMesh> uploads;
    /// Those drawn lately.
    std::vector<Joined> joined;
    std::vector<const Batch*> parts;
};
