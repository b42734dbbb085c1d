/*
 * Sets the particles' scale from the width of their box against the width of the effect.
 */
#include "ui/layout/particles/UIParticleScaler.h"

#include "engine/world/particles/UIParticles.h"

DEFINE_TYPE(UIParticleScaler);

void UIParticleScaler::UpdateSize() {
    const Ref<UIParticles> particles = GetComponent<UIParticles>();
    // A box 400 wide and a sourceSize of 200 give 2, or 3 with useScale at a world scale of 1.5. A
    // sourceSize of zero leaves the scale alone.
    if (particles && sourceSize != 0)
        particles->SetScale(particles->Box().Width() / sourceSize * (useScale ? Object()->WorldScale().x : 1));
}
