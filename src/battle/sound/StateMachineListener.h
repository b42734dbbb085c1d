#pragma once

#include "engine/animation/StateBehaviour.h"

/// Uses up the request that led into its state, so that the animator does not act on it again.
class StateMachineListener : public StateBehaviour {
public:
    /// `ATTACK` and `EMOTION` reset "action", and `INIT` resets "stopaction".
    NESTED_ENUM(TYPE, NONE, ATTACK, EMOTION, INIT);

    void OnStateEnter(Animator& animator) override;

private:
    TYPE type = TYPE::NONE;

    REFLECT(StateMachineListener, StateBehaviour, FIELDS(type));
};
