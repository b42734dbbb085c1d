#pragma once

#include "battle/actors/HitType.h"
#include "core/numbers/BigNumber.h"
#include "engine/Prelude.h"

class Entity;

/// A hit that has been rolled, ready to be dealt to any number of victims.
struct Blow {
    /// `source` is where it comes from, and so decides the direction of the push.
    void Deal(const Ref<Entity>& victim, const Ref<SceneObject>& source, const Ref<Entity>& attacker) const;
    /// Ends early if a death ends the battle, and with it empties the list.
    void Deal(const std::vector<Ref<Entity>>& victims, const Ref<SceneObject>& source,
              const Ref<Entity>& attacker) const;

    BigNumber damage;
    HitType damageType = HitType::Miss;
    float knockback = 0;
    std::string hitFX;
};
