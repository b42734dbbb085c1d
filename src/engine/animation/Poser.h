#pragma once

#include "engine/Prelude.h"

struct AnimationGraph;
class FadeGroup;
class UIRect;

/// Moves the objects that the clips of a graph name. Their pose when it is made counts as their pose at rest.
class Poser {
public:
    /// A point in the clip of one of the graph's states.
    struct Moment {
        int state = 0;
        float progress = 0;
    };

    Poser(SceneObject& root, const AnimationGraph& graph);

    /// `weight` runs from 0 (all `from`) to 1 (all `to`).
    void Apply(Moment from, Moment to, float weight);
    void ReturnToRest();

private:
    struct Departure {
        Vec3 position;
        Quat rotation;
        Vec3 scale = Vec3::One();
        float opacity = 1;
    };

    struct Target {
        Ref<SceneObject> object;
        /// A UI object is moved from its anchors.
        Ref<UIRect> rect;
        Departure rest;
        /// For each state, the track of its clip that moves this object, or -1.
        std::vector<int> tracks;
        // What no clip animates is left to other code.
        bool moves = false;
        bool turns = false;
        bool scales = false;
        bool fades = false;
        /// What a fading object fades with, found or added at its first fade.
        Ref<FadeGroup> fade;
    };

    Target& TargetFor(const Ref<SceneObject>& object);
    Departure Sample(const Target& target, Moment moment) const;
    static void Write(Target& target, const Departure& departure);

    const AnimationGraph& graph;
    std::vector<Target> targets;
};
