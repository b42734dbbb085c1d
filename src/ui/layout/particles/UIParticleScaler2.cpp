/*
 * Adapts the particles' scale to the screen's height when created, and does not follow later
 * changes of the screen.
 */
#include "ui/layout/particles/UIParticleScaler2.h"

#include "engine/render/Screen.h"
#include "engine/widgets/Canvas.h"
#include "engine/world/particles/UIParticles.h"

DEFINE_TYPE(UIParticleScaler2);

void UIParticleScaler2::OnCreate() {
    // Multiplies the scale already set, so a second run would apply the factor twice.
    if (const Ref<UIParticles> particles = GetComponent<UIParticles>())
        particles->SetScale(particles->Scale() * Screen::Size().y / Canvas::kDesignSize.y);
}
