/*
 * Measures what each land costs to draw: the time to build its model, the time of a frame crowded
 * with monsters, and its draw calls. One pass over the lands keeps the maximum of each value, so
 * the three results may come from different lands. Two go out through Report, and the frame time
 * is the figure's own result.
 */
#include "engine/audio/Sound.h"
#include "engine/audio/Synthesizer.h"
#include "engine/base/Random.h"
#include "engine/render/Display.h"
#include "engine/resources/Resources.h"
#include "engine/resources/SceneLoader.h"
#include "engine/time/Loop.h"
#include "engine/world/Model.h"
#include "support/Bench.h"

#include <chrono>

namespace {

// Each name is a model name and also a part of the scene and monster paths, so an entry must exist
// under all three.
constexpr const char* kLands[] = {"Meadow", "Forest", "Desert", "Snow", "Swamp", "Volcano", "Crypt", "Sky", "Void"};

/// For work that is done once and then kept.
double MillisecondsOnce(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double MillisecondsPerCapture() {
    return 1000 * SecondsPerCall([] {
               Loop::Step();
               KeepResult(Display::Capture());
           });
}

// The bodies take turns by i % 4, so 50 monsters make 13 each of Slime and Beast and 12 each of
// Flyer and Brute.
void LoadCrowdedLand(std::string_view land) {
    constexpr const char* kBodies[] = {"Slime", "Beast", "Flyer", "Brute"};
    constexpr int kMonsters = 50;
    constexpr float kSpread = 6;
    SceneLoader::Load(Format("Zone_{0}", land));
    Loop::Step();
    RandomStream random;
    for (int i = 0; i < kMonsters; ++i) {
        const Vec2 spot = random.InUnitDisc() * kSpread;
        Resources::LoadTemplate(Format("Datas/Character/Monster_PF/Mon_{0}_{1}", kBodies[i % std::size(kBodies)], land))
            ->Instantiate({spot.x, 0, spot.y}, {});
    }
}

} // namespace

// Each figure is that of the worst land.
FIGURE("art.frame_ms") {
    Time::SetClock(Clock::Virtual());
    // A window does not pay for reading the picture back.
    const double readBack = MillisecondsPerCapture();
    double slowestBuild = 0;
    double slowestFrame = 0;
    int mostCalls = 0;
    for (const char* land : kLands) {
        // Timed ahead of the scene load, so that nothing the load does can have built the model
        // first.
        slowestBuild = std::max(slowestBuild, MillisecondsOnce([&] { Model::Find(land); }));
        LoadCrowdedLand(land);
        // With 2 ms before any land is loaded and 7 ms in a crowded one, the land counts as 5 ms.
        slowestFrame = std::max(slowestFrame, MillisecondsPerCapture() - readBack);
        mostCalls = std::max<int>(mostCalls, Display::DrawCalls());
    }
    Report("art.land_build_ms", slowestBuild);
    Report("art.draw_calls", mostCalls);
    Display::Close();
    return slowestFrame;
}

FIGURE("art.field_music_ms") {
    return MillisecondsOnce([] { KeepResult(Synthesize(*Sound::Find("bgm_field"), true)); });
}
