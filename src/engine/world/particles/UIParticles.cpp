/*
 * Draws particle systems through the UI's draw list instead of the world. Enabling gathers the
 * systems on and below the object and sets them to local space. Each late update then notes
 * whether particles are alive and asks for a repaint, and Paint places each particle by its own
 * system's matrix, relative to the canvas.
 */
#include "engine/world/particles/UIParticles.h"

#include "engine/widgets/Canvas.h"
#include "engine/world/particles/ParticleSystem.h"

DEFINE_TYPE(UIParticles);

Ref<ParticleSystem> UIParticles::Effect() const {
    return GetComponentInChildren<ParticleSystem>(Inactive::Include);
}

void UIParticles::Paint(DrawList& list, const Rect& /*rect*/, Color tint) {
    const Ref<Canvas> canvas = Canvas::Of(Object());
    if (!canvas || !showsParticles)
        return;
    const Mat4 worldToList = canvas->Object()->LocalToWorld().Inverse();
    for (const Ref<ParticleSystem>& system : systems)
        if (system && system->GetSprite())
            PaintSystem(list, *system, worldToList, tint);
    // PaintSystem changes the list's blending and transform per system, so both are put back for
    // whatever is drawn next.
    list.SetAdditive(false);
    list.SetTransform(worldToList * Object()->LocalToWorld());
}

void UIParticles::OnEnable() {
    systems = GetComponentsInChildren<ParticleSystem>(Inactive::Include);
    // PaintSystem multiplies positions by the system object's matrix, which would move world-space
    // positions twice.
    for (const Ref<ParticleSystem>& system : systems)
        system->worldSpace = false;
}

void UIParticles::OnLateUpdate() {
    const bool anyAlive = std::ranges::any_of(
        systems, [](const Ref<ParticleSystem>& system) { return system && system->ParticleCount() > 0; });
    // The exchange yields the previous frame's state, so one more repaint follows the last
    // particle's death and wipes it off.
    if (std::exchange(showsParticles, anyAlive) || anyAlive)
        Box().InvalidatePaint();
}

void UIParticles::PaintSystem(DrawList& list, ParticleSystem& system, const Mat4& worldToList, Color tint) const {
    // Every particle is this square, scaled, so that its sprite is painted at one size only.
    constexpr float kSide = 96;
    constexpr Rect kSquare{-kSide / 2, -kSide / 2, kSide, kSide};
    const Mat4 toList = worldToList * system.Object()->LocalToWorld() * Mat4::Scale({unitSize, unitSize, 0});
    list.SetAdditive(system.additive);
    for (int i = 0; i < system.ParticleCount(); ++i) {
        const ParticleSystem::Particle particle = system.GetParticle(i);
        const bool followsPath = system.facing == ParticleSystem::Facing::Motion;
        const float degrees = particle.degrees + (followsPath ? SignedAngle(Vec2::Up(), particle.velocity.Xy()) : 0);
        // A particle of size 2 is scaled by 2/96, so the 96-wide square covers 2 units, or 200
        // design units at a unitSize of 100.
        list.SetTransform(toList *
                          Mat4::Trs(particle.position, Quat::Euler(0, 0, degrees), Vec3(particle.size / kSide)));
        list.AddSprite(*system.GetSprite(), kSquare, Shade(particle.color * tint));
    }
}
