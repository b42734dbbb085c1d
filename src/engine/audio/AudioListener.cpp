/*
 * Turns the distance to the last listener in the enabled list into loudness: with a range of 200,
 * a sound 50 away arrives at 0.75.
 */
#include "engine/audio/AudioListener.h"

DEFINE_TYPE(AudioListener);

float AudioListener::Audibility(Vec3 position) {
    const std::span<AudioListener* const> listeners = EnabledList<AudioListener>::View();
    if (listeners.empty())
        return 1;
    const AudioListener& ear = *listeners.back();
    return 1 - InverseLerp(0, ear.range, Distance(position, ear.Object()->Position()));
}
