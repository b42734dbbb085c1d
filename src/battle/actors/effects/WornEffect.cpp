/*
 * Plays a pooled effect in the wearer's own space, and leaves taking and returning it to the base
 * class.
 */
#include "battle/actors/effects/WornEffect.h"

#include "battle/effects/FxObject.h"

void WornEffect::Play(const std::string& name, const Ref<SceneObject>& wearer, Vec3 position, float scale) {
    if (!Attach(name, wearer))
        return;
    // A monster is set up while it is still hidden.
    effect->SetPlayOnAwake(true);
    const Ref<SceneObject> object = effect->Object();
    object->SetLocalPosition(position);
    object->SetLocalRotation({});
    object->SetLocalScale(Vec3::One() * scale);
    effect->Play();
}

void WornEffect::Change(const std::string& name, const Ref<SceneObject>& wearer, Vec3 position) {
    // The object's name tells which effect is playing, so asking for the same one again does not
    // restart it.
    if (NamesAFile(name) && (!effect || effect->Object()->Name() != name))
        Play(name, wearer, position);
}
