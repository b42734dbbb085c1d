#pragma once

#include "engine/Prelude.h"

class UIRect;

/// Gives `target` another size while this object is shown.
class SizeActive : public Component {
public:
    void UpdateActive(bool bActive);

private:
    void OnCreate() override;
    void OnEnable() override { UpdateActive(true); }
    void OnDisable() override { UpdateActive(false); }

    Ref<UIRect> target;
    /// Size deltas.
    Vec2 activeSize;
    Vec2 normalSize;

    REFLECT(SizeActive, Component, FIELDS(activeSize), OPTIONAL_FIELDS(target));
};
