#pragma once

#include "engine/scene/EnabledList.h"

/// The ear for sounds that are played at a position.
class AudioListener : public Component {
public:
    /// How much of a sound at `position` arrives, 0..1. All of it when no listener is enabled.
    static float Audibility(Vec3 position);

private:
    void OnEnable() override { EnabledList<AudioListener>::Add(this); }
    void OnDisable() override { EnabledList<AudioListener>::Remove(this); }

    /// Nothing is heard from beyond.
    float range = 200;

    REFLECT(AudioListener, Component, FIELDS(range));
};
