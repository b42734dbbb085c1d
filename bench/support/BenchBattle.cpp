/*
 * Sets up and drives the battles that other figures measure. BeginBenchBattle comes first, as the
 * two measuring functions only add monsters and advance frames. Both top the field up to the
 * wanted number again and again, so that losses in the fight do not make the work lighter.
 */
#include "support/BenchBattle.h"

#include "engine/base/Random.h"
#include "engine/render/Display.h"
#include "flow/state/GameData.h"
#include "support/BareStage.h"
#include "support/Bench.h"
#include "support/Frames.h"
#include "support/SturdyPlayer.h"

namespace {

/// The first chapter's common monsters.
constexpr std::array<int64_t, 4> kCreatures{101, 102, 103, 104};
constexpr float kSpawnRing = 13;

void FillField(int32_t monsters) {
    while (EntityManager::instance()->GetMonsterCount() < monsters) {
        // Turns a forward vector of length 13 by a random angle, which puts each monster somewhere
        // on a circle about the origin.
        const Vec3 spot = Quat::Euler(0, Random::Range(0.0f, 360.0f), 0) * Vec3(0, 0, kSpawnRing);
        BareStage::Spawn(kCreatures[Random::Range(0, static_cast<int32_t>(kCreatures.size()))], spot);
    }
}

} // namespace

void BeginBenchBattle() {
    // Comes first because it switches to virtual time, loads the tables and seeds the random
    // numbers that the rest builds on.
    SignInSturdyPlayer();
    GameData::Inst()->zoneType = Zelqor::Enum::ZONETYPE_FIELD;
    BareStage::Make();
    const Ref<EntityMyself> hero = BareStage::PlaceHero();
    hero->ResetSkillPreset(0);
    hero->Ready();
}

double SecondsPerBattleStep(int32_t monsters, const std::function<void()>& eachStep) {
    constexpr int kSteps = 100;
    const auto fight = [&] {
        for (int step = 0; step < kSteps; ++step) {
            FillField(monsters);
            if (eachStep)
                eachStep();
            Loop::Step();
        }
    };
    // Five rounds of 100 steps bring the fight under way before the clock starts.
    for (int warmUp = 0; warmUp < 5; ++warmUp)
        fight();
    // One timed call is a round of 100 steps: 0.2 s for it gives 0.002 s a step, refilling and
    // `eachStep` included.
    return SecondsPerCall(fight) / kSteps;
}

int MostDrawCallsAmidMonsters(int32_t monsters, int64_t firstCreature) {
    int most = 0;
    for (int sample = 0; sample < 40; ++sample) {
        StepSeconds(0.25);
        // Refilled after the time step and just before the capture, so each sampled frame starts
        // from the full number.
        while (EntityManager::instance()->GetMonsterCount() < monsters) {
            const Vec2 spot = Random::InUnitDisc() * 8;
            BareStage::Spawn(firstCreature + Random::Range(0, 4), {spot.x, 0, spot.y});
        }
        Display::Capture();
        most = std::max(most, Display::DrawCalls());
    }
    Display::Close();
    return most;
}
