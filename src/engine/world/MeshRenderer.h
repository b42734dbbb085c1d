#pragma once

#include "engine/Prelude.h"
#include "engine/world/Material.h"

struct Model;

/// Shows a model. Its bones are objects below this one, made when it is created. A descendant that already has a bone's
/// name is taken for that bone, which is how a template refers to one or hangs something on it.
class MeshRenderer : public Component {
public:
    /// Null if none is set.
    const Model* GetModel();
    void SetModel(std::string name);

    /// This mesh's own copy, which is named after the model unless the template names a material. The first of
    /// Materials().
    const Shared<Material>& GetMaterial();
    /// Replaces the first. Null goes back to a fresh copy.
    void SetMaterial(Shared<Material> value);
    /// In order, never empty. A model is one part, which the first shades; the others stay with the mesh for whoever
    /// swaps them in.
    const std::vector<Shared<Material>>& Materials();
    /// An empty list, or a null first, goes back to a fresh copy.
    void SetMaterials(std::vector<Shared<Material>> value) { materials = std::move(value); }

    /// In the model's order. What hangs on an empty or missing one follows the mesh's own object.
    const std::vector<Ref<SceneObject>>& Bones();
    /// Lets the mesh follow the bones of another figure.
    void SetBones(std::vector<Ref<SceneObject>> value);
    /// Empty for a model without bones.
    Ref<SceneObject> RootBone();
    void SetRootBone(Ref<SceneObject> bone) { rootBone = bone; }

    bool CastsShadows() const { return castShadows; }

private:
    void OnCreate() override { Bones(); }
    void OnEnable() override;
    void OnDisable() override;

    void MakeBones();

    std::string modelName;
    std::string materialName;
    /// Multiplies the material's own.
    Color tint;
    bool castShadows = true;

    Shared<const Model> model;
    std::vector<Shared<Material>> materials;
    std::vector<Ref<SceneObject>> bones;
    Ref<SceneObject> rootBone;
    bool hasBones = false;

    REFLECT(MeshRenderer, Component, FIELD_AS(modelName, "model"), FIELD_AS(materialName, "material"),
            FIELDS(tint, castShadows));
};
