#include "gallery/LootingSamples.h"
#include "mine/looting/MineLootPvp.h"
#include "support/Bench.h"
#include "support/BenchBattle.h"
#include "support/OfflineBattle.h"
#include "support/SturdyPlayer.h"

using namespace Zelqor::Struct;

/// The most of any frame of a raid's battle, five soldiers a side, drawn into its window over the hub and a field zone
/// with 50 monsters.
FIGURE("mine.raid_draw_calls") {
    constexpr int32_t kMonsters = 50;
    constexpr int64_t kFirstCreature = 201;
    const Shared<_USER_DATA> player = SignInSturdyPlayer();
    BeginOfflineBattle(player->nZone);

    auto base = MakeShared<_ARCANAMINE_DATA>();
    base->Barrack = MakeShared<_BARRACK_DATA>();
    base->Barrack->nSoldierGage = 60;
    auto target = MakeShared<_MINE_LOOTING_DATA>();
    target->PlayerID = 1;
    for (uint32_t serial = 1; serial <= 5; ++serial) {
        base->Barrack->SoldierData.Add(Gallery::SampleSoldier<_SOLDIER_DATA>(serial));
        base->Barrack->AttackEquip.Add(serial);
        target->SoldierData.Add(Gallery::SampleSoldier<_MINE_LOOTING_DATA::_SOLDIER_DATA>(serial));
        target->DefenceEquip.Add(serial);
    }
    GameData::Inst()->SetArcanaData(base);
    MineLootPvp::isPlaying = [] { return true; };
    MineLootPvp::LoadScene(target, {}, false);

    return MostDrawCallsAmidMonsters(kMonsters, kFirstCreature);
}
