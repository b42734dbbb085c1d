#pragma once

#include "engine/Prelude.h"

/// Scales the particles on its object once, by the screen's height against the design's.
class UIParticleScaler2 : public Component {
private:
    void OnCreate() override;

    REFLECT(UIParticleScaler2, Component);
};
