/*
 * Sets an animator integer back to 0 on entering a state, chosen by `type`; NONE leaves the
 * animator alone.
 */
#include "battle/sound/StateMachineListener.h"

#include "engine/animation/Animator.h"

DEFINE_TYPE(StateMachineListener);

void StateMachineListener::OnStateEnter(Animator& animator) {
    switch (type) {
    case TYPE::NONE: break;
    case TYPE::ATTACK:
    case TYPE::EMOTION: animator.SetInt("action", 0); break;
    case TYPE::INIT: animator.SetInt("stopaction", 0); break;
    }
}
