#pragma once

#include "battle/actors/effects/WornEffect.h"
#include "battle/actors/entities/Entity.h"
#include "core/Mode.h"
#include "protocol/Forward.h"
#include "protocol/enums/StatEnums.h"

class AnimationSpeedController;
class AttackInfo;
class SkillInfo;

/// A character that fights by itself: it runs to the nearest enemy and chains its basic attacks and skills. As it is,
/// it plays a PvP opponent or a raid partner from the record given to SetData().
class EntityPlayer : public Entity {
public:
    /// It stays in `Init` until the battle begins. `Damage` is never entered.
    NESTED_ENUM(State, Init, Ready, Move, Attack, Damage, Die);

    struct Hit {
        HitType type = HitType::Miss;
        BigNumber damage;
    };

    // Set-up

    void SetData(Shared<Zelqor::Struct::_PLAYER_DATA> playerData);
    /// Resets the actor for a zone.
    void Init();
    void Init(Vec3 position);
    void Init(Vec3 position, Vec3 lookat);
    void InitHp() { Sethp(maxHp()); }
    void Ready();
    /// Rebuilds the look from the equipment.
    void ChangeParts();

    void Visible(bool v) { Object()->SetActive(v); }
    bool IsVisible() const { return Object()->ActiveSelf(); }
    void ShowHideWithShine(bool visible);

    // The player's record. What it lacks reads as zero.

    /// 10000 is 100 %. The two speeds are capped.
    int64_t GetAbility(Zelqor::Enum::eABILITY ability) const;
    virtual BigNumber GetLastAbility(Zelqor::Enum::eLASTABILITY ability) const;
    virtual int32_t GetEquipItem(int32_t slot) const;
    virtual SharedList<uint32_t> GetEquipSkill(int32_t deckIndex) const;
    Shared<Zelqor::Struct::_SKILL_DATA> GetSkillData(uint32_t skillID) const;
    /// Whether this is the own character.
    virtual bool IsMyself() const { return false; }

    // Battle

    /// Works the battle stats out from the abilities.
    void UpdateAbility();
    /// Rolls one outgoing hit, as a basic attack's: see AsSkillHit().
    Hit GetDamage(int32_t elemental) const;
    void SetDamage(const Ref<SceneObject>& attacker, const BigNumber& damage, HitType type, float knockback,
                   const std::string& fx, const Ref<Entity>& entity) override;

    /// The state requested.
    State currentState() const { return mode.Get(); }
    void Stop() override;
    bool IsAttackable() const override;
    void Die();
    bool IsDead() const { return currentState() == State::Die; }
    /// The attack under way reports its end. The id is not looked at.
    void OnAttackEnd(uint32_t attack);

    void SetAction(int32_t aniID);
    void StopAction(int32_t aniID);
    void SetHitDelay(float delay);

    // Skills

    void ResetSkillPreset(int32_t deckIndex);
    /// Breaks off every attack, and drops the skills that are neither equipped nor cooling down.
    void ClearSkill();
    void ClearSkillCool();
    void ReduceSkillCooltime(uint32_t skillID, float time);
    /// Among the skills that are loaded...
    Ref<SkillInfo> FindSkillInfo(uint32_t skillID) const;
    /// ...or else loads it. Empty for a skill without a template.
    Ref<SkillInfo> FindLoadedSkillInfo(uint32_t skillID);
    /// What is left of the cooldown that all skills share.
    float GlobalCool() const { return remainGlobalCool; }
    void SetGlobalCool(float seconds) { skillGlobalCool = remainGlobalCool = seconds; }

    Callback<> OnEntityDie;
    Ref<AnimationSpeedController> animationSpeedController;
    /// Null for the own character.
    Shared<Zelqor::Struct::_PLAYER_DATA> playerData;
    /// Fixed steps of this zone's battle spent in each state.
    int64_t frameAttack = 0;
    int64_t frameMove = 0;
    int64_t frameReady = 0;

protected:
    void OnCreate() override;
    void OnEnable() override { ApplyAnimationSpeeds(); }
    void OnDestroy() override { fxAura.Release(); }

    /// The ability before any cap.
    virtual int64_t ReadAbility(Zelqor::Enum::eABILITY ability) const;
    virtual SharedList<Shared<Zelqor::Struct::_SKILL_DATA>> SkillRecords() const;
    /// For the zones in which players meet.
    virtual void ShowNickName();

    void SetcurrentState(State state);
    void Move();
    virtual void Move_Proc();

    /// Per 10000. Each bound contains the one before: hiper, super, critical.
    std::array<int32_t, 3> criticalRate{};
    /// Of a normal, critical, super and hiper hit.
    std::array<BigNumber, 4> damages;
    bool autoSkill = true;
    /// The skill that the player asked for; 0 for none.
    uint32_t nextSkill = 0;
    float skillGlobalCool = 0;
    float remainGlobalCool = 0;

private:
    void OnUpdate() override;
    void OnFixedUpdate() override;

    void Ready_Proc();
    void Attack_Init();
    void Attack_Proc();

    void InitEntity();
    /// The animator forgets them whenever it is reset or hidden.
    void ApplyAnimationSpeeds();
    void EndAttack();
    /// Looks for a target unless it has one. Gives whether it has one now.
    bool AcquireTarget();
    void AttackOrMove();
    Ref<AttackInfo> GetAvailableAttack();
    int32_t GetNextSkillIndex();
    /// Gives whether the attack has an animation, and so occupies the actor.
    bool Attack(const Ref<AttackInfo>& info);
    std::vector<Ref<SkillInfo>> LoadedSkills() const;

    bool isDash = false;
    float elapsedMoveTime = 0;
    /// The parent of the loaded skills.
    Ref<SceneObject> skillInfos;
    /// Those of the active deck, in its order.
    std::vector<Ref<SkillInfo>> listSkill;
    /// The chain of basic attacks.
    std::vector<Ref<AttackInfo>> listAttack;
    WornEffect fxAura;
    /// Per 10000.
    int32_t hitRate = 0;
    size_t nextSkillIndex = 0;
    size_t nextAttackIndex = 0;
    Ref<AttackInfo> currentAttackInfo;
    Mode<EntityPlayer, State> mode{this};
    bool attackEnded = false;
    float elapsedAttackTime = 0;

    REFLECT(EntityPlayer, Entity, OPERATIONS(Ready_Proc, Move_Proc, Attack_Init, Attack_Proc));
};
