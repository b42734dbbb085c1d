/*
 * Measures a crowded 3D scene: the time of a drawn frame with and without shadows, the speed of
 * steps that draw nothing, and how step time grows from 50 to 200 fighters. Each figure loads the
 * crowd, lets it settle and then times single loop steps, with or without a capture.
 */
#include "engine/base/Random.h"
#include "engine/render/Display.h"
#include "engine/resources/SceneLoader.h"
#include "engine/time/Loop.h"
#include "engine/world/Camera.h"
#include "engine/world/navigation/NavAgent.h"
#include "support/Bench.h"

namespace {

/// The showcase with more fighters in it, as close together as in a battle.
void LoadCrowd(int count) {
    Time::SetClock(Clock::Virtual());
    SceneLoader::Load("Showcase");
    Loop::Step();
    const Ref<SceneObject> fighter = Scene::FindObject("Opponent");
    fighter->AddComponent<NavAgent>();
    RandomStream random;
    // Starts at 1 because the fighter being copied counts as the first: 50 fighters take 49
    // copies.
    for (int i = 1; i < count; ++i) {
        // The radius grows with the root of the count, so the crowding stays equal: about 4.9 for
        // 50 fighters and 9.9 for 200, four times the area.
        const Vec2 spot = random.InUnitDisc() * (0.7f * std::sqrt(static_cast<float>(count)));
        fighter->Instantiate({spot.x, 0, spot.y + 3}, {});
    }
    for (int frame = 0; frame < 200; ++frame)
        Loop::Step();
}

double MillisecondsPerCapture() {
    return 1000 * SecondsPerCall([] {
               Loop::Step();
               KeepResult(Display::Capture());
           });
}

} // namespace

FIGURE("world.frame_ms") {
    Time::SetClock(Clock::Virtual());
    // A window does not pay for reading the picture back.
    const double readBack = MillisecondsPerCapture();
    LoadCrowd(50);
    const double withShadows = MillisecondsPerCapture() - readBack;
    // Read while shadows are still on, so it belongs to the returned figure and not to the
    // unshadowed one.
    Report("world.draw_calls", Display::DrawCalls());
    Camera::Main()->SetRendersShadows(false);
    Report("world.frame_ms_unshadowed", MillisecondsPerCapture() - readBack);
    Display::Close();
    return withShadows;
}

FIGURE("world.undrawn_speed") {
    LoadCrowd(50);
    Report("world.step_allocations", static_cast<double>(CountAllocations(Loop::Step)));
    // Game time per step over wall time per step: at 60 frames a second, a step of 1 ms runs about
    // 16.7 times as fast as real time.
    return 1.0 / Loop::TargetFrameRate() / SecondsPerCall(Loop::Step);
}

FIGURE("world.crowd_ratio") {
    LoadCrowd(50);
    const double few = SecondsPerCall(Loop::Step);
    LoadCrowd(200);
    return SecondsPerCall(Loop::Step) / few;
}
