/*
 * Makes an overlay that belongs below the windows invisible while a window is open, and tells
 * whether an object lies under an active overlay.
 */
#include "ui/panels/PassiveOverlay.h"

#include "engine/widgets/graphics/FadeGroup.h"
#include "ui/panels/UGUIManager.h"

DEFINE_TYPE(PassiveOverlay);

bool PassiveOverlay::Covers(const SceneObject& object) {
    const Ref<PassiveOverlay> overlay = object.GetComponentInParent<PassiveOverlay>();
    return overlay && overlay->IsActiveAndEnabled();
}

void PassiveOverlay::OnLateUpdate() {
    if (!belowWindows)
        return;
    if (!fade)
        fade = GetComponent<FadeGroup>();
    if (fade)
        fade->SetAlpha(UGUIManager::IsWindowOpen() ? 0 : 1);
}

// The late update may have left the alpha at 0, so it is put back here.
void PassiveOverlay::OnDisable() {
    if (fade)
        fade->SetAlpha(1);
}
