/*
 * Loads two lists of materials by name and, on a key press, replaces those of the skinned meshes
 * below with their partners from the other list. F1 and F2 run the same Swap with the lists
 * exchanged. A mesh's material is matched by its name without copy suffixes, so the names within a
 * list should differ.
 */
#include "devtools/panels/ChangeMaterial.h"

#include "engine/input/Input.h"
#include "engine/world/Material.h"
#include "engine/world/MeshRenderer.h"
#include "engine/world/Model.h"

DEFINE_TYPE(ChangeMaterial);

namespace {

/// A material's own name, without what copies add to it.
std::string_view Stem(std::string_view name) {
    // Repeats until a pass drops nothing, since suffixes can pile up: "Brick (Instance) (Clone)"
    // loses "(Clone)", then "(Instance)", and the last pass trims it to "Brick".
    for (bool dropped = true; dropped;) {
        dropped = false;
        name = Strings::Trim(name);
        for (const std::string_view suffix : {"(Instance)", "(Clone)"})
            if (name.ends_with(suffix)) {
                name.remove_suffix(suffix.size());
                dropped = true;
            }
    }
    return name;
}

std::vector<Shared<Material>> LoadAll(const std::vector<std::string>& names) {
    std::vector<Shared<Material>> materials;
    for (const std::string& name : names) {
        // A failed load keeps its null place, because the lists pair by position; Swap passes over
        // nulls on both sides.
        materials.push_back(Material::Load(name));
        if (!materials.back())
            Log::WarningOnce(Format("There is no material \"{0}\"", name));
    }
    return materials;
}

} // namespace

void ChangeMaterial::Swap(MeshRenderer& mesh, std::span<const Shared<Material>> from,
                          std::span<const Shared<Material>> to) {
    std::vector<Shared<Material>> swapped;
    for (const Shared<Material>& material : mesh.Materials()) {
        if (!material)
            continue;
        const std::string_view name = Stem(material->name);
        const auto found =
            std::ranges::find_if(from, [&](const Shared<Material>& source) { return source && source->name == name; });
        const size_t at = static_cast<size_t>(found - from.begin());
        // The partner of from[1] is to[1]. The copy carries the partner's name, by which the
        // opposite key finds it again.
        if (found != from.end() && at < to.size() && to[at])
            swapped.push_back(MakeShared<Material>(*to[at]));
    }
    if (!swapped.empty())
        mesh.SetMaterials(std::move(swapped));
}

void ChangeMaterial::OnCreate() {
    originals = LoadAll(originalMaterials);
    changes = LoadAll(changeMaterials);
}

void ChangeMaterial::OnUpdate() {
    if (Input::WasKeyPressed(Key::F1))
        SwapAll(true);
    if (Input::WasKeyPressed(Key::F2))
        SwapAll(false);
}

void ChangeMaterial::SwapAll(bool change) {
    // Only figures: a mesh is skinned when its model has bones. What they hold keeps its look.
    for (const Ref<MeshRenderer>& mesh : Object()->GetComponentsInChildren<MeshRenderer>())
        if (const Model* model = mesh->GetModel(); model && !model->bones.empty())
            Swap(*mesh, change ? originals : changes, change ? changes : originals);
}
