#pragma once

#include "engine/Prelude.h"
#include "engine/base/Random.h"
#include "engine/math/Color.h"
#include "engine/math/Curve.h"

class Sprite;

/// Emits sprites that fly, turn and fade, on scaled time (see docs/art.md). An effect is a system with further systems
/// below it, which play, stop and end with it. It ends on time whether or not it is drawn.
///
/// A particle's state is worked out from its birth only when somebody asks, so an unseen effect costs next to nothing.
class ParticleSystem final : public Component {
    // What every step reads comes first, next to what it reads of the component.
    struct Birth {
        float age = 0;
        float lifetime = 0;
        // From the object's space at the time to that of the simulation.
        Vec3 origin;
        Quat orientation;
        float scale = 1;
        Vec3 offset;
        Vec3 velocity;
        float size = 0;
        float degrees = 0;
        float spin = 0;
    };

    std::vector<Birth> births;
    std::vector<Ref<ParticleSystem>> effect;
    /// Seconds into the round; negative during the delay.
    float time = 0;
    float owed = 0;
    bool burstIsDue = false;
    bool emitting = false;
    bool playing = false;

public:
    /// Where particles are born, and so which way is outwards. Ring and Disc lie on the ground; Circle stands upright.
    NESTED_ENUM(Shape, Sphere, Dome, Ring, Disc, Circle, Box);
    /// Motion stretches a particle's top along its path; Upright turns only about the vertical.
    NESTED_ENUM(Facing, Camera, Ground, Upright, Motion);
    /// What happens when an effect has run out. Notify raises `stopped`.
    NESTED_ENUM(StopAction, None, Deactivate, Destroy, Notify);

    struct Particle {
        /// In the object's space, unless the system simulates in the world's.
        Vec3 position;
        Vec3 velocity;
        Vec2 size;
        float degrees = 0;
        Color color;
        float remainingLifetime = 0;
    };

    /// Starts a one-shot afresh, and leaves a running loop alone. Does nothing on an inactive object.
    void Play();
    /// Stops emitting. The effect ends when its last particle does.
    void Stop();
    /// Removes the living particles.
    void Clear();
    /// Ends the effect at once, without its stop action.
    void StopAndClear();
    bool IsPlaying() const { return playing; }

    int ParticleCount() const { return static_cast<int>(births.size()); }
    /// A particle keeps its index until one dies, whose place the last one then takes.
    Particle GetParticle(int index) const;
    /// Null for an empty name.
    const Sprite* GetSprite();

    bool loop = false;
    /// Counts only on the topmost system of an effect.
    bool playOnEnable = true;
    StopAction stopAction = StopAction::None;
    /// Of this system alone.
    float simulationSpeed = 1;
    int32_t maxParticles = 200;
    /// Leaves particles behind when the object moves.
    bool worldSpace = false;
    Facing facing = Facing::Camera;
    bool additive = true;
    Event<> stopped;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    const std::vector<Ref<ParticleSystem>>& Effect();
    void Age(float seconds);
    void EmitDue(float seconds);
    void Emit();
    void Finish();
    float Within(Vec2 range) { return random.Range(range.x, range.y); }

    // Emission: `burst` at the start of each round of `duration` seconds, and `rate` a second throughout.
    float delay = 0;
    float duration = 0.1f;
    int32_t burst = 0;
    float rate = 0;
    Shape shape = Shape::Sphere;
    Vec3 radius;

    // A Vec2 is a range to draw from.
    Vec2 lifetime{1, 1};
    /// Outwards.
    Vec2 speed;
    Vec3 velocity;
    float gravity = 0;
    float drag = 0;
    /// Degrees a second about the object's vertical axis.
    float orbit = 0;
    Vec2 angle;
    Vec2 spin;

    Shared<Sprite> sprite;
    RandomStream random;
    std::string spriteName = "Particles/glow";
    Vec2 size{1, 1};
    /// Height over width.
    float stretch = 1;
    Color color;
    std::optional<Color> endColor;
    // Over a particle's life, 0..1.
    Curve sizeCurve = Curve::Constant(1);
    Curve alphaCurve = Curve::EaseInOut(0.4f, 1, 1, 0);

    REFLECT(ParticleSystem, Component,
            FIELDS(loop, playOnEnable, stopAction, simulationSpeed, maxParticles, worldSpace, facing, additive),
            FIELDS(delay, duration, burst, rate, shape, radius, lifetime, speed, velocity, gravity, drag, orbit),
            FIELD_AS(spriteName, "sprite"), FIELDS(angle, spin, size, stretch, color, endColor, sizeCurve, alphaCurve),
            OPERATIONS(Play, Stop));
};
