#pragma once

#include "engine/Prelude.h"
#include "engine/math/Rect.h"

class Camera;
class Entity;

/// Keeps the actor that the camera follows in sight: whoever stands between it and the camera fades, and comes back
/// once they no longer do. It only changes how meshes are drawn, so the battle goes the same with it or without it.
class ClearView : public Component {
public:
    /// The share of an actor that is drawn now; 1 for one that is not faded.
    float ShareOf(const Ref<Entity>& actor) const;
    /// How much of an actor that stands in the way is drawn once it has faded.
    float FadedShare() const { return fadedShare; }

private:
    /// Where an actor shows on the screen, and how far from the camera its middle is.
    struct Sight {
        Rect area;
        float depth = 0;
    };

    struct Faded {
        Ref<Entity> actor;
        float share = 1;
    };

    void OnLateUpdate() override;
    void OnDisable() override;

    /// Of the actors that could stand in the way, those that do.
    void FindThoseBefore(const Camera& camera, const Sight& hero, const Ref<Entity>& followed);
    static std::optional<Sight> SightOf(const Camera& camera, const Entity& actor);
    bool StandsBefore(const Camera& camera, const Entity& actor, const Sight& hero) const;
    static void Apply(const Faded& faded);

    float fadedShare = 0.3f;
    /// Seconds from drawn to faded, and back.
    float fadeTime = 0.25f;
    /// The share of the hero's area on the screen that an actor must cover to fade.
    float leastOverlap = 0.1f;
    std::vector<Faded> faded;
    std::vector<Ref<Entity>> before;

    REFLECT(ClearView, Component, FIELDS(fadedShare, fadeTime, leastOverlap));
};
