#pragma once

#include "engine/Prelude.h"

struct Material;

/// Swaps the material of the mesh on the same object for an alternative one, and back.
class MaterialInfo : public Component {
public:
    /// Looks in the folder `path` for the alternative: that of "Cloak" or "Cloak_t01" is "Cloak_t09".
    void SetChangeMaterial(const std::string& path);
    /// Without an alternative, the mesh keeps its original.
    void ChangeMaterial(bool original);

private:
    void OnCreate() override;

    // A mesh has one material, so these hold one at most.
    Shared<Material> originalMaterials;
    Shared<Material> changeMaterials;

    REFLECT(MaterialInfo, Component);
};
