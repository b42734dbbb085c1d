#include "battle/actors/entities/EntityManager.h"
#include "engine/base/Random.h"
#include "engine/render/Display.h"
#include "flow/state/UserSetting.h"
#include "support/BareStage.h"
#include "support/Bench.h"
#include "support/BenchBattle.h"
#include "support/DriverTime.h"
#include "support/Frames.h"
#include "support/OfflineBattle.h"
#include "support/SturdyPlayer.h"

#include <ctime>

/// The most of any frame in a fight with skills, under the hub, against 50 monsters of four kinds.
FIGURE("battle.draw_calls") {
    constexpr int32_t kMonsters = 50;
    constexpr int64_t kFirstCreature = 201;
    const Shared<Zelqor::Struct::_USER_DATA> player = SignInSturdyPlayer();
    BeginOfflineBattle(player->nZone);

    return MostDrawCallsAmidMonsters(kMonsters, kFirstCreature);
}

/// The client's own work in a drawn frame of the fight of `battle.draw_calls`, in milliseconds: the main thread's
/// processor time over whole frames (the fixed step, the UI, the draw lists and the monsters that come to keep the
/// field full), less its time inside the graphics driver's calls, which the software driver here spends on shading
/// vertices and handing work to its own threads. Those threads, and waiting for them, count nowhere. Drawn into a
/// window that nobody sees, one fixed step to a frame.
FIGURE("battle.frame_cpu_ms") {
    constexpr int32_t kMonsters = 50;
    constexpr int64_t kFirstCreature = 201;
    constexpr int kWarmUpFrames = 100;
    constexpr int kRefills = 40;
    constexpr double kRefillSeconds = 0.25;
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    Display::Open({});
    const Shared<Zelqor::Struct::_USER_DATA> player = SignInSturdyPlayer();
    BeginOfflineBattle(player->nZone);
    const auto fill = [&] {
        while (EntityManager::instance()->GetMonsterCount() < kMonsters) {
            const Vec2 spot = Random::InUnitDisc() * 8;
            BareStage::Spawn(kFirstCreature + Random::Range(0, 4), {spot.x, 0, spot.y});
        }
    };
    fill();
    StepFrames(kWarmUpFrames);

    const int64_t firstFrame = Time::FrameCount();
    const double start = ThreadSeconds();
    CountDriverSeconds(true);
    for (int refill = 0; refill < kRefills; ++refill) {
        fill();
        StepSeconds(kRefillSeconds);
    }
    CountDriverSeconds(false);
    const double own = ThreadSeconds() - start - DriverSeconds();
    const auto frames = static_cast<double>(Time::FrameCount() - firstFrame);
    Display::Close();
    return own / frames * 1e3;
}

namespace {

/// Keeps the fight going, as in a zone whose waves never end.
void FillField(int32_t monsters) {
    constexpr int64_t kFirstCreature = 101;
    while (EntityManager::instance()->GetMonsterCount() < monsters) {
        const Vec2 spot = Random::InUnitDisc() * 8;
        BareStage::Spawn(kFirstCreature + Random::Range(0, 4), {spot.x, 0, spot.y});
    }
}

double ProcessSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

/// The processor time of one frame, over all threads: the graphics driver may draw on several.
double CpuPerFrame(int32_t monsters) {
    constexpr int kFrames = 150;
    StepFrames(kFrames / 5);
    const double start = ProcessSeconds();
    for (int frame = 0; frame < kFrames; ++frame) {
        FillField(monsters);
        Loop::Step();
    }
    return (ProcessSeconds() - start) / kFrames;
}

} // namespace

/// What a frame costs under the power-saving screen, against a frame of the same fight without it, both drawn into a
/// window as the game draws them. Each runs at its own rate, so the screen's frames carry more fixed steps.
FIGURE("battle.power_saving_ratio") {
    constexpr int32_t kMonsters = 30;
    // A window that nobody sees, so that the loop draws and shows each frame.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    Display::Open({});
    const Shared<Zelqor::Struct::_USER_DATA> player = SignInSturdyPlayer();
    BeginOfflineBattle(player->nZone);
    UserSetting::SetFPS();
    const double battle = CpuPerFrame(kMonsters);
    UGUIManager::Open("InterPowerSaving");
    const double saving = CpuPerFrame(kMonsters);
    Display::Close();
    return saving / battle;
}
