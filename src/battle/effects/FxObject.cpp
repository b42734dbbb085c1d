/*
 * Runs an effect through the particle system on its own object and chooses what follows when that
 * system stops: a return to the pool or plain deactivation. Creation stores the local pose and the
 * systems below, which InitTransform() and SetSimulationSpeed() use later.
 */
#include "battle/effects/FxObject.h"

#include "battle/stage/spawning/PoolManager.h"
#include "engine/world/particles/ParticleSystem.h"

DEFINE_TYPE(FxObject);

namespace {

void PutOnLayer(SceneObject& object, int32_t layer) {
    object.SetLayer(layer);
    for (SceneObject* child : object.ChildrenView())
        PutOnLayer(*child, layer);
}

} // namespace

void FxObject::OnCreate() {
    // Inactive children count too, so a system that is switched on later already has the speed set
    // here.
    particles = GetComponentsInChildren<ParticleSystem>(Inactive::Include);
    initPosition = Object()->LocalPosition();
    initRotation = Object()->LocalRotation();
    PutOnLayer(*Object(), kLayer);
    MainSystem()->stopped.AddListener(Bind(this, &FxObject::OnParticlesStopped));
}

Ref<ParticleSystem> FxObject::MainSystem() const {
    return Object()->GetOrAddComponent<ParticleSystem>();
}

void FxObject::Play() {
    MainSystem()->Play();
}

void FxObject::StopClear() {
    MainSystem()->StopAndClear();
    Object()->SetActive(false);
}

void FxObject::SetStopCallback(bool ret) {
    onStopped = ret;
    // Must agree with the flag above: OnParticlesStopped() tests it again, so an effect that only
    // deactivates is not pushed.
    MainSystem()->stopAction = ret ? ParticleSystem::StopAction::Notify : ParticleSystem::StopAction::Deactivate;
}

void FxObject::OnParticlesStopped() {
    if (const Ref<PoolManager> pool = PoolManager::Get(); pool && onStopped)
        pool->PushFX(this);
}

void FxObject::SetPlayOnAwake(bool play) {
    MainSystem()->playOnEnable = play;
}

bool FxObject::IsLoop() const {
    return MainSystem()->loop;
}

bool FxObject::IsPlaying() const {
    return MainSystem()->IsPlaying();
}

void FxObject::InitTransform() {
    Object()->SetLocalPosition(initPosition);
    Object()->SetLocalRotation(initRotation);
}

void FxObject::SetSimulationSpeed(float value) {
    // Before OnCreate() the list is empty, and only this stored number changes.
    simulationSpeed = value;
    for (const Ref<ParticleSystem>& system : particles)
        system->simulationSpeed = value;
}
