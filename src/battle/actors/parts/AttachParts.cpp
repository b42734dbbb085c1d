/*
 * Rebinds skinned parts to the character's skeleton, then hangs rigid meshes on the hand or head
 * bone by the prefix of their names. Attach() can be called directly or requested through a flag,
 * which OnUpdate() clears before acting on it.
 */
#include "battle/actors/parts/AttachParts.h"

#include "battle/actors/entities/EntityBase.h"
#include "battle/actors/parts/PartsInfo.h"
#include "engine/world/MeshRenderer.h"

DEFINE_TYPE(AttachParts);

void AttachParts::OnUpdate() {
    if (std::exchange(attach, false))
        Attach();
}

void AttachParts::Attach() {
    for (const Ref<PartsInfo>& part : GetComponentsInChildren<PartsInfo>())
        part->BindTo(Object());

    const Ref<EntityBase> figure = GetComponent<EntityBase>();
    if (!figure)
        return;
    for (const Ref<MeshRenderer>& mesh : GetComponentsInChildren<MeshRenderer>()) {
        const Ref<SceneObject> part = mesh->Object();
        const auto belongsOn = [&](std::string_view prefix, const Ref<SceneObject>& bone) {
            // A part already on its bone is skipped: a second pass would take its world pose for
            // its local one and displace it.
            return bone && part->Name().starts_with(prefix) && part->Parent() != bone;
        };
        if (belongsOn("WP", figure->RightHand()))
            HoldInHand(part, figure->RightHand());
        else if (belongsOn("C_A", figure->HeadAcc()))
            WearOnHead(part, figure->HeadAcc());
    }
}

void AttachParts::HoldInHand(const Ref<SceneObject>& part, const Ref<SceneObject>& hand) {
    WearOnHead(part, hand);
    part->SetLocalPosition({});
}

void AttachParts::WearOnHead(const Ref<SceneObject>& part, const Ref<SceneObject>& head) {
    // Read before the change of parent, which alters the world pose.
    const Vec3 position = part->Position();
    const Quat rotation = part->Rotation();
    part->SetParent(head, false);
    part->SetLocalPosition(position);
    part->SetLocalRotation(rotation);
}
