/*
 * Detects new particles by comparing each slot's remaining lifetime with the previous frame's, and
 * shakes the camera for those within range, harder the nearer they are.
 */
#include "battle/effects/MateorTrail.h"

#include "battle/camera/CameraManager.h"
#include "engine/world/particles/ParticleSystem.h"

DEFINE_TYPE(MateorTrail);

namespace {

constexpr float kShakeRange = 10;
// At distance 4 the strength is (10 - 4) * 0.25 = 1.5.
constexpr float kShakePerUnit = 0.25f;
constexpr float kShakeSeconds = 0.1f;

} // namespace

void MateorTrail::OnStart() {
    m_System = GetComponent<ParticleSystem>();
}

void MateorTrail::OnLateUpdate() {
    if (!m_System || !CameraManager::Inst)
        return;
    // An empty slot has no lifetime left, so whatever takes it next counts as new.
    tempLifeTime.resize(m_System->ParticleCount(), 0);
    const Ref<SceneObject> parent = Object()->Parent();
    // Only the parent's position is added; its rotation and scale do not count.
    const Vec3 origin = parent && !m_System->worldSpace ? parent->Position() : Vec3();

    for (int i = 0; i < m_System->ParticleCount(); ++i) {
        const ParticleSystem::Particle particle = m_System->GetParticle(i);
        // Stores and compares in one step: 0.2 followed by 1.5 is new, 1.5 followed by 1.4 is not.
        const bool isNew = std::exchange(tempLifeTime[i], particle.remainingLifetime) < particle.remainingLifetime;
        const float distance = Distance(CameraManager::Inst->Object()->Position(), origin + particle.position);
        if (isNew && distance < kShakeRange)
            CameraManager::Inst->ShakeCamera((kShakeRange - distance) * kShakePerUnit, kShakeSeconds);
    }
}
