#pragma once

#include "battle/actors/entities/EntityManager.h"
#include "battle/actors/entities/EntityMonster.h"
#include "battle/actors/entities/EntityMyself.h"
#include "battle/stage/StageManager.h"
#include "tables/TableManager.h"
#include "tables/rows/world/ZoneRows.h"

/// A stage that only keeps time, and is in battle until told otherwise: no zone, waves, windows or server. Needs the
/// sample tables and a player.
class BareStage : public StageManager {
public:
    static Ref<BareStage> Make() { return SceneObject::Create("Stage")->AddComponent<BareStage>(); }

    /// Puts the own character at the origin, facing +z. It waits there until Ready().
    static Ref<EntityMyself> PlaceHero() {
        const Ref<EntityMyself> hero = EntityManager::instance()->Myself();
        hero->Init({}, Vec3::Forward());
        hero->UpdateAbility();
        return hero;
    }

    static Ref<EntityMonster> Spawn(int64_t creatureID, Vec3 position) {
        const Shared<_TABLE_CREATURE> creature = TableManager::instance().mTableCreature.Find(creatureID);
        const auto monster = EntityManager::instance()->GetMonster(creature->szMonsterLook, creature->dwType);
        monster->SetTable(creature);
        monster->Object()->SetPosition(position);
        monster->Object()->SetActive(true);
        monster->Init();
        return monster;
    }

private:
    void OnCreate() override {
        Inst = this;
        curveHitKnockback = curveDeadKnockback = Curve::Linear(0, 0, 1, 1);
        SetcurrentState(State::Battle);
    }
    void OnStart() override {}
    void OnDestroy() override {}
    void OnUpdate() override { deltaTime = Time::Delta(); }
    void OnFixedUpdate() override { fixedDeltaTime = Time::Delta(); }
};
