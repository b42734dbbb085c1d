#pragma once

#include "battle/attacks/SkillValues.h"
#include "engine/Prelude.h"

class Entity;
class EntityPlayer;
class SkillTrigger;
struct TriggerFXData;
struct TriggerHitData;
struct TriggerWarpData;

/// One attack of a player, on an object below it: its numbers from the skill tables, and what the triggers of its
/// timeline do. As it is, it is a basic attack. The hit area lies around this object and turns with it.
class AttackInfo : public Component {
public:
    /// Finds the attacker, the timeline and the table row.
    virtual void SetData();
    /// Works the damage factor out again, after the attacker's stats or skill levels have changed.
    virtual void UpdateData();
    virtual void Init() {}
    /// Whether it can start against `target` now.
    virtual bool CheckAvailable(const Ref<Entity>& target) const;
    /// The attack begins. Not to be confused with the engine's OnStart().
    virtual void OnAttackStart();
    void OnEnd();
    /// OnEnd() in the next frame.
    void OnEndDelay();
    virtual void Clear();

    // For the timeline.
    virtual void OnTriggerHit(const TriggerHitData& triggerData);
    void OnTriggerDelay(float delay);
    void OnTriggerFX(const TriggerFXData& triggerFX);
    void OnTriggerWarp(const TriggerWarpData& triggerWarp);
    void OnTriggerEnd();

    /// The animator's action; 0 for an attack without an animation.
    int32_t aniID = 0;
    /// To the target's body. Without one, any distance will do.
    float attackDistance = 0;
    float damageRange = 0;
    /// The whole opening of the hit sector.
    float damageAngle = 0;
    float damageScale = 0;
    float knockback = 0;
    int32_t elemental = 0;
    /// Basic attacks have a row in the skill table too.
    uint32_t skillID = 0;

protected:
    virtual void Destroy() {}
    virtual bool IsSkill() const { return false; }
    virtual std::string EffectName(const std::string& file) const { return file; }

    SkillValues Values() const { return SkillValues::Of(tblSkill, tblSkillExceedLimits); }
    void PlayHitSound() const;

    Ref<EntityPlayer> attacker;
    /// May be empty.
    Ref<SkillTrigger> skillTrigger;
    Shared<_TABLE_SKILL> tblSkill;
    /// Null until the skill's limit is broken.
    Shared<_TABLE_SKILL_EXCEEDLIMITS> tblSkillExceedLimits;

private:
    void OnDestroy() override { Destroy(); }

    float TimelineSpeed() const;
    void RegisterAura() const;
    void LaunchPassive() const;

    /// Kept for its capacity.
    std::vector<Ref<Entity>> listTarget;
    /// The hit triggers since the start.
    int32_t hitCount = 0;

    REFLECT(AttackInfo, Component, FIELDS(aniID, skillID));
};
