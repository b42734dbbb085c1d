/*
 * Casts one skill at a time and follows its projectiles through flight, hits and end. The tests
 * change table rows first, since Cast and Launch reread the row through UpdateData before they
 * start the skill. A projectile counts as flying while it is active, and an empty list means that
 * the skill has run out. Damage is 10 a hit unless a row is changed, so the health a dummy has
 * lost also tells the number of hits. Time only passes in the step calls, and consecutive waits
 * add up.
 */
#include "battle/attacks/AttackTest.h"
#include "battle/attacks/projectiles/ProjectileMissile.h"
#include "battle/effects/FxObject.h"

namespace {

using testing::ElementsAre;

constexpr uint32_t kFireball = 3000, kDash = 4000, kFrostField = 5000, kShards = 6000, kSparks = 7000, kSpirits = 10000,
                   kSanctuary = 11000, kTotem = 12000, kBlade = 14000, kRift = 15000, kMeteors = 20000;

class ProjectileTest : public AttackTest {
protected:
    // Degrees about the vertical axis, where 0 looks along +z and 90 along +x.
    std::vector<int> Headings() const {
        std::vector<int> headings;
        for (const Ref<Projectile>& projectile : Flying())
            headings.push_back(RoundToInt(DeltaAngle(0, projectile->Object()->EulerAngles().y)));
        return headings;
    }
    bool EndsWithin(double seconds) const {
        return StepUntil([this] { return Flying().empty(); }, seconds);
    }
};

TEST_F(ProjectileTest, AFanIsCentredOnTheTargetAndLaunchesOnlyWhatExists) {
    // More than the skill has missiles for: three are launched, 40 degrees apart, with the middle
    // one at the target's 90.
    Row(kShards).dwApplyCount = 8;
    Launch(kShards, Spawn({10, 0, 0}));
    EXPECT_THAT(Headings(), ElementsAre(50, 90, 130));
    // The two waits add up, so the fan ends between 4.9 and 5.1 seconds.
    EXPECT_FALSE(EndsWithin(4.9));
    EXPECT_TRUE(EndsWithin(0.2));
}

TEST_F(ProjectileTest, APiercingMissileHitsEachVictimOnceAndAgainWhenItsLimitIsBroken) {
    Row(kShards).dwApplyCount = 1;
    const auto first = Spawn({0, 0, 4}), second = Spawn({0, 0, 8}), aside = Spawn({5, 0, 4});
    Launch(kShards, first);
    StepSeconds(1);
    EXPECT_THAT((std::array{Lost(first), Lost(second), Lost(aside)}), ElementsAre(10, 10, 0));

    Record(kShards).nLimit = 1;
    // The limit must be set before ExceedID() is asked, because the id is made from it.
    _TABLE_SKILL_EXCEEDLIMITS& limitBreak = *tables.mTableSkillExceedLimit.Find(Record(kShards).ExceedID());
    limitBreak.dwApplyCount = 1;
    limitBreak.dwDamage = 300;
    limitBreak.dwExtraDamage = 50;
    Cast(kShards, first);
    // The first flight took 10 and this one takes 300 % of 10, which makes 40. The extra hit then
    // adds 50 % of the plain 10, not of the 30.
    ASSERT_TRUE(StepUntil([&] { return Lost(first) == 40; }, 1)) << "a missile that is launched again forgets";
    StepSeconds(0.25);
    EXPECT_EQ(Lost(first), 45) << "half of the unscaled damage";
}

TEST_F(ProjectileTest, AMissileWithAMarkExplodesOnceAndFliesOn) {
    const auto first = Spawn({0, 0, 8}), beyond = Spawn({0, 0, 16});
    Launch(kFireball, first);
    // The missile is still in flight after the explosion, yet the first dummy has been hurt once
    // and the one behind it not at all.
    EXPECT_FALSE(EndsWithin(2));
    EXPECT_EQ(Lost(first), 10);
    EXPECT_EQ(Lost(beyond), 0);
}

TEST_F(ProjectileTest, ARingStartsEvenlySpacedAndSpiralsOutwards) {
    const Ref<SceneObject> spirit = Launch(kSpirits);
    const std::vector<int> headings = Headings();
    ASSERT_EQ(headings.size(), 4u);
    for (size_t i = 1; i < headings.size(); ++i)
        EXPECT_NEAR(DeltaAngle(headings[i - 1], headings[i]), 90, 1);

    const Vec3 start = spirit->Position();
    StepSeconds(0.4);
    // For the first 0.4 seconds the ring turns without growing, by 72 degrees, or half a turn a
    // second. By 1.5 seconds the radius has grown by one second's worth of the row's speed.
    EXPECT_NEAR(spirit->Position().Length(), 3, 0.01);
    EXPECT_NEAR(SignedAngle(start, spirit->Position(), Vec3::Up()), 72, 1);
    StepSeconds(1.1);
    EXPECT_NEAR(spirit->Position().Length(), 3 + Row(kSpirits).fSpeed, 0.1);
}

TEST_F(ProjectileTest, AVolleyLeavesAtIntervalsAndEachSparkSeeksOneHit) {
    const auto dummy = Spawn({-10, 0, 0});
    Launch(kSparks);
    EXPECT_EQ(Flying().size(), 1u);
    StepSeconds(0.5);
    EXPECT_EQ(Flying().size(), 3u);
    EXPECT_TRUE(EndsWithin(4));
    // Five sparks of 10 each. One is out at the start and three after half a second.
    EXPECT_EQ(Lost(dummy), 50);
}

TEST_F(ProjectileTest, ASeekerIgnoresEnemiesOutOfSight) {
    Spawn({0, 0, 16});
    const Ref<SceneObject> spark = Launch(kSparks);
    StepSeconds(0.5);
    // The enemy is 16 away, beyond the seeker's sight, so the spark stays where it was launched.
    EXPECT_EQ(spark->Position(), Vec3());
}

TEST_F(ProjectileTest, ClearingASkillDropsItsLaunchesAndGivesTheEffectsBack) {
    const auto dummy = Spawn({0, 0, 9});
    const Ref<SceneObject> meteor = Launch(kMeteors, dummy);
    EXPECT_EQ(meteor->Position(), dummy->Position());
    const Ref<FxObject> effect = meteor->GetComponentInChildren<FxObject>();
    hero->ClearSkill();
    // The effect must leave the meteor before the meteor is destroyed, or it would be destroyed as
    // its child.
    EXPECT_FALSE(effect->Object()->IsChildOf(meteor));
    // Launches still due when the skill was cleared must not come out later.
    EXPECT_FALSE(StepUntil([this] { return !Flying().empty(); }, 2));

    hero->ClearSkillCool();
    hero->ClearSkill();
    StepFrames(3);
    EXPECT_FALSE(meteor) << "a dropped skill takes its projectiles along";
}

TEST_F(ProjectileTest, AFieldSpendsItsCountOnlyOnVictimsAndStunsThem) {
    Row(kFrostField).dwApplyCount = 3;
    Row(kFrostField).fDurationTime = 20;
    Launch(kFrostField);
    // Longer than three pulses with nobody inside. If empty pulses were counted, the field would
    // be gone before the dummy arrives.
    StepSeconds(2.1);
    const auto dummy = Spawn({3, 0, 0});
    StepSeconds(1);
    EXPECT_EQ(Lost(dummy), 20);
    EXPECT_TRUE(dummy->IsInCC(Aura::CC::BLACKOUT));
    // The third hit ends the field long before its 20 seconds are over.
    EXPECT_TRUE(EndsWithin(2));
    EXPECT_EQ(Lost(dummy), 30);
}

TEST_F(ProjectileTest, AFieldWithoutDurationNeverActs) {
    Row(kFrostField).fDurationTime = 0;
    const auto dummy = Spawn({3, 0, 0});
    // Cast rather than Launch, which would fail for want of a projectile.
    Cast(kFrostField);
    StepSeconds(1);
    EXPECT_EQ(Lost(dummy), 0);
    EXPECT_TRUE(Flying().empty());
}

TEST_F(ProjectileTest, AFollowerGoesWithTheCasterAndHealsIt) {
    Wound();
    const auto dummy = Spawn({12, 0, 0});
    Launch(kSanctuary);
    // The dummy at 12 is hurt because the field moves along with the hero to 10.
    hero->navMeshAgent->Warp({10, 0, 0});
    StepSeconds(4);
    EXPECT_GT(Lost(dummy), 0);
    EXPECT_GT(Hp(hero), 100);
}

TEST_F(ProjectileTest, AnOrbiterTakesTwoSecondsForATurn) {
    const Ref<SceneObject> blade = Launch(kBlade);
    const Vec3 start = blade->Position();
    EXPECT_NEAR(start.Length(), 3, 0.01);
    StepSeconds(1);
    // Half a turn in one second puts the blade opposite its start. Negating the position works
    // because the hero stands at the origin.
    EXPECT_LT(Distance(blade->Position(), -start), 0.25f);
}

TEST_F(ProjectileTest, ABlackHolePullsToItsCalmAllWhoDoNotResist) {
    const auto light = Spawn({5, 0, 0}), heavy = Spawn({-5, 0, 0});
    heavy->resistKnockback = 1;
    Launch(kRift);
    StepSeconds(2);
    // The pull stops 2 from the centre, while full resistance leaves the other dummy at -5.
    EXPECT_NEAR(light->Position().x, 2, 0.1);
    EXPECT_FLOAT_EQ(heavy->Position().x, -5);
}

TEST_F(ProjectileTest, ADashCarriesTheCasterThroughTheTargetAndBack) {
    const auto dummy = Spawn({0, 0, 8});
    Launch(kDash, dummy);
    // The dash overshoots the target at 8 by more than 1.4. It hurts once on the way out and once
    // more on the way back.
    ASSERT_TRUE(StepUntil([&] { return hero->Position().z > 9.4f; }, 1));
    EXPECT_EQ(Lost(dummy), 10);
    EXPECT_TRUE(EndsWithin(2));
    EXPECT_EQ(Lost(dummy), 20);
    EXPECT_LT(hero->Position().z, 8);
}

TEST_F(ProjectileTest, ADashWithoutATargetInReachEndsOnTheSpot) {
    // One step too far to be picked as a target, so the dash has nowhere to go.
    const auto dummy = Spawn({0, 0, 11});
    Launch(kDash);
    EXPECT_TRUE(EndsWithin(1.5));
    EXPECT_EQ(hero->Position(), Vec3());
    EXPECT_EQ(Lost(dummy), 0);
}

TEST_F(ProjectileTest, ATurretOutlastsItsDurationAndReusesItsMissile) {
    Row(kTotem).dwApplyCount = 5;
    Row(kTotem).fDurationTime = 1;
    const auto dummy = Spawn({0, 0, 8});
    const Ref<SceneObject> turret = Launch(kTotem);
    EXPECT_NEAR(turret->Position().Length(), 2, 0.01);
    // Five shots take longer than the duration of one second: the shot count decides when the
    // turret ends.
    EXPECT_TRUE(EndsWithin(5.5));
    EXPECT_EQ(Lost(dummy), 50);
    // Inactive ones are included because the shooting is over. Two means the pattern and a single
    // missile that served for all five shots.
    EXPECT_EQ(turret->GetComponentsInChildren<ProjectileMissile>(Inactive::Include).size(), 2u) << "with the pattern";
}

} // namespace
