#pragma once

#include "engine/base/Random.h"
#include "engine/input/InputEvent.h"

/// Plays as a careless person would: taps, holds and drags on whatever controls can be reached, taps beside them,
/// presses the back key and types into whatever field takes text. It knows no window: it picks among what shows.
class Roamer {
public:
    /// Queues a pointer event so many seconds from now.
    using Queue = std::function<void(InputEvent::Type type, Vec2 point, double delay)>;

    explicit Roamer(uint64_t seed) : random(seed) {}

    /// Does one thing and describes it as a script line. Sets `pause` to the game seconds until the next.
    std::string Act(const Queue& queue, double& pause);

private:
    std::string TapOrHold(const Ref<SceneObject>& object, Vec2 point, const Queue& queue);
    std::string Drag(const Ref<SceneObject>& object, Vec2 point, const Queue& queue);
    std::string Type();

    RandomStream random;
};

/// Presses at `from`, moves by `way` in ten steps, rests there for `rest` seconds and lets go.
void QueueDrag(const Roamer::Queue& queue, Vec2 from, Vec2 way, double rest);

/// What the script needs to bring the player back to the battle.
namespace Leaving {

/// Whether the battle's heads-up display is open, perhaps under something else.
bool InBattle();
/// Whether the battle's heads-up display is open and nothing lies over the middle of the screen.
bool AtBattle();
/// What shows that the game waits, such as the wait overlay, the system's busy indicator or a screen without a control
/// to tap; nothing if it does not.
std::optional<std::string> Waiting();
/// Why not, for a failure.
std::string WhatCovers();
/// Does the next of the ways out that a person tries, by the number of the try: the back key, a close button, the
/// only button of what covers the screen. Describes it.
std::string TryOut(int attempt, const Roamer::Queue& queue);

} // namespace Leaving
