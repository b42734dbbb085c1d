#include "engine/base/Random.h"
#include "flow/state/GameData.h"
#include "support/BareStage.h"
#include "support/Bench.h"
#include "support/Frames.h"
#include "support/SturdyPlayer.h"

namespace {

/// The first chapter's common monsters.
constexpr std::array<int64_t, 4> kCreatures{101, 102, 103, 104};
constexpr float kSpawnRing = 13;

/// A seasoned hero with skills, whom nothing hurts.
void BeginBattle() {
    SignInSturdyPlayer();
    GameData::Inst()->zoneType = Zelqor::Enum::ZONETYPE_FIELD;
    BareStage::Make();
    const Ref<EntityMyself> hero = BareStage::PlaceHero();
    hero->ResetSkillPreset(0);
    hero->Ready();
}

void FillField(int32_t monsters) {
    while (EntityManager::instance()->GetMonsterCount() < monsters) {
        const Vec3 spot = Quat::Euler(0, Random::Range(0.0f, 360.0f), 0) * Vec3(0, 0, kSpawnRing);
        BareStage::Spawn(kCreatures[Random::Range(0, static_cast<int32_t>(kCreatures.size()))], spot);
    }
}

/// Of one frame with one fixed step, averaged over whole seconds of a fight that is under way.
double SecondsPerStep(int32_t monsters) {
    constexpr int kSteps = 100;
    const auto fight = [monsters] {
        for (int step = 0; step < kSteps; ++step) {
            FillField(monsters);
            Loop::Step();
        }
    };
    for (int warmUp = 0; warmUp < 5; ++warmUp)
        fight();
    return SecondsPerCall(fight) / kSteps;
}

} // namespace

FIGURE("battle.scaling") {
    BeginBattle();
    // Nobody dies, so the crowd gathers around the hero, which is the costliest case.
    StageManager::Inst->tblZone = MakeShared<_TABLE_ZONE>(_TABLE_ZONE{.fBalance = {1e15, 1}});
    const double few = SecondsPerStep(20);
    return SecondsPerStep(200) / few;
}

FIGURE("battle.speed") {
    BeginBattle();
    return 1.0 / Loop::TargetFrameRate() / SecondsPerStep(20);
}
