/*
 * Moves a skinned part onto a figure's skeleton by matching bone names. The paths of the part's
 * own bones are recorded if none are stored yet, then those bones are destroyed and the mesh is
 * given the figure's bones instead.
 */
#include "battle/actors/parts/PartsInfo.h"

#include "core/GameUtils.h"
#include "engine/world/MeshRenderer.h"

DEFINE_TYPE(PartsInfo);

namespace {

constexpr std::string_view kSkeletonRoot = "Girl001_Root";

Ref<SceneObject> FindBone(std::string_view path, const Ref<SceneObject>& figure) {
    // Only the last name of the path counts: "Root/Arm/Hand" looks for "Hand". Without a slash,
    // rfind() gives npos, which the + 1 wraps to 0, so the whole path is used.
    return GameUtils::FindChildByName(path.substr(path.rfind('/') + 1), figure);
}

} // namespace

std::string PartsInfo::GetBonePath(const Ref<SceneObject>& tf) {
    if (!tf)
        return {};
    const bool isTop = !tf->Parent() || tf->Name() == kSkeletonRoot;
    return isTop ? tf->Name() : GetBonePath(tf->Parent()) + '/' + tf->Name();
}

void PartsInfo::RecordBones() {
    const Ref<MeshRenderer> mesh = GetComponentInChildren<MeshRenderer>(Inactive::Include);
    if (!mesh || !mesh->RootBone())
        return;
    rootbonename = GetBonePath(mesh->RootBone());
    bonenames.clear();
    for (const Ref<SceneObject>& bone : mesh->Bones())
        bonenames.push_back(GetBonePath(bone));
}

void PartsInfo::BindTo(const Ref<SceneObject>& figure) {
    // Must come before the part's own bones are destroyed, since their names are read from them.
    if (bonenames.empty())
        RecordBones();
    if (const Ref<MeshRenderer> mesh = GetComponentInChildren<MeshRenderer>(Inactive::Include)) {
        // The part's own bones have the same names, and would be found in place of the figure's.
        for (const Ref<SceneObject>& own : std::vector(mesh->Bones()))
            if (own && own->IsChildOf(Object()))
                own->DestroyNow();
        // Filled in the order of the recorded names, because a mesh's skin refers to its bones by
        // index.
        std::vector<Ref<SceneObject>> bones;
        for (const std::string& path : bonenames)
            bones.push_back(FindBone(path, figure));
        mesh->SetBones(std::move(bones));
        mesh->SetRootBone(FindBone(rootbonename, figure));
    }
    Object()->SetParent(figure, false);
    Object()->SetLocalPosition({});
}
