/*
 * Keeps at most one pooled effect on an actor, and hands the old one back before it takes another.
 */
#include "battle/actors/WornEffect.h"

#include "battle/effects/FxObject.h"
#include "battle/stage/PoolManager.h"

void WornEffect::Play(const std::string& name, const Ref<SceneObject>& wearer, Vec3 position, float scale) {
    Release();
    effect = PoolManager::instance()->PopFX(name);
    if (!effect)
        return;
    // A monster is set up while it is still hidden.
    effect->SetPlayOnAwake(true);
    const Ref<SceneObject> object = effect->Object();
    // A pooled object may still have the placement of its last use, so all its local values are
    // set anew under the wearer.
    object->SetParent(wearer, false);
    object->SetLocalPosition(position);
    object->SetLocalRotation({});
    object->SetLocalScale(Vec3::One() * scale);
    effect->Play();
}

void WornEffect::Change(const std::string& name, const Ref<SceneObject>& wearer, Vec3 position) {
    if (NamesAFile(name) && (!effect || effect->Object()->Name() != name))
        Play(name, wearer, position);
}

void WornEffect::Release() {
    // The member is emptied even if the pool is already gone.
    const Ref<FxObject> released = std::exchange(effect, {});
    if (const Ref<PoolManager> pool = PoolManager::Get(); pool && released)
        pool->PushFX(released);
}
