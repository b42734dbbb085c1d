#pragma once

#include "engine/Prelude.h"

/// Scales the particles on its object with the width of its rectangle, each time that it is shown.
class UIParticleScaler : public Component {
public:
    void UpdateSize();

private:
    void OnEnable() override { UpdateSize(); }

    /// How wide the effect is in its own units.
    float sourceSize = 1;
    bool useScale = false;

    REFLECT(UIParticleScaler, Component, FIELDS(sourceSize, useScale));
};
