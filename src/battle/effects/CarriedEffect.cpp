/*
 * Lends a pooled effect to a carrier object and gives it back to the pool.
 */
#include "battle/effects/CarriedEffect.h"

#include "battle/effects/FxObject.h"
#include "battle/stage/spawning/PoolManager.h"

bool CarriedEffect::Attach(const std::string& name, const Ref<SceneObject>& carrier) {
    // The old effect goes back even when the new name yields none.
    Release();
    effect = PoolManager::instance()->PopFX(name);
    if (effect)
        effect->Object()->SetParent(carrier, false);
    return IsHeld();
}

void CarriedEffect::Play(const std::string& name, const Ref<SceneObject>& carrier) {
    if (!Attach(name, carrier))
        return;
    effect->InitTransform();
    effect->Play();
}

void CarriedEffect::Release() {
    // Emptied before the push, so a second release does nothing. Without a pool the effect is just
    // let go.
    const Ref<FxObject> held = std::exchange(effect, {});
    if (const Ref<PoolManager> pool = PoolManager::Get(); pool && held)
        pool->PushFX(held);
}

void CarriedEffect::ReleaseIfLooping() {
    if (effect && effect->IsLoop())
        Release();
}

bool CarriedEffect::IsPlayingOut() const {
    return effect && !effect->IsLoop() && effect->IsPlaying();
}
