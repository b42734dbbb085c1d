#pragma once

#include "engine/Prelude.h"

class UIRect;

/// For a bar that comes and goes: while this object is hidden, `target` gives up its inset and stretches to the edge.
class StretchActive : public Component {
public:
    NESTED_ENUM(Edge, Left, Right, Top, Bottom);

    void UpdateActive(bool bActive);

private:
    void OnEnable() override { UpdateActive(true); }
    void OnDisable() override { UpdateActive(false); }

    Ref<UIRect> target;
    Edge edge = Edge::Left;
    /// The target's offsets as it was built.
    Vec2 offsetMin0;
    Vec2 offsetMax0;

    REFLECT(StretchActive, Component, FIELDS(edge, offsetMin0, offsetMax0), OPTIONAL_FIELDS(target));
};
