/*
 * Tests a monster's numbers and conduct: how its rows set its stats, when it chases, strikes,
 * flees or is pushed, and how it dies and is used again. Rows are changed before a spawn and time
 * is stepped in amounts just short of or just past a limit. Where the hero's own blows would
 * disturb the result, it is stunned first.
 */
#include "battle/actors/ActorTest.h"

namespace {

using EntityMonsterTest = ActorTest;
using State = EntityMonster::State;

TEST_F(EntityMonsterTest, StatsFollowTheZoneAndThePlayer) {
    stage->tblZone = MakeShared<_TABLE_ZONE>(_TABLE_ZONE{.fBalance = {4, 2}});
    player->llAbility[Zelqor::Enum::MONSTER_HP_DECREASE] = 2500;
    const Ref<EntityMonster> monster = Spawn({});
    // 100 hit points times 4 from the zone, less the 25 percent of the player's ability (2500 of
    // 10000), make 300. The attack is 25 times 2.
    EXPECT_EQ(Hp(monster), 300);
    EXPECT_EQ(monster->damage, 50);

    game->zoneType = Zelqor::Enum::ZONETYPE_DUNGEONMASTER;
    // In this zone the player's reduction does not count, so the full 400 remain. An empty balance
    // further down leaves the row's 100 as they are, not 0.
    EXPECT_EQ(Hp(Spawn({})), 400);
    stage->tblZone->fBalance = {};
    EXPECT_EQ(Hp(Spawn({})), 100);
}

TEST_F(EntityMonsterTest, APassiveOneChasesAndStrikesOnceHit) {
    Stun();
    const Ref<EntityMonster> harmless = Spawn({-8, 0, 0});
    // Both monsters share this row, but the harmless one was spawned before the change and keeps
    // to the old value, so it stays put even when hit.
    ai->AttackType = 1;
    const Ref<EntityMonster> monster = Spawn({8, 0, 0});
    Hit(harmless, 1);
    StepSeconds(5);
    // The hero is within its search distance of 20 all along; being hit itself is what sets it
    // off, not a hit on its neighbour.
    EXPECT_EQ(monster->Position().x, 8);

    Hit(monster, 1);
    ASSERT_TRUE(StepUntil([&] { return Hp(hero) < 500; }, 5));
    EXPECT_EQ(Hp(hero), 480) << "the blow less the defence";
    StepSeconds(2);
    EXPECT_EQ(Hp(hero), 480);
    StepSeconds(2.2);
    // ATKDelayTime is 3: nothing after 2 seconds, the second blow of 20 after 4.2.
    EXPECT_EQ(Hp(hero), 460);
    EXPECT_EQ(harmless->Position().x, -8);
}

TEST_F(EntityMonsterTest, FleesAtItsThresholdForItsTime) {
    Stun();
    *ai = {.finddistance = 20, .EscapeType = 1, .EscapeHp = 30, .EscapeTime = 1};
    const Ref<EntityMonster> monster = Spawn({3, 0, 0});
    // Leaves 31, one above the threshold of 30; the next point of damage reaches it.
    Hit(monster, 69);
    StepSeconds(0.5);
    EXPECT_EQ(monster->currentState(), State::Ready);

    Hit(monster, 1);
    StepSeconds(0.4);
    EXPECT_GT(Distance(monster->Position(), {3, 0, 0}), 1);
    EXPECT_GT(monster->Position().x, 3);
    // Healed above the threshold while it runs, so it does not flee anew once its 1 second is
    // over, at 1.1 here.
    monster->SetHealRatio(1);
    StepSeconds(0.7);
    EXPECT_EQ(monster->currentState(), State::Ready);
}

TEST_F(EntityMonsterTest, ResistsKnockbackByItsRow) {
    // The push of 4 shrinks by the resistance, which is held between 0 and 1: -1 gives the full 4,
    // 0.75 gives 4 * 0.25 = 1, and 3 gives 0.
    for (const auto& [resistance, pushed] : {std::pair{-1.0f, 4.0f}, {0.75f, 1.0f}, {3.0f, 0.0f}}) {
        creature->dwKnockBack = resistance;
        const Ref<EntityMonster> monster = Spawn({0, 0, 5});
        Hit(monster, 1, 4);
        StepSeconds(0.3);
        EXPECT_NEAR(monster->Position().z, 5 + pushed, 0.001) << resistance;
        registry->Clear();
    }
}

TEST_F(EntityMonsterTest, DiesOnceAndComesBackFromThePoolAsNew) {
    const Ref<EntityMonster> monster = Spawn({5, 0, 0});
    Hit(monster, 100);
    // It stops counting as a monster at once, although its body stays for about two seconds.
    EXPECT_EQ(registry->GetMonsterCount(), 0);
    StepSeconds(1.9);
    // Hitting the body just before it goes must not start the wait again: it is ready for the next
    // spawn 0.2 later.
    Hit(monster, 100);
    EXPECT_TRUE(monster->Object()->ActiveSelf());
    StepSeconds(0.2);
    ASSERT_EQ(Spawn({5, 0, 0}), monster);
    EXPECT_EQ(Hp(monster), 100);

    // Clears it in the middle of a push, so that any movement left over would show once it is
    // spawned elsewhere.
    Hit(monster, 1, 3);
    registry->Clear();
    ASSERT_EQ(Spawn({-5, 0, 0}), monster);
    StepSeconds(1);
    EXPECT_EQ(monster->Position().x, -5) << "the old push goes on";
}

TEST_F(EntityMonsterTest, TheGuildBossLosesNothingAndTheRaidBossNeverDies) {
    creature->dwType = 3;
    const Ref<EntityMonster> titan = Spawn({50, 0, 0});
    Hit(titan, 1000);
    // The full 100 after a blow of 1000: this type takes the hit without loss.
    EXPECT_EQ(Hp(titan), 100);
    registry->Clear();

    Stun();
    creature->dwType = 4;
    *ai = {.FirstStrike = 1, .finddistance = 20, .AttackDistance = 2, .AttackType = 1};
    const Ref<EntityMonster> undying = Spawn({0, 0, 2});
    Hit(undying, 1000);
    StepSeconds(2);
    EXPECT_NEAR(Hp(undying), 40, 0.5);
    EXPECT_EQ(registry->GetMonsterCount(), 1);

    EXPECT_TRUE(StepUntil([&] { return hero->Position().z < -9; })) << "no shock wave";
    // The shock wave throws the hero back more than 9 but costs it no hit points.
    EXPECT_EQ(Hp(hero), 500);
}

TEST_F(EntityMonsterTest, KeepsRunningAwayThoughAnAttackWasUnderWay) {
    Stun();
    ai->FirstStrike = ai->AttackType = 1;
    const Ref<EntityMonster> monster = Spawn({1.5f, 0, 0});
    StepFrames(5);
    ASSERT_EQ(monster->currentState(), State::Attack);
    registry->MonsterRunAway(hero->Object());
    StepSeconds(3);
    // The attack that was under way must not end its flight when it finishes.
    EXPECT_GT(monster->Position().x, 12);
}

// A figure whose clips lack the events would stand beside the hero for ever.
TEST_F(EntityMonsterTest, EverySampleLookLandsRepeatedBlows) {
    Stun();
    *ai = {.FirstStrike = 1, .finddistance = 20, .AttackDistance = 2, .AttackType = 1};
    // Several rows share a look, so each pair of look and kind is tried once. The kind matters
    // because it is set again as the type below.
    std::set<std::pair<std::string, bool>> looks;
    for (const Shared<_TABLE_CREATURE>& row : tables.mTableCreature.Values())
        looks.emplace(row->szMonsterLook, row->dwType == 2);
    // Walking the table has loaded it afresh.
    tables.mTableCreature.Set(kDummy, creature);
    for (const auto& [look, isPet] : looks) {
        creature->szMonsterLook = look;
        creature->dwType = isPet ? 2 : 0;
        hero->InitHp();
        Spawn({2, 0, 0});
        // 460 is two blows of 20. A single one would not show that the figure gets back to
        // striking.
        EXPECT_TRUE(StepUntil([&] { return Hp(hero) <= 460; }, 3)) << look;
        registry->Clear();
    }
}

} // namespace
