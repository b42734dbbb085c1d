#pragma once

#include "engine/Prelude.h"

/// Shows some objects while the toggle on its object is on, and others while it is off.
class ToggleActive : public Component {
public:
    /// Catches up with a toggle that was set silently.
    void UpdateValue();

private:
    void OnCreate() override;

    std::vector<Ref<SceneObject>> activate;
    std::vector<Ref<SceneObject>> deactivate;

    REFLECT(ToggleActive, Component, OPTIONAL_FIELDS(activate, deactivate));
};
