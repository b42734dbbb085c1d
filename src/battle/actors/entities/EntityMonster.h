#pragma once

#include "battle/actors/effects/EscapeInfo.h"
#include "battle/actors/entities/EntityFoe.h"
#include "core/Mode.h"

class AttackInfo;
class MonsterGroup;

/// An enemy of the waves. It comes from the pool, is set up with SetTable() and started with Init(), and goes back by
/// itself after its death. Its blows land on the events of its clips.
class EntityMonster : public EntityFoe {
public:
    /// `None` is pooled. `Damage` is never entered.
    NESTED_ENUM(State, Init, Ready, Move, Attack, Damage, Die, None);
    /// `Hover` walks to a point, and on until it is told otherwise.
    enum class MoveState : int32_t { Hover, Chase, Escape };

    void SetTable(const Shared<_TABLE_CREATURE>& tbl);
    void SetMonsterGroup(const Ref<MonsterGroup>& group) { monsterGroup = group; }
    void RemoveFromMonsterGroup();
    /// Fills the hit points and gets ready to fight.
    void Init();
    void ClearState() { SetcurrentState(State::None); }
    void DeleteFx() override;

    /// The state requested.
    State currentState() const { return mode.Get(); }
    void SetcurrentState(State state);

    void Move(MoveState state);
    void RunAway(Vec3 pos);
    void Attack(int32_t index);
    /// Always the own character.
    Ref<Entity> FindTarget() const;
    void Dead();

    void Stop() override;
    bool IsAttackable() const override;
    void SetDamage(const Ref<SceneObject>& attacker, const BigNumber& damage, HitType type, float knockback,
                   const std::string& fx, const Ref<Entity>& entity) override;
    void HitChangeColor() override;

    std::string Name;
    Shared<_TABLE_CREATURE> tblCreature;
    /// Of one blow.
    BigNumber damage;
    /// 0 to 1.
    float resistKnockback = 0;
    /// The pool's: a number within the battle, and the real time after which an idle monster may be destroyed.
    uint32_t SERIAL = 0;
    float lastTime = 0;

    /// The guild's and the raid's bosses, and a stage's, which wears the mark of one.
    bool IsBoss() const;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnFixedUpdate() override;
    float ShadowScale() const override { return 3 * body; }
    void OnDissolving() override;
    void OnGone() override;

    void Init_Init();
    void Ready_Proc();
    void Move_Proc();
    void Attack_Init();
    void Attack_Term();

    void OnAttackStart(const std::string& name);
    void OnAttackHit(int32_t n);
    void OnAttackEnd(int32_t n);
    void OnEscapeDone();

    void SetStats(const _TABLE_CREATURE& creature);
    void SetBehaviour(const _TABLE_AI& ai);
    void ReportDamage(const BigNumber& amount, HitType type, const Ref<Entity>& dealer);
    bool IsDead() const { return currentState() == State::Die; }
    /// The guild's boss, which loses no hit points.
    bool IsInvulnerable() const;
    /// The raid's boss, which can't die, regenerates and throws every player back with its third attack.
    bool IsUndying() const;

    float findDistance = 10;
    float attackDistance = 2;
    float attackDelay = 0;
    /// 0 is passive until hit.
    int32_t firstStrike = 0;
    /// 0 never attacks.
    int32_t attackType = 0;
    std::optional<EscapeInfo> escapeInfo;
    /// Not 0: keeps facing its target while it stands.
    int32_t taunt = 0;
    /// Until the next attack may begin.
    float delay = 0;
    /// -1 or 0. Added to the speed and the delay, so that a pack does not act as one.
    float uniqueValue = 0;
    WornEffect fxBoss;
    Ref<MonsterGroup> monsterGroup;
    std::map<std::string, Ref<AttackInfo>> dicAttackInfo;

    Mode<EntityMonster, State> mode{this};
    MoveState moveState = MoveState::Hover;
    int32_t attackCount = 0;
    int32_t attackIndex = 0;
    Vec3 movePosition;

    REFLECT(EntityMonster, EntityFoe, OPERATIONS(Init_Init, Ready_Proc, Move_Proc, Attack_Init, Attack_Term));
};
