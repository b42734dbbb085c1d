#pragma once

#include "battle/actors/HitType.h"
#include "battle/actors/effects/Aura.h"
#include "core/numbers/BigNumber.h"
#include "engine/Prelude.h"
#include "engine/world/navigation/NavAgent.h"
#include "tables/rows/RowsFwd.h"

class EntityBase;
class KnockbackInfo;
class UIEntity;

/// Anyone who stands on the battlefield. As it is, it can be neither targeted nor hurt.
class Entity : public Component {
public:
    /// The run speed that a move-speed ability of 100 % stands for.
    static constexpr float baseMoveSpeed = 10;

    const BigNumber& hp() const { return _hp; }
    void Sethp(const BigNumber& value);
    const BigNumber& maxHp() const { return _maxHp; }
    void SetmaxHp(const BigNumber& value);
    Vec3 Position() const { return Object()->Position(); }

    /// Breaks off whatever the actor is doing.
    virtual void Stop() {}
    virtual bool IsAttackable() const { return false; }
    /// `attacker` is where the hit comes from, `knockback` a distance, `fx` a pooled effect or empty, and `entity` the
    /// actor that dealt it, if any.
    virtual void SetDamage(const Ref<SceneObject>& attacker, const BigNumber& damage, HitType type, float knockback,
                           const std::string& fx, const Ref<Entity>& entity);

    /// These two leave alone an actor that is not attackable.
    void SetHeal(const BigNumber& heal);
    void SetHealRatio(float ratio);
    /// Applies a passive that a hit has set off. `multiple` scales a heal.
    void SetPassive(const Shared<_TABLE_PASSIVE>& tblPassive, float multiple);

    /// An aura that the actor has already is renewed, not doubled.
    void AddAura(const Shared<_TABLE_AURA>& tblAura);
    void RemoveAura(const Ref<Aura>& aura);
    /// Removes them all.
    void InitAura();
    bool IsInCC(Aura::CC type) const { return InRange(type, listCC.size()) && listCC[ToInt(type)]; }

    bool IsKnockback() const;
    void SetObstacleAvoidanceType(NavAgent::Avoidance type);
    void AddCollider();
    /// Shows or hides the shadow blob, as the option and the zone demand.
    void ChangeShadow();

    /// The overhead bar; may be empty.
    Ref<UIEntity> uiEntity;
    /// The radius, which adds to the reach of whoever attacks this actor.
    float body = 0;
    float runSpeed = 0;
    Ref<EntityBase> entityBase;
    /// Whom it attacks or follows.
    Ref<Entity> target;
    Ref<NavAgent> navMeshAgent;
    Ref<KnockbackInfo> knockbackInfo;

protected:
    /// Of monsters, conjurants and soldiers.
    static constexpr int32_t kCreatureLayer = 12;

    /// An override must call it first.
    void OnCreate() override;
    virtual float ShadowScale() const { return 1.5f; }

    bool HasAttackableTarget() const { return target && target->IsAttackable(); }
    /// Whether the target's centre, or with the second its body, is no farther than that.
    bool IsTargetWithin(float distance) const;
    bool IsTargetInReach(float reach) const { return IsTargetWithin(reach + target->body); }
    void FaceTarget();
    /// Goes straight towards the point, not past it, and faces it.
    void StepTowards(Vec3 point, float distance);
    /// How far a monster, conjurant or soldier gets in this frame.
    float CreatureStride() const;
    /// Gives the object the size of a table row, and the body to go with it.
    void SetSize(float unitSize, float radius);
    /// Adds the agent if there is none.
    void EnableNavigation(float radius);

    static BigNumber Mitigate(const BigNumber& damage, const BigNumber& defence) {
        return damage > defence ? damage - defence : BigNumber();
    }
    /// Takes hit points away, down to 0. Gives whether none are left.
    bool LoseHp(const BigNumber& amount);
    void ShowNumber(const BigNumber& amount, HitType type, float height);
    void PlayHitEffect(const Ref<SceneObject>& attacker, const std::string& fx);
    void KnockBack(const Ref<SceneObject>& attacker, float distance, float seconds, bool dead);

private:
    void ChangeCC(Aura::CC cc);
    void RedrawHp();

    BigNumber _hp;
    BigNumber _maxHp;
    std::array<bool, ToInt(Aura::CC::NUM)> listCC{};
    std::vector<Ref<Aura>> listAura;
    Ref<SceneObject> goShadowBlob;

    REFLECT(Entity, Component);
};
