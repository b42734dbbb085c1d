#pragma once

#include "engine/Prelude.h"

/// Marks a part whose mesh follows the bones of the figure that wears it. A template may leave the names out: they
/// are then those of the mesh's own bones.
class PartsInfo : public Component {
public:
    /// The names from the skeleton's root down to the bone, joined by "/".
    static std::string GetBonePath(const Ref<SceneObject>& tf);
    /// Makes the part a child of `figure`, on that figure's bones of the same names.
    void BindTo(const Ref<SceneObject>& figure);

    std::string rootbonename;
    /// In the mesh's order.
    std::vector<std::string> bonenames;

private:
    void OnStart() override { RecordBones(); }
    void RecordBones();

    REFLECT(PartsInfo, Component, FIELDS(rootbonename, bonenames));
};
