/*
 * Deals the same rolled blow to one victim or to a list, skipping empty references.
 */
#include "battle/attacks/Blow.h"

#include "battle/actors/entities/Entity.h"

void Blow::Deal(const Ref<Entity>& victim, const Ref<SceneObject>& source, const Ref<Entity>& attacker) const {
    if (victim)
        victim->SetDamage(source, damage, damageType, knockback, hitFX, attacker);
}

void Blow::Deal(const std::vector<Ref<Entity>>& victims, const Ref<SceneObject>& source,
                const Ref<Entity>& attacker) const {
    // An index tested against the current size survives the list being emptied by a blow; an
    // iterator would not.
    for (size_t i = 0; i < victims.size(); ++i)
        Deal(victims[i], source, attacker);
}
