/*
 * Checks the parts that fill a battlefield: pooled monsters and effects, waves, drops, damage
 * numbers and health bars. A bare stage and the shared pool are set up for each test. Much of it
 * concerns reuse, meaning what is handed out again, what is freed after lying idle and what must
 * not be given out twice. Tests skip the clock ahead to age things, and then step frames so that
 * destroyed objects are really gone before their references are checked.
 */
#include "battle/effects/FxObject.h"
#include "battle/stage/rewards/FieldReward.h"
#include "battle/stage/rewards/FieldRewardManager.h"
#include "battle/stage/screens/UICanvas.h"
#include "battle/stage/screens/UIEntity.h"
#include "battle/stage/spawning/MonsterGroupRoot.h"
#include "battle/stage/spawning/PoolManager.h"
#include "engine/scene/Scene.h"
#include "support/BareStage.h"
#include "support/ExpectLog.h"
#include "support/Frames.h"
#include "support/SamplePlayer.h"
#include "ui/animated/DamageText.h"

namespace {

constexpr int64_t kSlime = 101;
const std::string kSlimeLook = "Mon_Slime_Meadow";

class BattlefieldTest : public SamplePlayerTest {
protected:
    static size_t MonstersInSight() { return Scene::FindComponents<EntityMonster>().size(); }

    const Ref<BareStage> stage = BareStage::Make();
    const Ref<PoolManager> pools = PoolManager::instance();
};

} // namespace

TEST_F(BattlefieldTest, AMonsterIsPooledOnceAndKeptForTwoMinutes) {
    const Ref<EntityMonster> first = pools->PopMonster(kSlimeLook, 0);
    pools->PushMonster(first);
    // The second push must change nothing. If the pool held the monster twice, the two pops below
    // would return the same one.
    pools->PushMonster(first);
    Time::Sleep(100);
    pools->DeleteOldMonster();
    EXPECT_EQ(pools->PopMonster(kSlimeLook, 0), first);
    EXPECT_NE(pools->PopMonster(kSlimeLook, 0), first);

    pools->PushMonster(first);
    // Pushing it again restarted its idle time, so these 130 seconds alone pass the two minutes,
    // as the 100 before did not.
    Time::Sleep(130);
    pools->DeleteOldMonster();
    StepFrames();
    EXPECT_FALSE(first);
}

TEST_F(BattlefieldTest, AnEffectIsHandedOutNeitherTwiceNorDestroyed) {
    const Ref<FxObject> first = pools->PopFX("FX_Hit");
    pools->PushFX(first);
    pools->PushFX(first);
    EXPECT_EQ(pools->PopFX("FX_Hit"), first);
    EXPECT_NE(pools->PopFX("FX_Hit"), first);

    pools->PushFX(first);
    // Destroyed while it lies in the pool, so the pool has to pass over it and hand out a live
    // one.
    first->Object()->DestroyNow();
    EXPECT_TRUE(pools->PopFX("FX_Hit"));

    const ExpectLog looping("looping fx");
    // An effect popped this way returns by itself when it ends, which a looping one doesn't do, so
    // it is refused and logged.
    EXPECT_FALSE(pools->InstancePopFX("FX_boss_aura"));
}

TEST_F(BattlefieldTest, WhatIsMissingOrOutsideTheRootIsLoggedOnce) {
    const ExpectLog missing("is null");
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(pools->PopMonster("Nobody", 0));
        // The name ends in an effect that exists, but the path climbs out of the folder and is
        // refused.
        EXPECT_FALSE(pools->PopFX("../../../resources/Datas/FX/FX_Hit"));
    }
    // Six failed requests, but only two different names, so two messages.
    EXPECT_EQ(missing.Count(), 2);
}

