/*
 * Sets up the battle that the actor tests share: a seeded random generator, a field zone, a hero
 * with known abilities and a creature that is spawned on request. Table rows are filled before the
 * hero is placed, and a test adjusts them before it calls Spawn. Damage then goes through Hit, and
 * time passes only as the test steps it.
 */
#pragma once

#include "engine/base/Random.h"
#include "protocol/enums/StatEnums.h"
#include "support/BareStage.h"
#include "support/Frames.h"
#include "support/SamplePlayer.h"
#include "tables/rows/hero/AbilityRows.h"
#include "tables/rows/hero/SkillRows.h"

/// A hero with round numbers on a bare stage, and a creature whose rows a test may change before it spawns one.
class ActorTest : public SamplePlayerTest {
protected:
    static constexpr int32_t kDummy = 777001;

    ActorTest() {
        using namespace Zelqor::Enum;
        Random::Seed(1);
        game->zoneType = ZONETYPE_FIELD;
        game->SetPenalty(1, 1, true);
        // By position: damage of a normal, critical, super and hiper hit, then hit points, then
        // defence. A blow of 25 thus costs the hero 25 - 5 = 20, and one of 505 kills it from full
        // health.
        player->LastAbility = {"10", "20", "30", "40", "500", "5"};
        player->llAbility = SharedList<int64_t>::Make(TOTAL_ABILITY);
        // Rates count in ten-thousandths, so 10000 is a certain hit, or the plain speed.
        for (const eABILITY whole : {HITRATE, MOVE_SPEED, ATTACK_SPEED, BASIC_ATTACK_PERCENT})
            player->llAbility[whole] = 10000;

        *creature = {.szMonsterLook = "Mon_Brute_Meadow",
                     .dwAIID = kDummy,
                     .dwAbility_index = kDummy,
                     .fUnitsize = 1,
                     .fRadius = 0.5f};
        *ai = {.ATKDelayTime = 3, .finddistance = 20, .AttackDistance = 1.5f};
        // Tables count abilities from 1.
        *stats = {.dwability = {HP + 1, ATTACK + 1, MOVE_SPEED + 1}, .info = {100, 25, 3000}};
        // The tables get the shared rows themselves, so a later write through creature, ai or
        // stats is seen by the next spawn.
        tables.mTableCreature.Set(kDummy, creature);
        tables.mTableAI.Set(kDummy, ai);
        tables.mTableCreatureAbility.Set(kDummy, stats);

        hero = BareStage::PlaceHero();
        StepFrames(2);
    }

    /// Stands still and never strikes back, unless its rows were changed.
    static Ref<EntityMonster> Spawn(Vec3 position) { return BareStage::Spawn(kDummy, position); }

    void Hit(const Ref<Entity>& victim, int damage, float knockback = 0) const {
        // Skips the hero's own roll, so the hit is normal and the damage is as given, before the
        // victim's defence.
        victim->SetDamage(hero->Object(), damage, HitType::Normal, knockback, {}, hero);
    }

    /// Makes the hero a target that does not fight.
    void Stun(float seconds = 1000) const {
        hero->AddAura(MakeShared<_TABLE_AURA>(_TABLE_AURA{.dwID = 1, .dwCC = 1, .fExpireTime = seconds}));
    }

    static double Hp(const Ref<Entity>& actor) { return static_cast<double>(actor->hp()); }

    TableManager& tables = TableManager::instance();
    const Shared<_TABLE_CREATURE> creature = MakeShared<_TABLE_CREATURE>();
    const Shared<_TABLE_AI> ai = MakeShared<_TABLE_AI>();
    const Shared<_TABLE_CREATURE_ABILITY> stats = MakeShared<_TABLE_CREATURE_ABILITY>();
    const Ref<BareStage> stage = BareStage::Make();
    const Ref<EntityManager> registry = EntityManager::instance();
    Ref<EntityMyself> hero;
};
