/*
 * Ties an object to a model, a material of its own and a set of bone objects. Each is looked up or
 * made when first asked for and then kept, so callers should go through the getters instead of the
 * fields. Changing the model drops the cached model and bones, but leaves the materials as they
 * are.
 */
#include "engine/world/MeshRenderer.h"

#include "engine/animation/Animator.h"
#include "engine/scene/EnabledList.h"
#include "engine/world/Model.h"

DEFINE_TYPE(MeshRenderer);

namespace {

/// Sets figures off from the ground.
constexpr float kFigureRim = 0.3f;

} // namespace

const Model* MeshRenderer::GetModel() {
    if (!model)
        model = Model::Find(modelName);
    return model.Get();
}

void MeshRenderer::SetModel(std::string name) {
    modelName = std::move(name);
    model = nullptr;
    hasBones = false;
    // While inactive, the bones wait for the next call of Bones().
    if (IsActiveAndEnabled())
        MakeBones();
}

const Shared<Material>& MeshRenderer::GetMaterial() {
    if (materials.empty())
        materials.emplace_back();
    Shared<Material>& own = materials.front();
    if (own)
        return own;
    if (!materialName.empty() && !(own = Material::Load(materialName)))
        Log::WarningOnce(Format("There is no material \"{0}\"", materialName));
    if (!own) {
        own = MakeShared<Material>();
        own->name = modelName;
        // GetModel() must run first, as it fills the `model` that is read after it.
        own->rim = GetModel() && !model->bones.empty() ? kFigureRim : 0;
    }
    // Reached only when a copy has just been made, so the tint is multiplied in once. A material
    // given to SetMaterial is returned above without it.
    own->tint = own->tint * tint;
    return own;
}

void MeshRenderer::SetMaterial(Shared<Material> value) {
    if (materials.empty())
        materials.emplace_back();
    materials.front() = std::move(value);
}

const std::vector<Shared<Material>>& MeshRenderer::Materials() {
    GetMaterial();
    return materials;
}

const std::vector<Ref<SceneObject>>& MeshRenderer::Bones() {
    if (!hasBones)
        MakeBones();
    return bones;
}

void MeshRenderer::SetBones(std::vector<Ref<SceneObject>> value) {
    bones = std::move(value);
    hasBones = true;
}

Ref<SceneObject> MeshRenderer::RootBone() {
    return rootBone || Bones().empty() ? rootBone : bones.front();
}

void MeshRenderer::OnEnable() {
    EnabledList<MeshRenderer>::Add(this);
}

void MeshRenderer::OnDisable() {
    EnabledList<MeshRenderer>::Remove(this);
}

void MeshRenderer::MakeBones() {
    // Set even when the model has no bones, so that the search isn't repeated.
    hasBones = true;
    bones.clear();
    if (!GetModel() || model->bones.empty())
        return;
    for (const Model::Bone& definition : model->bones) {
        // Joints count from one above the root, so joint 3 is bones[2]. This works only while
        // parents come before their children in the model.
        const Ref<SceneObject> parent =
            definition.parentJoint == Model::kRootJoint ? Object() : bones[definition.parentJoint - 1];
        Ref<SceneObject> bone = Object()->FindDescendant(definition.name);
        if (!bone)
            bone = SceneObject::Create(definition.name, parent);
        else if (bone->Parent() != parent)
            bone->SetParent(parent, false);
        // A bone that was found may have been moved, so it too goes back to its place at rest.
        bone->SetLocalPosition(definition.position);
        bone->SetLocalRotation({});
        bone->SetLocalScale(Vec3::One());
        bones.push_back(bone);
    }
    if (const Ref<Animator> animator = GetComponent<Animator>())
        animator->PoseOnDemand();
}
