#pragma once

#include "engine/Prelude.h"

/// Fits the parts that were put below a character model by hand, rather than through a PartsLoader.
class AttachParts : public Component {
public:
    /// Binds the skinned parts, and moves meshes named "WP..." to the hand and "C_A..." to the head.
    void Attach();

    // How each kind of rigid part sits on its bone. Both take the part's world pose for its pose on the bone.
    static void HoldInHand(const Ref<SceneObject>& part, const Ref<SceneObject>& hand);
    static void WearOnHead(const Ref<SceneObject>& part, const Ref<SceneObject>& head);

    /// Asks for Attach() in the next frame.
    bool attach = false;

private:
    void OnUpdate() override;

    REFLECT(AttachParts, Component, FIELDS(attach));
};
