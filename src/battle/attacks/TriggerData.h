#pragma once

#include "battle/sound/AudioManager.h"
#include "engine/Prelude.h"

/// Something that happens in the course of an attack.
struct TriggerData {
    /// Seconds into the timeline.
    float time = 0;

    RECORD(TriggerData, FIELDS(time));
};

struct TriggerHitData : TriggerData {
    float damageScale = 1;
    float knockbackScale = 1;
    /// Plays on each victim.
    std::string fx;

    DERIVED_RECORD(TriggerHitData, TriggerData, FIELDS(damageScale, knockbackScale, fx));
};

/// A hit-stop: the timeline and the attacker's pose stand still.
struct TriggerDelayData : TriggerData {
    float hitDelay = 0;

    DERIVED_RECORD(TriggerDelayData, TriggerData, FIELDS(hitDelay));
};

/// A one-shot effect, posed relative to the attack's object.
struct TriggerFXData : TriggerData {
    std::string fx;
    Vec3 position;
    Vec3 rotation;
    Vec3 scale = Vec3::One();

    DERIVED_RECORD(TriggerFXData, TriggerData, FIELDS(fx, position, rotation, scale));
};

struct TriggerShakeData : TriggerData {
    float strength = 0;
    float duration = 0;

    DERIVED_RECORD(TriggerShakeData, TriggerData, FIELDS(strength, duration));
};

/// A leap: the attacker appears at `offset` from its landing point, and falls for `duration` seconds.
struct TriggerWarpData : TriggerData {
    Vec3 offset;
    float duration = 0;

    DERIVED_RECORD(TriggerWarpData, TriggerData, FIELDS(offset, duration));
};

struct TriggerLaunchData : TriggerData {
    NESTED_ENUM(TYPE, NORMAL, RADIATE);

    TYPE type = TYPE::NORMAL;

    DERIVED_RECORD(TriggerLaunchData, TriggerData, FIELDS(type));
};

struct TriggerAudioData : TriggerData {
    AudioManager::EffectAudioType audioType{};

    DERIVED_RECORD(TriggerAudioData, TriggerData, FIELDS(audioType));
};

struct TriggerFOVData : TriggerData {
    int32_t targetFOV = 0;

    DERIVED_RECORD(TriggerFOVData, TriggerData, FIELDS(targetFOV));
};

struct TriggerEndData : TriggerData {
    DERIVED_RECORD(TriggerEndData, TriggerData);
};
