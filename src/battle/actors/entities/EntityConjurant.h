#pragma once

#include "battle/actors/entities/Entity.h"
#include "core/Mode.h"

/// A summoned ally that can't be attacked. It goes for the nearest enemy and strikes all who stand around that one.
class EntityConjurant : public Entity {
public:
    NESTED_ENUM(State, Init, Ready, Move, Attack, None);

    void SetTable(const Shared<_TABLE_CREATURE>& tbl);
    /// Appears beside the own character, and deals `dmg` with each strike.
    void Init(const BigNumber& dmg);
    void Move();
    void Attack(int32_t index);
    /// Dismisses it.
    void Stop() override;
    State currentState() const { return mode.Get(); }

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnFixedUpdate() override;
    void SetcurrentState(State state);

    void Init_Init() { SetcurrentState(State::Ready); }
    void Ready_Proc();
    void Move_Proc();
    void Attack_Init();
    void Attack_Term() { delay = attackDelay; }
    void OnAttackHit(int32_t n);
    void OnAttackEnd(int32_t n);

    BigNumber damage;
    float findDistance = 10;
    float attackDistance = 2;
    float attackDelay = 0;
    /// Until the next strike may begin.
    float delay = 0;
    Mode<EntityConjurant, State> mode{this};
    std::vector<Ref<Entity>> listTarget;
    int32_t attackIndex = 0;

    REFLECT(EntityConjurant, Entity, OPERATIONS(Init_Init, Ready_Proc, Move_Proc, Attack_Init, Attack_Term));
};
