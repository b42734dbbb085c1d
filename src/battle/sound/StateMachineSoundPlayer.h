#pragma once

#include "engine/animation/StateBehaviour.h"

class EntityBase;

/// Has the actor play a sound when its state is entered.
class StateMachineSoundPlayer : public StateBehaviour {
public:
    void OnStateEnter(Animator& animator) override;

private:
    std::string sndOnEnter;
    Ref<EntityBase> entityBase;

    REFLECT(StateMachineSoundPlayer, StateBehaviour, FIELDS(sndOnEnter));
};
