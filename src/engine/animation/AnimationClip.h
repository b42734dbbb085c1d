#pragma once

#include "engine/Prelude.h"

struct XmlElement;

/// Keyframed movement and timed calls, from `resources/animations/` (see docs/art.md).
struct AnimationClip {
    /// Values over the clip's progress, 0..1.
    struct Keys {
        struct Key {
            float progress = 0;
            Vec3 value;
        };

        Vec3 Sample(float progress, Vec3 ifEmpty) const;

        std::vector<Key> keys;
        bool linear = false;
    };

    /// How one object departs from its pose at rest, which lets figures of any build share a clip.
    struct Track {
        /// The name or path of a descendant; empty for the animator's own object.
        std::string target;
        Keys position;
        Keys rotation;
        Keys scale;
        Keys opacity;
    };

    /// A message to the components on the animator's object.
    struct Event {
        float time = 0;
        std::string operation;
        std::vector<Value> arguments;
    };

    explicit AnimationClip(const XmlElement& definition);

    static Shared<const AnimationClip> Find(std::string_view name);
    /// In place of a missing clip, a second in which nothing moves.
    static Shared<const AnimationClip> FindOrStill(const std::string& name);
    static std::vector<std::string> Names();

    std::string name;
    /// In seconds, above 0.
    float length = 1;
    bool loop = false;
    std::vector<Track> tracks;
    /// In order of time.
    std::vector<Event> events;
};
