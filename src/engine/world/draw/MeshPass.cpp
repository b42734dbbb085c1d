#include "engine/world/draw/MeshPass.h"

#include "engine/render/Display.h"
#include "engine/scene/EnabledList.h"
#include "engine/world/MeshRenderer.h"
#include "engine/world/draw/View.h"

#include <GLES3/gl3.h>

namespace {

constexpr int kInstanceUnit = 0;
constexpr int kShadowUnit = 1;
/// Allows for limbs that swing out of the bounds, and for shadows that fall into view.
constexpr float kCullingMargin = 3;

bool IsInView(const View& view, const SceneObject& object, const Model& model) {
    if (model.vertices.empty() || !view.camera.Sees(object))
        return false;
    Bounds bounds = model.bounds.Transformed(object.LocalToWorld());
    bounds.size += Vec3::One() * (2 * kCullingMargin);
    return view.frustum.Intersects(bounds);
}

size_t IndicesBefore(const Model& model, int layer) {
    size_t count = 0;
    for (int earlier = 0; earlier < layer; ++earlier)
        count += model.indices[earlier].size();
    return count;
}

} // namespace

void MeshPass::Prepare(const View& view) {
    Collect(view);
    shadowed = view.camera.RendersShadows() && !texels.empty();
    if (texels.empty())
        return;
    if (shadowed)
        shadowMap.Begin(view);
    UploadInstances();
    if (shadowed)
        DrawLayers(view, true, Model::kCastsShadow, Model::kCastsShadow);
}

void MeshPass::Draw(const View& view) {
    if (texels.empty())
        return;
    if (shadowed)
        shadowMap.Bind(kShadowUnit);
    glBindTexture(GL_TEXTURE_2D, instanceTexture.Id());
    DrawLayers(view, false, Model::kCastsShadow, Model::kSolid);

    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    DrawLayers(view, false, Model::kTranslucent, Model::kTranslucent);
}

void MeshPass::Collect(const View& view) {
    const auto size = [](const Batch& batch) { return batch.key.model->bounds.size.SqrLength(); };
    for (Batch& batch : batches)
        batch.meshes.clear();
    for (MeshRenderer* mesh : EnabledList<MeshRenderer>::View()) {
        const Model* model = mesh->GetModel();
        const Material& material = *mesh->GetMaterial();
        if (!model || material.burn >= 1 || material.fade <= 0 || !IsInView(view, *mesh->Object(), *model) ||
            !Display::Draws(*mesh->Object()))
            continue;
        const BatchKey key{model, material.burn > 0, material.fade < 1, mesh->CastsShadows()};
        auto batch = std::ranges::find(batches, key, &Batch::key);
        if (batch == batches.end())
            batch = batches.insert(std::ranges::upper_bound(batches, size({key}), {}, size), {key});
        batch->meshes.push_back(mesh);
    }

    texels.clear();
    for (Batch& batch : batches) {
        batch.firstTexel = static_cast<int>(texels.size());
        for (MeshRenderer* mesh : batch.meshes)
            AddInstance(*mesh);
    }
}

void MeshPass::AddInstance(MeshRenderer& mesh) {
    const Material& material = *mesh.GetMaterial();
    texels.push_back({material.tint.r, material.tint.g, material.tint.b, material.tint.a});
    texels.push_back({material.emissive.r, material.emissive.g, material.emissive.b, material.burn});
    texels.push_back({material.rim, material.fade});

    const auto addJoint = [this](const SceneObject& joint) {
        const Mat4& matrix = joint.LocalToWorld();
        for (int row = 0; row < kJointTexels; ++row)
            texels.push_back({matrix.At(row, 0), matrix.At(row, 1), matrix.At(row, 2), matrix.At(row, 3)});
    };
    addJoint(*mesh.Object());
    const std::vector<Ref<SceneObject>>& bones = mesh.Bones();
    for (size_t i = 0; i < mesh.GetModel()->bones.size(); ++i)
        addJoint(i < bones.size() && bones[i] ? *bones[i] : *mesh.Object());
}

void MeshPass::UploadInstances() {
    if (!instanceTexture)
        instanceTexture = GlObject(GlObject::Kind::Texture);
    const int rows = static_cast<int>(texels.size() - 1) / kInstanceTextureWidth + 1;
    texels.resize(static_cast<size_t>(rows) * kInstanceTextureWidth);
    glBindTexture(GL_TEXTURE_2D, instanceTexture.Id());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA32F, kInstanceTextureWidth, rows, 0, GL_RGBA, GL_FLOAT, texels.data());
}

void MeshPass::DrawLayers(const View& view, bool depthOnly, Model::Layer first, Model::Layer last) {
    std::optional<MeshShaderVariant> variantInUse;
    GlShader* shader = nullptr;
    for (size_t i = 0; i < batches.size(); ++i) {
        const Batch& batch = batches[first == Model::kTranslucent ? batches.size() - 1 - i : i];
        const Model& model = *batch.key.model;
        const size_t firstIndex = IndicesBefore(model, first);
        const size_t indexCount = IndicesBefore(model, last + 1) - firstIndex;
        if (batch.meshes.empty() || indexCount == 0 || (depthOnly && !batch.key.castsShadows))
            continue;
        const MeshShaderVariant variant{depthOnly, shadowed && !depthOnly, batch.key.burning,
                                        batch.key.fading && !depthOnly};
        if (std::exchange(variantInUse, variant) != variant)
            shader = &UseShader(view, variant);
        shader->Set("firstTexel", batch.firstTexel);
        shader->Set("texelsPerInstance", kMaterialTexels + kJointTexels * static_cast<int>(model.bones.size() + 1));
        Uploaded(model).Draw(firstIndex, indexCount, batch.meshes.size());
    }
}

GlShader& MeshPass::UseShader(const View& view, MeshShaderVariant variant) {
    if (!shaders.contains(variant))
        shaders.emplace(variant, MakeMeshShader(variant));
    GlShader& shader = shaders.at(variant);
    shader.Use();
    shader.Set("instances", kInstanceUnit);
    shader.Set("shadowMap", kShadowUnit);
    shader.Set("worldToClip", variant.depthOnly ? shadowMap.WorldToClip() : view.worldToClip);
    shader.Set("worldToShadow", shadowMap.WorldToClip());
    shader.Set("eye", view.position);
    shader.Set("toSun", -view.light.SunDirection());
    shader.Set("sunColor", view.light.sunColor);
    shader.Set("skyColor", view.light.skyColor);
    shader.Set("groundColor", view.light.groundColor);
    shader.Set("fogColor", view.camera.Background());
    shader.Set("fog", view.light.fog);
    return shader;
}

const GlMesh& MeshPass::Uploaded(const Model& model) {
    using Vertex = Model::Vertex;
    static const std::vector<GlAttribute> kAttributes = {
        {3, offsetof(Vertex, position)},
        {3, offsetof(Vertex, normal)},
        {4, offsetof(Vertex, color), GlAttribute::Type::NormalizedByte},
        {2, offsetof(Vertex, joint)}};
    GlMesh& mesh = uploads.try_emplace(&model, sizeof(Vertex), kAttributes).first->second;
    if (!mesh.IsUploaded()) {
        std::vector<uint32_t> indices;
        for (const std::vector<uint32_t>& layer : model.indices)
            indices.insert(indices.end(), layer.begin(), layer.end());
        mesh.Upload(model.vertices, indices);
    }
    return mesh;
}
