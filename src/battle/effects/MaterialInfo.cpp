/*
 * Remembers the mesh's material at creation and derives the alternative's name from it, so
 * SetChangeMaterial() has to run before ChangeMaterial(false) can show anything else.
 */
#include "battle/effects/MaterialInfo.h"

#include "engine/world/MeshRenderer.h"

DEFINE_TYPE(MaterialInfo);

namespace {

std::string_view Stem(std::string_view name) {
    const auto drop = [&name](std::string_view suffix) {
        if (name.ends_with(suffix))
            name.remove_suffix(suffix.size());
    };
    // The order matters: "Cloak_t01 (Instance)" loses the marker, then the space, and only then
    // ends in "_t01", which leaves "Cloak".
    drop("(Instance)");
    while (name.ends_with(' '))
        name.remove_suffix(1);
    drop("_t01");
    return name;
}

} // namespace

void MaterialInfo::OnCreate() {
    if (const Ref<MeshRenderer> renderer = GetComponent<MeshRenderer>())
        originalMaterials = renderer->GetMaterial();
}

void MaterialInfo::SetChangeMaterial(const std::string& path) {
    if (originalMaterials)
        changeMaterials = Material::Load(Format("{0}/{1}_t09", path, Stem(originalMaterials->name)));
}

void MaterialInfo::ChangeMaterial(bool original) {
    if (const Ref<MeshRenderer> renderer = GetComponent<MeshRenderer>())
        renderer->SetMaterial(original || !changeMaterials ? originalMaterials : changeMaterials);
}
