/*
 * Draws the meshes of a view in few calls, by packing the material and joint matrices of each
 * instance into a float texture and telling the shaders where to start reading. Prepare has to
 * come before Draw for the same view: it sorts visible meshes into batches, uploads the texture
 * and draws the shadow map, and Draw reuses those batches and offsets. Both go through DrawLayers,
 * which merges neighbouring batches where the order allows. Batches, shaders and uploaded meshes
 * outlive the frame.
 */
#include "engine/world/draw/MeshPass.h"

#include "engine/render/Display.h"
#include "engine/scene/EnabledList.h"
#include "engine/time/Time.h"
#include "engine/world/MeshRenderer.h"
#include "engine/world/draw/View.h"

#include <GLES3/gl3.h>

namespace {

// The instance texture is bound without choosing a unit, so this has to be the active one.
constexpr int kInstanceUnit = 0;
constexpr int kShadowUnit = 1;
/// Allows for limbs that swing out of the bounds, and for shadows that fall into view.
constexpr float kCullingMargin = 3;

bool IsInView(const View& view, const SceneObject& object, const Model& model) {
    if (model.vertices.empty() || !view.camera.Sees(object))
        return false;
    Bounds bounds = model.bounds.Transformed(object.LocalToWorld());
    // The size spans both sides, hence twice the margin: a box 1 wide becomes 7 wide, 3 more on
    // each side.
    bounds.size += Vec3::One() * (2 * kCullingMargin);
    return view.frustum.Intersects(bounds);
}

// Uploaded puts the layers back to back in this order, so the count is also where a layer starts.
// With layers of 30, 12 and 6 indices, kSolid starts at 30, and the first two layers together are
// 42.
size_t IndicesBefore(const Model& model, int layer) {
    size_t count = 0;
    for (int earlier = 0; earlier < layer; ++earlier)
        count += model.indices[earlier].size();
    return count;
}

} // namespace

void MeshPass::Prepare(const View& view) {
    // The uniforms belong to one view, so each shader has to be given them anew.
    readied.clear();
    const int64_t frame = Time::FrameCount();
    // In frame 100 a mesh last drawn in 99 stays and one from 98 goes. Without this, each passing
    // combination of models would keep its buffers.
    std::erase_if(joined, [&](const Joined& mesh) { return frame - mesh.lastUsed > 1; });
    Collect(view);
    // Set before anything is drawn, as DrawLayers chooses shader variants by it.
    shadowed = view.camera.RendersShadows() && !texels.empty();
    if (texels.empty())
        return;
    if (shadowed)
        shadowMap.Begin(view);
    // Leaves the instance texture bound, as the shadow draw below needs it.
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

    // Translucent triangles come last, over finished solid ones. They are still tested against
    // depth but write none, so they do not hide one another.
    glEnable(GL_BLEND);
    // Alpha has its own factors so that an opaque target stays opaque: half over full gives 0.5 +
    // 1 x 0.5 = 1, where the colour's factors would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    DrawLayers(view, false, Model::kTranslucent, Model::kTranslucent);
}

void MeshPass::Collect(const View& view) {
    const auto size = [](const Batch& batch) { return batch.key.model->bounds.size.SqrLength(); };
    // Only the meshes go. The batches stay in their sorted places, so an empty one is normal and
    // DrawLayers has to pass over it.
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
        // Batches of one model have the same size, so sorting by it also tends to put them side by
        // side, where DrawLayers can merge them.
        if (batch == batches.end())
            batch = batches.insert(std::ranges::upper_bound(batches, size({key}), {}, size), {key});
        batch->meshes.push_back(mesh);
    }

    texels.clear();
    // Offsets wait until the batches are complete, since an insertion would shift them. Laid out
    // in batch order, the instances of neighbours are contiguous, and an empty batch has the
    // offset of the next one.
    for (Batch& batch : batches) {
        batch.firstTexel = static_cast<int>(texels.size());
        for (MeshRenderer* mesh : batch.meshes)
            AddInstance(*mesh);
    }
}

void MeshPass::AddInstance(MeshRenderer& mesh) {
    const Material& material = *mesh.GetMaterial();
    // The material's pushes have to add up to kMaterialTexels, and the joints follow in the order
    // of Vertex::joint: the object itself, then the bones. DrawLayers computes the stride from the
    // same layout.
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
    // A missing bone takes the object's own matrix instead of being left out, since one joint
    // fewer would shift every instance behind it.
    for (size_t i = 0; i < mesh.GetModel()->bones.size(); ++i)
        addJoint(i < bones.size() && bones[i] ? *bones[i] : *mesh.Object());
}

