#include "battle/actors/entities/EntityManager.h"
#include "engine/base/Random.h"
#include "engine/render/Display.h"
#include "support/BareStage.h"
#include "support/Bench.h"
#include "support/OfflineBattle.h"
#include "support/SturdyPlayer.h"

/// The most of any frame in a fight with skills, under the hub, against 50 monsters of four kinds.
FIGURE("battle.draw_calls") {
    constexpr int32_t kMonsters = 50;
    constexpr int64_t kFirstCreature = 201;
    const Shared<Zelqor::Struct::_USER_DATA> player = SignInSturdyPlayer();
    BeginOfflineBattle(player->nZone);

    int most = 0;
    for (int sample = 0; sample < 40; ++sample) {
        StepSeconds(0.25);
        while (EntityManager::instance()->GetMonsterCount() < kMonsters) {
            const Vec2 spot = Random::InUnitDisc() * 8;
            BareStage::Spawn(kFirstCreature + Random::Range(0, 4), {spot.x, 0, spot.y});
        }
        Display::Capture();
        most = std::max(most, Display::DrawCalls());
    }
    Display::Close();
    return most;
}
