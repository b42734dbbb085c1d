/*
 * Tests the hero as a fighter: its damage rolls, its speeds, the order of its blows and skills,
 * the joystick and death. Abilities are written into the player's data and take effect once
 * UpdateAbility is called; Ready then lets the hero act by itself. Skills are judged by their
 * remaining cooldown, and movement by position or animator state.
 */
#include "battle/actors/ActorTest.h"
#include "battle/actors/entities/EntityBase.h"
#include "battle/attacks/SkillInfo.h"
#include "protocol/state/contents/PvpData.h"

namespace {

using namespace Zelqor::Enum;
using namespace Zelqor::Struct;
using State = EntityPlayer::State;

class EntityPlayerTest : public ActorTest {
protected:
    static constexpr uint32_t kFirstSkill = 1000;
    static constexpr uint32_t kSecondSkill = 2000;

    void EquipSkills() {
        // The 0 and 999999 stand between the two skills to show that such places do not upset the
        // turns.
        player->SkillDeck[0]->nEquipSKill = {kFirstSkill, 0, 999999, kSecondSkill};
        hero->ResetSkillPreset(0);
    }

    // A running cooldown is the sign of use, so this must be asked before ClearSkillCool. The hero
    // has to have the skill, as the result of the search is used directly.
    bool WasUsed(uint32_t skillID) const { return hero->FindSkillInfo(skillID)->RemainTime() > 0; }

