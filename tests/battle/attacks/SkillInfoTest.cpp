/*
 * Tests when a skill may be used, when and whom it hits, and how its damage is scaled. The tests
 * set up table rows, the skill record and the player's abilities, and then load or cast, which
 * makes the skill read them again. Changes to abilities that the hero itself holds need
 * UpdateAbility as well. Many checks bracket a moment: nothing just before it, the result just
 * after.
 */
#include "battle/attacks/AttackTest.h"
#include "battle/sound/AnimationSpeedController.h"
#include "engine/animation/Animator.h"
#include "support/ExpectLog.h"

namespace {

using namespace Zelqor::Enum;

constexpr uint32_t kCleave = 1000, kWhirlwind = 2000, kFireball = 3000, kEarthshaker = 9000, kSoulDrain = 13000;

class SkillInfoTest : public AttackTest {
protected:
    void SetSkillSpeed(float speed) const {
        hero->animationSpeedController->SetSpeed(AnimationSpeedController::kSkill, speed);
    }
};

TEST_F(SkillInfoTest, ABasicAttackHitsItsSectorScaledByTheAbility) {
    // Abilities count in ten-thousandths, so 20000 doubles the hero's 10 to 20.
    player->llAbility[BASIC_ATTACK_PERCENT] = 20000;
    hero->UpdateAbility();
    const auto ahead = Spawn({0, 0, 2}), behind = Spawn({0, 0, -2}), far = Spawn({0, 0, 6});
    hero->GetComponentInChildren<AttackInfo>()->OnAttackStart();
    // The blow lands between 0.2 and 0.3 seconds after the start.
    StepSeconds(0.2);
    EXPECT_EQ(Lost(ahead), 0);
    StepSeconds(0.1);
    EXPECT_EQ(Lost(ahead), 20);
    EXPECT_EQ(Lost(behind) + Lost(far), 0);
}

TEST_F(SkillInfoTest, ReachCountsTheBodyAndGrowsDuringAKnockback) {
    Row(kCleave).fCastRange = 4;
    const auto dummy = Spawn({0, 0, 5.5f});
    // At 5.5 the dummy is out of reach even with the bodies added to the range of 4. The tiny
    // knockback hardly moves it, but being knocked back widens the reach.
    EXPECT_FALSE(Load(kCleave)->CheckAvailable(dummy));
    Hit(dummy, 1, 0.01f);
    EXPECT_TRUE(Load(kCleave)->CheckAvailable(dummy));

    // A range of 0 means no limit, so 90 away is still available.
    Row(kCleave).fCastRange = 0;
    EXPECT_TRUE(Load(kCleave)->CheckAvailable(Spawn({0, 0, 90})));
}

TEST_F(SkillInfoTest, HitsBeyondTheRowsCountAreIgnored) {
    for (const int count : {0, 2, 3}) {
        Row(kWhirlwind).dwApplyCount = count;
        // Earlier dummies stay in place, so each round gets its own spot beside them and checks
        // the new one alone.
        const auto dummy = Spawn({static_cast<float>(count), 0, -2});
        Cast(kWhirlwind);
        StepSeconds(1.5);
        EXPECT_EQ(Lost(dummy), 10 * count);
    }
}

TEST_F(SkillInfoTest, DamageFollowsEnchantTranscendenceAndLimitBreak) {
    // The row ids are put together from skill and step: 1000 at level 10 is 100010, and limit 1101
    // at level 2 is 110102.
    tables.mTableSkillEnchant.Find(100010)->fDamage = 440;
    tables.mTableSkillTranscend.Find(101001)->fDamageRevision = 110;
    tables.mTableSkillExceedLimit.Find(1101)->dwDamage = 1320;
    tables.mTableSkillExceedEnchant.Find(110102)->dwDamage = 1760;
    struct Case {
        int32_t level, transcend, limit, limitLevel;
        float scale;
    };
    // Level 10 gives 440 %, and transcendence adds 110 to make 550 %. A limit break replaces that
    // sum with 1320 %, and its own level 2 with 1760 %. Level 99 has no row and falls back to 1320
    // %.
    for (const Case& each : {Case{0, 0, 0, 0, 1}, Case{10, 0, 0, 0, 4.4f}, Case{10, 1, 0, 0, 5.5f},
                             Case{30, 3, 1, 0, 13.2f}, Case{30, 3, 1, 2, 17.6f}, Case{30, 3, 1, 99, 13.2f}}) {
        Record(kCleave) = {.nSkillID = kCleave,
                           .nLevel = each.level,
                           .nTranscend = each.transcend,
                           .nLimitLevel = each.limitLevel,
                           .nLimit = each.limit};
        EXPECT_FLOAT_EQ(Load(kCleave)->damageScale, each.scale);
    }
}

TEST_F(SkillInfoTest, AMissingRowKeepsTheDamageHoweverOftenItIsUpdated) {
    const Ref<SkillInfo> skill = Load(kCleave);
    Record(kCleave).nLevel = 77;
    skill->UpdateData();
    Record(kCleave).nLimit = 77;
    // The last number is the id that was looked up, 1000 + 100 + 77.
    ExpectLog expected("Table is Null - _TABLE_SKILL_EXCEEDLIMITS, 1000, 77, 1177");
    skill->UpdateData();
    EXPECT_FLOAT_EQ(skill->damageScale, 1);
}

TEST_F(SkillInfoTest, TheElementsAbilityShortensTheCooldown) {
    Row(kFireball).dwCoolTime = Row(kCleave).dwCoolTime = 10;
    // A fifth off the fire skill's 10 seconds leaves 8, between the two checks at 7.9 and 8.1. The
    // cleave, of another element, keeps its 10.
    player->llAbility[FIRE_SKILL_COOLTIME_DECREASE] = 2000;
    const auto dummy = Spawn({0, 0, 2});
    EXPECT_FLOAT_EQ(Cast(kCleave)->RemainTime(), 10);
    const Ref<SkillInfo> fireball = Cast(kFireball);
    StepSeconds(7.9);
    EXPECT_FALSE(fireball->CheckAvailable(dummy));
    StepSeconds(0.2);
    EXPECT_TRUE(fireball->CheckAvailable(dummy));
}

TEST_F(SkillInfoTest, TheTimelineRunsAtTheAnimationSpeedAndHoldsThePoseForAHitStop) {
    SetSkillSpeed(2);
    const auto dummy = Spawn({0, 0, 2});
    const Ref<Animator> animator = hero->GetComponent<Animator>();
    Cast(kCleave);
    // At double speed the hit comes between 0.18 and 0.23 seconds.
    StepSeconds(0.18);
    EXPECT_EQ(Lost(dummy), 0);
    ASSERT_TRUE(StepUntil([&] { return Lost(dummy) == 10; }, 0.05));
    // The pose is frozen from the hit on, for less than 0.06 seconds.
    EXPECT_EQ(animator->Speed(), 0);
    StepSeconds(0.06);
    EXPECT_EQ(animator->Speed(), 1);
}

TEST_F(SkillInfoTest, AChannelHitsAroundItsTargetAndHealsByItsVictims) {
    const auto target = Spawn({0, 0, 10}), neighbour = Spawn({2, 0, 10}), near = Spawn({0, 0, 2});
    // Leaves the hero stunned, so it starts no attacks of its own, and with room to heal.
    Wound();
    Cast(kSoulDrain, target);
    StepSeconds(2);
    EXPECT_EQ(Lost(target), 40);
    EXPECT_EQ(Lost(neighbour), 40);
    EXPECT_EQ(Lost(near), 0);
    // Four hits on two victims at 5 each, a hundredth of 500, bring 100 to 140.
    EXPECT_NEAR(Hp(hero), 100 + 4 * 2 * 5, 0.01) << "a hundredth of its health for each victim of each hit";
}

TEST_F(SkillInfoTest, AChannelEndsHalfASecondAfterItsCastTime) {
    SetSkillSpeed(1);
    Row(kSoulDrain).fCastTime = 2.5f;
    const Ref<Animator> animator = hero->GetComponent<Animator>();
    Cast(kSoulDrain);
    StepSeconds(2.9);
    // The end falls at 2.5 + 0.5 = 3 seconds, between the checks at 2.9 and 3.1.
    EXPECT_EQ(animator->GetInt("stopaction"), 0);
    StepSeconds(0.2);
    EXPECT_EQ(animator->GetInt("stopaction"), 107);
}

TEST_F(SkillInfoTest, AMissSetsOffNoPassive) {
    player->llAbility[HITRATE] = -1;
    hero->UpdateAbility();
    Wound();
    Cast(kSoulDrain, Spawn({0, 0, 2}));
    StepSeconds(2);
    // Had the hits landed, the one victim would have healed the hero as in the channel test above.
    EXPECT_EQ(Hp(hero), 100);
}

TEST_F(SkillInfoTest, ALeapLandsWhereTheBodiesTouch) {
    Cast(kEarthshaker, Spawn({0, 0, 7}));
    ASSERT_TRUE(StepUntil([&] { return hero->Position().y > 3; }, 1));
    // The agent would hold the hero to the ground, so it is off during the leap and must be back
    // on after landing.
    EXPECT_FALSE(hero->navMeshAgent->Enabled());
    StepSeconds(0.3);
    // One short of the target at 7, the distance at which the two bodies touch.
    EXPECT_LT(Distance(hero->Position(), {0, 0, 6}), 0.05f);
    EXPECT_TRUE(hero->navMeshAgent->Enabled());
}

TEST(SkillEffectName, ChangesAtLevels30And50) {
    for (const auto& [level, name] : {std::pair(29, "Cut_1"), {30, "Cut"}, {49, "Cut"}, {50, "Cut_2"}})
        EXPECT_EQ(SkillInfo::GetFxNameByLevel("Cut", level), name);
    // An empty name stays empty and gets no suffix, even at a level that would add one.
    EXPECT_EQ(SkillInfo::GetFxNameByLevel("", 1), "");
}

} // namespace
