#pragma once

#include "engine/Prelude.h"

class Animator;

/// Code that goes with a state of an animation graph, where it is written as an element named after its class, with
/// its reflected fields as attributes. Each animator has its own instances.
class StateBehaviour : public Reflectable {
public:
    virtual void OnStateEnter(Animator& animator) = 0;

    REFLECT(StateBehaviour, void);
};
