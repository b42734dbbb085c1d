/*
 * Checks how a soldier's stats come out for either team, and how two soldiers fight until one
 * dies. The fixture builds a soldier from a template and gives it a table of round numbers, on
 * which CalculateAbility then works. The duel hangs on two callbacks that the test supplies: one
 * names the opponent, the other reports a death.
 */
#include "battle/actors/entities/EntitySoldier.h"

#include "battle/actors/ActorTest.h"
#include "engine/resources/Resources.h"
#include "protocol/state/arcana/ArcanaData.h"
#include "support/ExpectLog.h"
#include "tables/rows/world/MineRows.h"

namespace {

using namespace Zelqor::Enum;
using namespace Zelqor::Struct;
using Special = _SOLDIER_DATA::_SOLDIER_ABILITY;
using Team = EntitySoldier::Team;

class EntitySoldierTest : public ActorTest {
protected:
    /// 40 damage, 10 defence and 100 hit points.
    static Ref<EntitySoldier> Recruit(Vec3 position) {
        const auto soldier = Resources::RequireTemplate("Datas/Character/Soldier_Spearman")
                                 ->Instantiate(position, {})
                                 ->AddComponent<EntitySoldier>();
        soldier->SetTable(
            MakeShared<_TABLE_ARMY_ABILITY>(_TABLE_ARMY_ABILITY{.dwArmyAbility = {{0, 40}, {0, 10}, {0, 100}}}),
            MakeShared<_TABLE_ARMY_APPEARANCE>(_TABLE_ARMY_APPEARANCE{.fUnitsize = 1, .fRadius = 0.5f}));
        return soldier;
    }

    // In the order of the table and of the bonus array: damage, defence, health.
    static std::array<BigNumber, 3> Stats(const Ref<EntitySoldier>& soldier) {
        return {soldier->damage, soldier->defence, soldier->maxHp()};
    }
};

TEST_F(EntitySoldierTest, OnlyAttackersGainFromThePlayerAndTheBarracks) {
    player->llAbility[SOLDIER_ATTACK_TEAM_ATTACK] = 20000;
    player->llAbility[SOLDIER_ATTACK_TEAM_DEFENCE] = 40000;
    player->llAbility[SOLDIER_ATTACK_TEAM_HP] = 30000;
    game->SetArcanaData(MakeShared<_ARCANAMINE_DATA>());
    game->ArcanaData()->Barrack = MakeShared<_BARRACK_DATA>();
    const Ref<EntitySoldier> soldier = Recruit({});
    const auto special = MakeShared<Special>(Special{.nID = 228, .nCount = 10000, .nType = 2});
    const std::array<int64_t, 3> bonus{5000, 0, 10000};

    // Bonuses count in ten-thousandths: damage is 40 * 1.5 = 60 and health 100 * 2 = 200. The
    // bonus for defence is 0, so its rise from 10 to 20 comes from the special.
    soldier->CalculateAbility(special, bonus, Team::Defence);
    EXPECT_THAT(Stats(soldier), testing::ElementsAre(60, 20, 200));
    soldier->CalculateAbility(special, bonus, Team::Attack);
    EXPECT_THAT(Stats(soldier), testing::ElementsAre(60, 40, 300));

    const ExpectLog unknown("id:230, type:2");
    special->nID = 230;
    // The stats start again from the table at each call, so an unknown special with no bonus gives
    // back 40, 10 and 100 rather than the earlier results.
    soldier->CalculateAbility(special, {}, Team::Defence);
    EXPECT_THAT(Stats(soldier), testing::ElementsAre(40, 10, 100));
}

TEST_F(EntitySoldierTest, ADuelRunsOutsideTheStagesBattleAndTheLoserFadesAway) {
    stage->SetcurrentState(StageManager::State::Hold);
    const Ref<EntitySoldier> strong = Recruit({20, 0, 0});
    const Ref<EntitySoldier> weak = Recruit({30, 0, 0});
    strong->CalculateAbility({}, std::array<int64_t, 1>{5000}, Team::Defence);
    weak->CalculateAbility({}, {}, Team::Defence);
    std::vector<Ref<EntitySoldier>> fallen;
    for (const auto& [soldier, foe] : {std::pair{strong, weak}, {weak, strong}}) {
        // A foe that can no longer be attacked must be answered with null, or the winner would
        // keep a dead opponent.
        soldier->findOpponent = [foe](Ref<EntitySoldier>) { return foe->IsAttackable() ? foe : nullptr; };
        soldier->died = [&](Ref<EntitySoldier> dead) { fallen.push_back(dead); };
        soldier->Init();
    }
    ASSERT_TRUE(StepUntil([&] { return !weak->Object()->ActiveSelf(); }, 15));
    EXPECT_THAT(fallen, testing::ElementsAre(weak));
    // The strong one deals 60 - 10 = 50 and wins with its second hit. It takes 40 - 10 = 30 a hit,
    // once or twice depending on who strikes first.
    EXPECT_THAT(Hp(strong), testing::AnyOf(70, 40));
    EXPECT_EQ(weak->currentState(), EntitySoldier::State::Die);
}

} // namespace