TEST_F(BattlefieldTest, InASequentialWaveEachPointWaitsForTheOneBefore) {
    const auto root = SceneObject::Create("Points")->AddComponent<MonsterGroupRoot>();
    root->SetChapter(Zelqor::Enum::ZONETYPE_FIELD, 1);
    root->SetStage(TableManager::instance().mTableZone.Find(100101));
    // The two groups at point 100102 bring one monster each, and the three at 100103 wait until
    // both have fallen. All five are counted from the start, before one is in sight.
    root->listWaveData[0] = {
        {{0.5f, 100102, kSlime, 1}, {0.5f, 100103, kSlime, 3}, {0.5f, 100102, kSlime, 1}}, true, 1};
    EXPECT_TRUE(root->SetWave(1));
    EXPECT_EQ(EntityManager::instance()->GetMonsterCount(), 5);
    EXPECT_EQ(MonstersInSight(), 0u);
    StepSeconds(2);
    ASSERT_EQ(MonstersInSight(), 2u);

    for (const Ref<EntityMonster>& monster : Scene::FindComponents<EntityMonster>())
        monster->Dead();
    EXPECT_TRUE(StepUntil([] { return MonstersInSight() == 3; }, 5));
}

TEST_F(BattlefieldTest, DropsAreCappedFlyToTheHeroAndAreFreedWhenLongUnused) {
    game->zoneType = Zelqor::Enum::ZONETYPE_FIELD;
    const Ref<FieldRewardManager> rewards = FieldRewardManager::Inst();
    const Ref<EntityMonster> monster = BareStage::Spawn(kSlime, {9, 0, 0});
    rewards->Init(1);
    for (int kill = 0; kill < 100; ++kill)
        rewards->AddFieldReward(monster);
    const std::vector<Ref<FieldReward>> drops = Scene::FindComponents<FieldReward>();
    // A hundred kills leave no more than 20 drops.
    ASSERT_EQ(drops.size(), 20u);

    rewards->Open();
    rewards->Take(BareStage::PlaceHero());
    StepSeconds(1);
    // The drop fell at x 9, and its trail has reached the hero at x 0.
    EXPECT_NEAR(drops[0]->Object()->FindDescendant("goTrail")->Position().x, 0, 0.01);

    // The drop outlives five clears without use and is freed by the sixth.
    for (int clear = 0; clear < 6; ++clear) {
        EXPECT_TRUE(drops[0]);
        rewards->Clear();
        StepFrames();
    }
    EXPECT_FALSE(drops[0]);
}

TEST_F(BattlefieldTest, TheEleventhNumberOfATypeReusesTheOldest) {
    const Ref<UICanvas> canvas = UICanvas::Get();
    std::vector<Ref<DamageText>> numbers;
    for (int i = 0; i < 11; ++i)
        numbers.push_back(canvas->GetDamageText(0));
    // A type has ten numbers, so the eleventh request takes back the first one given.
    EXPECT_EQ(numbers[10], numbers[0]);
    EXPECT_NE(numbers[9], numbers[0]);
    // A hidden number is free, so it goes out before the oldest one still showing.
    numbers[4]->isHide = true;
    EXPECT_EQ(canvas->GetDamageText(0), numbers[4]);
    EXPECT_TRUE(canvas->GetDamageText(ToInt(HitType::Weakened)));
    EXPECT_FALSE(canvas->GetDamageText(12));
    EXPECT_FALSE(canvas->GetDamageText(-1));

    Time::Sleep(61);
    canvas->DeleteOldText();
    StepFrames();
    EXPECT_FALSE(numbers[0]);
}

TEST_F(BattlefieldTest, AMonstersBarShowsOnlyWhileItIsHurt) {
    const Ref<EntityMonster> monster = BareStage::Spawn(kSlime, {});
    const Ref<SceneObject> bar = monster->uiEntity->Object()->FindDescendant("hp");
    EXPECT_FALSE(bar->ActiveSelf());
    monster->Sethp(monster->maxHp() / 2);
    EXPECT_TRUE(bar->ActiveSelf());
    // An empty value means no health left, and a dead monster's bar is hidden like that of an
    // unhurt one.
    monster->Sethp({});
    EXPECT_FALSE(bar->ActiveSelf());
}