    /// One that outlasts the test, within reach.
    Ref<EntityMonster> SpawnPost() {
        // A million hit points and full resistance to knockback keep it alive and in its place.
        stats->info[0] = 1e6;
        creature->dwKnockBack = 1;
        return Spawn({0, 0, 2});
    }
};

TEST_F(EntityPlayerTest, RollsMissesAndChainedCriticals) {
    player->llAbility[HITRATE] = 8000;
    player->llAbility[CRITIAL_RATE] = 5000;
    player->llAbility[SUPER_CRITICAL_RATE] = 2000;
    player->llAbility[HIPER_CRITICAL_RATE] = 1000;
    hero->UpdateAbility();

    constexpr int kRolls = 100000;
    std::map<HitType, double> share;
    for (int i = 0; i < kRolls; ++i) {
        const auto [type, damage] = hero->GetDamage(0);
        // The kinds count up from the normal hit, so the damage is 10, 20, 30 or 40, as the
        // fixture's abilities say.
        ASSERT_EQ(damage, type == HitType::Miss ? 0 : 10 * (ToInt(type) + 1));
        share[type] += 1.0 / kRolls;
    }
    EXPECT_NEAR(share[HitType::Miss], 0.2, 0.005);
    EXPECT_NEAR(share[HitType::Normal], 0.8 * 0.5, 0.005);
    // Each grade is rolled only if the one before came up. Of the hits, half are critical and a
    // fifth of those go on to super, a tenth of these to hiper: 0.5 * 0.8 = 0.4, 0.5 * 0.2 * 0.9 =
    // 0.09 and 0.5 * 0.2 * 0.1 = 0.01.
    EXPECT_NEAR(share[HitType::Critical], 0.8 * 0.4, 0.005);
    EXPECT_NEAR(share[HitType::Super], 0.8 * 0.09, 0.003);
    EXPECT_NEAR(share[HitType::Hiper], 0.8 * 0.01, 0.001);
}

TEST_F(EntityPlayerTest, ElementsAndContestsScaleAHit) {
    player->llAbility[FIRE_SKILL_DAMAGAE_INCREASE] = 15000;
    // Element 2 is scaled by the 15000 set above, from 10 to 15. Element 1 has an ability too, but
    // it is 0, and so is the damage. The others are outside the scaled range and stay at 10.
    for (const auto& [element, damage] : {std::pair{0, 10}, {1, 0}, {2, 15}, {7, 10}, {-1, 10}})
        EXPECT_EQ(hero->GetDamage(element).damage, damage) << element;

    hero->SubstituteAbility = {"200", "0", "0", "0", "300"};
    hero->UpdateAbility();
    // Substitute abilities are ignored outside a contest, even after an update.
    EXPECT_EQ(hero->GetDamage(), 10);

    game->zoneType = ZONETYPE_1VS1_PVP;
    game->SetPvpInfo(MakeShared<_PVP_INFO>(_PVP_INFO{.skillDownValue = 0.25f}));
    hero->UpdateAbility();
    // In the contest the substitute's 200 replaces the 10 and is scaled by 0.25.
    EXPECT_EQ(hero->GetDamage(0).damage, 50);
    EXPECT_EQ(Hp(hero), 300);
}

TEST_F(EntityPlayerTest, SpeedsAreCappedAndSurviveTheAnimatorsResets) {
    player->llAbility[MOVE_SPEED] = 25000;
    player->llAbility[MOVE_SPEED_2] = 5000;
    player->llAbility[ATTACK_SPEED] = 90000;
    hero->UpdateAbility();
    // 10000 is a speed of 10, so the two rates together would make 30; the cap holds it at 25.
    EXPECT_FLOAT_EQ(hero->runSpeed, 25);

    hero->Visible(false);
    hero->Visible(true);
    // Hiding and showing resets the animator's values, so the capped attack speed has to be
    // written to it again.
    EXPECT_FLOAT_EQ(hero->entityBase->GetAnimator()->GetFloat("attackspeed"), 2.4f);
    hero->Stop();
    EXPECT_FLOAT_EQ(hero->entityBase->GetAnimator()->GetFloat("attackspeed"), 2.4f);
}

TEST_F(EntityPlayerTest, RunsDashesAndChainsItsBlows) {
    creature->dwKnockBack = 1;
    Spawn({0, 0, 25});
    hero->Ready();
    std::vector<std::string> states{"Idle"};
    const auto watch = [&] {
        // Notes a state only when it differs from the last one, so a state that lasts many frames
        // appears once.
        if (const std::string_view state = hero->entityBase->GetStateInfo().name; state != states.back())
            states.emplace_back(state);
        return registry->GetMonsterCount() == 0;
    };
    ASSERT_TRUE(StepUntil(watch, 20));
    std::erase(states, "Idle");
    // Keeps the first five; a shorter list is filled up with empty names and fails the comparison
    // legibly.
    states.resize(5);
    EXPECT_THAT(states, testing::ElementsAre("Run", "Dash", "Strike1", "Strike2", "Strike3"));
    StepSeconds(1);
    EXPECT_EQ(hero->currentState(), State::Ready);
}

TEST_F(EntityPlayerTest, SkillsTakeTurnsWithTheSharedCooldownBetween) {
    EquipSkills();
    SpawnPost();
    hero->Ready();
    StepSeconds(0.9);
    EXPECT_TRUE(WasUsed(kFirstSkill));
    // The second skill is ready as well, but the cooldown that both share has not run out yet.
    EXPECT_FALSE(WasUsed(kSecondSkill));

    hero->ClearSkillCool();
    ASSERT_TRUE(StepUntil([&] { return WasUsed(kFirstSkill) || WasUsed(kSecondSkill); }, 5));
    // Both cooldowns were cleared, so only the order of turns can send the hero to the second
    // skill.
    EXPECT_TRUE(WasUsed(kSecondSkill));

    // Swapping decks is no way around a cooldown.
    hero->ResetSkillPreset(1000);
    hero->ClearSkill();
    // The first skill has no cooldown running and is dropped, while the second, just used, is kept
    // with its own.
    EXPECT_FALSE(hero->FindSkillInfo(kFirstSkill));
    EXPECT_TRUE(hero->FindSkillInfo(kSecondSkill));
}

TEST_F(EntityPlayerTest, ManualSkillsWaitToBeAskedFor) {
    EquipSkills();
    SpawnPost();
    hero->SetAutoSkill(false);
    hero->Ready();
    StepSeconds(3);
    hero->SetGlobalCool(2);
    hero->SetNextSkill(kSecondSkill);
    StepSeconds(1.9);
    // A skill that was asked for still waits for the shared cooldown of 2.
    EXPECT_FALSE(WasUsed(kSecondSkill));
    EXPECT_TRUE(StepUntil([&] { return WasUsed(kSecondSkill); }, 2));
    // The request is used up with the skill, so it is not repeated.
    EXPECT_EQ(hero->NextSkill(), 0);
    EXPECT_FALSE(WasUsed(kFirstSkill));

    for (const auto& [zone, automatic] : {std::pair{ZONETYPE_RAID, true}, {ZONETYPE_FIELD, false}}) {
        game->zoneType = zone;
        hero->ChangeAutoSkillTemp();
        // A raid turns automatic skills on for its time; back in the field the player's own choice
        // of manual returns.
        EXPECT_EQ(hero->AutoSkill(), automatic);
    }
}

TEST_F(EntityPlayerTest, TheJoystickOverridesFightingButRaisesNoDead) {
    const Ref<EntityMonster> post = SpawnPost();
    hero->Ready();
    hero->MoveTo({-3, 0, 0});
    StepSeconds(1);
    // One second at speed 10. The length of the vector, 3, plays no part, only its direction.
    EXPECT_NEAR(hero->Position().x, -10, 0.01);
    EXPECT_EQ(post->hp(), post->maxHp());
    hero->MoveStop();
    ASSERT_TRUE(StepUntil([&] { return post->hp() < post->maxHp(); }, 5));

    int deaths = 0;
    hero->OnEntityDie = [&] { ++deaths; };
    Hit(hero, 505);
    // The first blow, 505 less the defence of 5, has already killed the hero, so this one must not
    // report another death.
    Hit(hero, 505);
    hero->MoveTo({1, 0, 0});
    hero->MoveStop();
    hero->Stop();
    EXPECT_TRUE(hero->IsDead());
    EXPECT_EQ(deaths, 1);
}

TEST_F(EntityPlayerTest, EffectsAndPetsDrawNothingFromTheBattlesDice) {
    Random::Seed(7);
    const int32_t expected = Random::Range(0, 1000000);
    const Ref<EntityMonster> post = SpawnPost();
    registry->SummonPet({101002}, hero);
    // Seeded again only after the spawn and the summoning, so that their own draws do not count.
    // Whatever draws during the 5 seconds that follow would shift the next number away from the
    // expected one.
    Random::Seed(7);
    post->SetDamage(hero->Object(), 1, HitType::Normal, 0, "FX_Hit", hero);
    StepSeconds(5);
    EXPECT_EQ(Random::Range(0, 1000000), expected);
}

} // namespace
