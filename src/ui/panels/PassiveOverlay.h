#pragma once

#include "engine/Prelude.h"

class FadeGroup;

/// Marks a panel that only shows what goes on in the battle, over it, and takes no tap: the overlay of a match. The
/// back key passes it by, to the window behind, which is what the player means to close.
///
/// With `belowWindows`, what it shows belongs to the battle's own screen: it is not drawn while a window is open over
/// the battle, and comes back as the last one closes.
class PassiveOverlay : public Component {
public:
    bool belowWindows = false;

    /// Whether `object` or one above it is such an overlay.
    static bool Covers(const SceneObject& object);

private:
    void OnLateUpdate() override;
    void OnDisable() override;

    Ref<FadeGroup> fade;

    REFLECT(PassiveOverlay, Component, FIELDS(belowWindows));
};
