#pragma once

#include "ui/panels/InterBase.h"

class ParticleSystem;

/// The seasonal layer over the game. Its effect is switched with the loading and power-saving screens, the battle's
/// start and the player's setting; in this game the switch changes nothing.
class InterWinterEvent : public InterBase {
public:
    void EnableEventEffect(bool enable);

private:
    Ref<ParticleSystem> particleEventEffect;

    REFLECT(InterWinterEvent, InterBase, FIELDS(particleEventEffect), OPERATIONS(EnableEventEffect));
};
