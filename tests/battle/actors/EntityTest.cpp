/*
 * Covers what an entity carries besides its attacks: auras, passive heals and the blob shadow
 * under it. Auras run on stepped time, so the tests add one, step, and then look at the crowd
 * control or the health. The shadow follows a global user setting and the zone type.
 */
#include "battle/actors/ActorTest.h"
#include "flow/state/UserSetting.h"

namespace {

using EntityTest = ActorTest;

// Crowd control 1 is what IsInCC reports as BLACKOUT.
Shared<_TABLE_AURA> Blackout(uint32_t id, float seconds, int32_t applyType = 0) {
    return MakeShared<_TABLE_AURA>(
        _TABLE_AURA{.dwID = id, .dwCC = 1, .fExpireTime = seconds, .dwApplyType = applyType});
}

TEST_F(EntityTest, ASecondDoseRestartsExtendsOrLeavesAnAura) {
    // One of two seconds is gone when the second dose comes: type 0 restarts at 2, type 1 adds up
    // to 1 + 2 = 3, and type 2 keeps the 1 that is left. Each round waits for the aura to end, so
    // the next one starts without it.
    for (const auto& [applyType, secondsLeft] : {std::pair{0, 2.0}, {1, 3.0}, {2, 1.0}}) {
        hero->AddAura(Blackout(1, 2, applyType));
        StepSeconds(1);
        hero->AddAura(Blackout(1, 2, applyType));
        const double start = Time::Unscaled();
        ASSERT_TRUE(StepUntil([&] { return !hero->IsInCC(Aura::CC::BLACKOUT); }));
        EXPECT_NEAR(Time::Unscaled() - start, secondsLeft, 0.05) << applyType;
    }
}

TEST_F(EntityTest, CrowdControlLastsAsLongAsAnyOfItsAuras) {
    hero->AddAura(Blackout(1, 1));
    hero->AddAura(Blackout(2, 2));
    for (const int32_t unknown : {-1, 9, 1000}) {
        // The sum is unsigned and wraps, so -1 gives id 1999. The three ids differ from each other
        // and from the blackouts, so none of these counts as a second dose.
        hero->AddAura(MakeShared<_TABLE_AURA>(_TABLE_AURA{.dwID = 2000u + unknown, .dwCC = unknown, .fExpireTime = 1}));
        EXPECT_FALSE(hero->IsInCC(static_cast<Aura::CC>(unknown)));
    }
    StepSeconds(1.5);
    EXPECT_TRUE(hero->IsInCC(Aura::CC::BLACKOUT));
    hero->InitAura();
    EXPECT_FALSE(hero->IsInCC(Aura::CC::BLACKOUT));
}

TEST_F(EntityTest, HealsComePeriodicallyOrByPassiveAndStopAtTheMaximum) {
    const Ref<EntityMonster> monster = Spawn({5, 0, 0});
    Hit(monster, 80);
    monster->AddAura(MakeShared<_TABLE_AURA>(
        _TABLE_AURA{.dwID = 1, .dwType = 14, .dwAbilityValue = 10, .fExpireTime = 2.5f, .dwPeriodicTime = 1}));
    StepSeconds(5);
    // The hit left 20 of 100, and 2.5 seconds have room for two ticks of 10.
    EXPECT_NEAR(Hp(monster), 40, 0.01);

    const auto leech = MakeShared<_TABLE_PASSIVE>(_TABLE_PASSIVE{.dwApplyType = 52, .Ability = {{.dwValue = 15}}});
    monster->SetPassive(leech, 3);
    // The second argument multiplies the value: 40 + 3 * 15 = 85. The same again would make 130
    // and is cut to 100.
    EXPECT_NEAR(Hp(monster), 85, 0.01);
    monster->SetPassive(leech, 3);
    EXPECT_EQ(Hp(monster), 100);

    Hit(monster, 100);
    monster->SetPassive(leech, 1);
    // A heal does not bring back the dead.
    EXPECT_EQ(Hp(monster), 0);
}

TEST_F(EntityTest, TheShadowBlobFollowsTheOptionAndIsReused) {
    const int32_t children = hero->Object()->ChildCount();
    UserSetting::data.SetShadow(1);
    ASSERT_EQ(hero->Object()->ChildCount(), children + 1);
    const Ref<SceneObject> blob = hero->Object()->Child(children);
    UserSetting::data.SetShadow(2);
    EXPECT_FALSE(blob->ActiveSelf());
    UserSetting::data.SetShadow(1);
    EXPECT_TRUE(blob->ActiveSelf());
    game->zoneType = Zelqor::Enum::ZONETYPE_RUSH_DUNGEON;
    registry->UpdateShadow();
    // The option is still 1 here; the zone type overrules it.
    EXPECT_FALSE(blob->ActiveSelf());
}

} // namespace