void MeshPass::UploadInstances() {
    if (!instanceTexture)
        instanceTexture = GlObject(GlObject::Kind::Texture);
    // Rounds up: a full row gives 1, one texel more gives 2. The texels must not be empty, which
    // Prepare sees to.
    const int rows = static_cast<int>(texels.size() - 1) / kInstanceTextureWidth + 1;
    // Pads the last row, because glTexImage2D reads whole rows.
    texels.resize(static_cast<size_t>(rows) * kInstanceTextureWidth);
    glBindTexture(GL_TEXTURE_2D, instanceTexture.Id());
    // The texels are data and must not be mixed with their neighbours. The default filter would
    // also expect mipmaps, which this texture lacks.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA32F, kInstanceTextureWidth, rows, 0, GL_RGBA, GL_FLOAT, texels.data());
}

void MeshPass::DrawLayers(const View& view, bool depthOnly, Model::Layer first, Model::Layer last) {
    const bool backwards = first == Model::kTranslucent;
    // A depth pass neither reads the shadow map that it is drawing nor fades, so batches that
    // differ only in fading share a shader there. Burning counts in both passes.
    const auto variantOf = [&](const Batch& batch) {
        return MeshShaderVariant{depthOnly, shadowed && !depthOnly, batch.key.burning, batch.key.fading && !depthOnly};
    };
    // The index counts rule out models with nothing in the layers asked for, such as one without
    // translucent triangles.
    const auto isDrawn = [&](const Batch& batch) {
        const Model& model = *batch.key.model;
        return !batch.meshes.empty() && (!depthOnly || batch.key.castsShadows) &&
               IndicesBefore(model, last + 1) > IndicesBefore(model, first);
    };
    static const auto kPartTexels = [] {
        std::array<std::string, kJoinedParts> names;
        for (size_t i = 0; i < names.size(); ++i)
            names[i] = Format("partTexels[{0}]", i);
        return names;
    }();
    // For the models' own meshes, which have no parts.
    glVertexAttrib1f(kPartAttribute, -1);
    std::optional<MeshShaderVariant> variantInUse;
    GlShader* shader = nullptr;
    const auto use = [&](const MeshShaderVariant& variant) -> GlShader& {
        // The optional starts empty, so the first call always picks a shader. Later ones do so
        // only when the variant changes.
        if (std::exchange(variantInUse, variant) != variant)
            shader = &UseShader(view, variant);
        return *shader;
    };

    for (size_t i = 0; i < batches.size(); ++i) {
        const Batch& batch = batches[backwards ? batches.size() - 1 - i : i];
        if (!isDrawn(batch))
            continue;
        const Model& model = *batch.key.model;
        const MeshShaderVariant variant = variantOf(batch);

        // Single meshes of other models that the same shader draws next go out in the same call, as one mesh.
        const auto joins = [&](const Batch& other) { return other.meshes.size() == 1 && variantOf(other) == variant; };
        if (!backwards && joins(batch)) {
            parts.assign(1, &batch);
            size_t lastPart = i;
            for (size_t next = i + 1; next < batches.size() && parts.size() < kJoinedParts; ++next) {
                // Batches that draw nothing are passed over, but the first drawn one that cannot
                // join ends the run, or it would be drawn after larger models. With single meshes
                // A and C, an empty B between them and a D of four meshes, A and C are joined and
                // the loop goes on at D.
                if (!isDrawn(batches[next]))
                    continue;
                if (!joins(batches[next]))
                    break;
                parts.push_back(&batches[next]);
                lastPart = next;
            }
            if (parts.size() > 1) {
                GlShader& joinedShader = use(variant);
                // A part's place in this array is the number that Joining wrote into its vertices,
                // which is how each vertex finds its own instance.
                for (size_t part = 0; part < parts.size(); ++part)
                    joinedShader.Set(kPartTexels[part].c_str(), parts[part]->firstTexel);
                Joining(parts, first, last).Draw();
                // The part's value is not kept through a draw that read it from an array.
                glVertexAttrib1f(kPartAttribute, -1);
                i = lastPart;
                continue;
            }
        }

        const size_t firstIndex = IndicesBefore(model, first);
        const size_t indexCount = IndicesBefore(model, last + 1) - firstIndex;
        // Has to match what AddInstance pushes for one mesh, the extra joint being the object
        // itself.
        const int texelsPerInstance = kMaterialTexels + kJointTexels * static_cast<int>(model.bones.size() + 1);
        // The instances of the next batches of the model follow on in the texture: where the same shader draws them,
        // they go out in the same call, in the same order.
        size_t instances = batch.meshes.size();
        for (; !backwards && i + 1 < batches.size(); ++i) {
            const Batch& next = batches[i + 1];
            // In the colour pass, 3 meshes that cast shadows and 2 of the same model that do not
            // go out as 5 instances. In the depth pass the 2 end the run, since their texels lie
            // in the way of any that follow.
            const bool drawn = !next.meshes.empty() && (!depthOnly || next.key.castsShadows);
            if (next.key.model != &model || next.firstTexel != batch.firstTexel + int(instances) * texelsPerInstance ||
                (drawn && variantOf(next) != variant))
                break;
            if (drawn)
                instances += next.meshes.size();
            else if (!next.meshes.empty())
                break;
        }
        GlShader& instancedShader = use(variant);
        instancedShader.Set("firstTexel", batch.firstTexel);
        instancedShader.Set("texelsPerInstance", texelsPerInstance);
        Uploaded(model).Draw(firstIndex, indexCount, instances);
    }
}

