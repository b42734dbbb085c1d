#pragma once

#include "engine/Prelude.h"

class MeshRenderer;
struct Material;

/// Tries other materials on the figures below it, the meshes whose models have bones: F1 puts on the changed ones, F2
/// the originals. The two lists pair by position; a mesh's material is found in one list by its name.
class ChangeMaterial : public Component {
public:
    /// Gives each mesh below, for each of its materials found in `from`, the one at that place of `to`, in its own
    /// copy. A mesh with none found keeps all of its own.
    static void Swap(MeshRenderer& mesh, std::span<const Shared<Material>> from, std::span<const Shared<Material>> to);

    // Names of materials of the resources.
    std::vector<std::string> originalMaterials;
    std::vector<std::string> changeMaterials;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void SwapAll(bool change);

    std::vector<Shared<Material>> originals;
    std::vector<Shared<Material>> changes;

    REFLECT(ChangeMaterial, Component, FIELDS(originalMaterials, changeMaterials));
};
