/*
 * Finds the actor on the animator's object at the first entry with a sound, then keeps it for
 * later entries.
 */
#include "battle/sound/StateMachineSoundPlayer.h"

#include "battle/actors/entities/EntityBase.h"

DEFINE_TYPE(StateMachineSoundPlayer);

void StateMachineSoundPlayer::OnStateEnter(Animator& animator) {
    if (sndOnEnter.empty())
        return;
    if (!entityBase)
        entityBase = animator.GetComponent<EntityBase>();
    if (entityBase)
        entityBase->PlaySound(sndOnEnter);
}