GlShader& MeshPass::UseShader(const View& view, MeshShaderVariant variant) {
    if (!shaders.contains(variant))
        shaders.emplace(variant, MakeMeshShader(variant));
    GlShader& shader = shaders.at(variant);
    // Comes before the uniforms, which GL sets on the program in use.
    shader.Use();
    // A program keeps its uniforms, and these hold for the whole view.
    if (!readied.insert(variant).second)
        return shader;
    shader.Set("instances", kInstanceUnit);
    shader.Set("shadowMap", kShadowUnit);
    // Depth variants serve only the shadow pass and the others only the colour pass, so one
    // program never needs both matrices in a view.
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
    // Colour is read as four bytes scaled to 0..1, and the last entry takes joint and glow
    // together, so those two have to stay adjacent in Vertex.
    static const std::vector<GlAttribute> kAttributes = {
        {3, offsetof(Vertex, position)},
        {3, offsetof(Vertex, normal)},
        {4, offsetof(Vertex, color), GlAttribute::Type::NormalizedByte},
        {2, offsetof(Vertex, joint)}};
    // A map does not move its entries, so the reference stays good as more models are added.
    GlMesh& mesh = uploads.try_emplace(&model, sizeof(Vertex), kAttributes).first->second;
    if (!mesh.IsUploaded()) {
        std::vector<uint32_t> indices;
        // The order of the layers here is what IndicesBefore counts on.
        for (const std::vector<uint32_t>& layer : model.indices)
            indices.insert(indices.end(), layer.begin(), layer.end());
        mesh.Upload(model.vertices, indices);
    }
    return mesh;
}

// Returns a reference into a vector that the next call may move, so it is to be drawn at once.
const GlMesh& MeshPass::Joining(std::span<const Batch* const> parts, Model::Layer first, Model::Layer last) {
    // The models have to match in order too, because a part's number is its place in the list.
    const auto isThis = [&](const Joined& mesh) {
        return mesh.first == first && mesh.last == last &&
               std::ranges::equal(mesh.models, parts, {}, {}, [](const Batch* batch) { return batch->key.model; });
    };
    auto found = std::ranges::find_if(joined, isThis);
    // A mesh made for a context that has gone is made again, as a model's own mesh is.
    if (found != joined.end() && !found->mesh.IsUploaded()) {
        joined.erase(found);
        found = joined.end();
    }
    if (found == joined.end()) {
        struct Vertex {
            Model::Vertex vertex;
            float part;
        };
        const std::vector<GlAttribute> attributes = {
            {3, offsetof(Vertex, vertex.position)},
            {3, offsetof(Vertex, vertex.normal)},
            {4, offsetof(Vertex, vertex.color), GlAttribute::Type::NormalizedByte},
            {2, offsetof(Vertex, vertex.joint)},
            {1, offsetof(Vertex, part)}};
        Joined& made = joined.emplace_back(Joined{.mesh = GlMesh(sizeof(Vertex), attributes)});
        made.first = first;
        made.last = last;
        std::vector<Vertex> vertices;
        std::vector<uint32_t> indices;
        for (size_t part = 0; part < parts.size(); ++part) {
            const Model& model = *parts[part]->key.model;
            made.models.push_back(&model);
            // Shifts the indices to the model's own vertices: after a first model of 100, index 0
            // of the second becomes 100.
            const auto base = static_cast<uint32_t>(vertices.size());
            for (const Model::Vertex& vertex : model.vertices)
                vertices.push_back({vertex, static_cast<float>(part)});
            // Only the layers asked for are copied, so the whole index buffer is drawn without a
            // range.
            for (int layer = first; layer <= last; ++layer)
                for (const uint32_t index : model.indices[layer])
                    indices.push_back(base + index);
        }
        made.mesh.Upload(vertices, indices);
        found = std::prev(joined.end());
    }
    // Marks new and found meshes alike, which keeps them through the clearing in Prepare.
    found->lastUsed = Time::FrameCount();
    return found->mesh;
}
