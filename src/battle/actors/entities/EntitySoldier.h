#pragma once

#include "battle/actors/entities/EntityFoe.h"
#include "core/Mode.h"
#include "protocol/state/arcana/BarrackData.h"

/// A fighter of the battle for a mine. It pays no heed to the stage's state: whoever stages that battle answers
/// `findOpponent` and hears `died`.
class EntitySoldier : public EntityFoe {
public:
    NESTED_ENUM(State, Init, Ready, Move, Attack, Die, None);
    enum class Team : int32_t { Defence, Attack };

    void SetTable(const Shared<_TABLE_ARMY_ABILITY>& tblArmy, const Shared<_TABLE_ARMY_APPEARANCE>& tblArmyAppearance);
    /// Works out the final stats from the soldier's special `ability`, which may be null, and the group's bonuses to
    /// damage, defence and hit points, per 10000. Attackers also gain from the player's abilities and barracks.
    void CalculateAbility(const Shared<Zelqor::Struct::_SOLDIER_DATA::_SOLDIER_ABILITY>& ability,
                          std::span<const int64_t> addAbility, Team side);
    /// Fills the hit points and gets ready to fight.
    void Init();
    void ClearState() { SetcurrentState(State::None); }
    State currentState() const { return mode.Get(); }

    void Attack(int32_t index);
    Ref<Entity> FindTarget() { return findOpponent(this); }
    void Dead();

    void Stop() override;
    bool IsAttackable() const override;
    void SetDamage(const Ref<SceneObject>& attacker, const BigNumber& damage, HitType type, float knockback,
                   const std::string& fx, const Ref<Entity>& entity) override;

    Delegate<Ref<Entity>(Ref<EntitySoldier>)> findOpponent;
    Callback<Ref<EntitySoldier>> died;
    Team team = Team::Defence;
    BigNumber damage;
    BigNumber defence;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnFixedUpdate() override { mode.Proc(); }
    void OnGone() override { Object()->SetActive(false); }
    void SetcurrentState(State state);

    void Init_Init();
    void Ready_Proc();
    void Move_Proc();
    void Attack_Init();
    void OnAttackHit(int32_t n);
    void OnAttackEnd(int32_t n);

    BigNumber baseDamage;
    BigNumber baseDefence;
    BigNumber baseHp;
    Mode<EntitySoldier, State> mode{this};
    int32_t attackIndex = 0;

    REFLECT(EntitySoldier, EntityFoe, OPERATIONS(Init_Init, Ready_Proc, Move_Proc, Attack_Init));
};
