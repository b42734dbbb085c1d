#pragma once

#include "engine/Prelude.h"
#include "engine/math/Color.h"

class Graphic;

/// Colours `target` by the state of the toggle on its own object.
class ToggleColor : public Component {
public:
    /// Catches up with a toggle that was set silently.
    void UpdateValue();

private:
    void OnEnable() override { UpdateValue(); }
    void OnStart() override;

    Ref<SceneObject> target;
    /// Whether all that is below the target is coloured too.
    bool childColor = true;
    Color normalColor;
    Color selectedColor;
    std::vector<Ref<Graphic>> graphics;

    REFLECT(ToggleColor, Component, FIELDS(childColor, normalColor, selectedColor), OPTIONAL_FIELDS(target));
};
