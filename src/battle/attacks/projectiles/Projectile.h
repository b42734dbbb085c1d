#pragma once

#include "battle/attacks/Blow.h"
#include "battle/attacks/SkillValues.h"
#include "battle/effects/CarriedEffect.h"
#include "engine/Prelude.h"

class EntityPlayer;

/// Deals a skill's damage away from its caster. It comes with the skill's template, is active only from a launch to its
/// end, and is used again by the next launch. It moves in every frame, and hits on fixed steps.
class Projectile : public Component {
public:
    /// `tbl2` is null until the skill's limit is broken. It must come before the first launch.
    virtual void SetTable(const Shared<_TABLE_SKILL>& tbl, const Shared<_TABLE_SKILL_EXCEEDLIMITS>& tbl2);
    virtual void Launch(const Ref<EntityPlayer>& caster);
    /// Ends it at once.
    virtual void Clear();
    /// Whether its effect has yet to play out.
    virtual bool NeedWaitStopFX() const { return attackFX.IsPlayingOut(); }

    /// The skill's, which chooses among the variants of the effects.
    int32_t Level() const { return level; }
    void SetLevel(int32_t value) { level = value; }
    void SetDamageRange(float range, float angle);

    float damageScale = 0;
    /// The sound of the skill's timeline, which a lingering projectile cuts off when it ends.
    std::string playingSkillSound;

protected:
    void OnDestroy() override { attackFX.Release(); }

    virtual void TimeOver() { Clear(); }
    virtual void PlayFX() { PlayVariant(attackFX, fileFX); }
    /// Ends a looping effect, and leaves a one-shot to finish.
    virtual void StopFX() { attackFX.ReleaseIfLooping(); }
    void PlayVariant(CarriedEffect& effect, const std::string& file) const;

    SkillValues Values() const { return SkillValues::Of(tblSkill, tblExceedLimits); }
    Vec3 Position() const { return Object()->Position(); }
    /// Fills `listTarget` with the enemies in the hit area, and gives whether there are any.
    bool FindVictims();
    Ref<Entity> FindNearestEnemy() const;
    /// Whether the enemy exists, and is near enough for a projectile that picks its own targets.
    bool IsInSight(const Ref<Entity>& enemy) const;
    /// Rolls one skill hit, before `damageScale`.
    Blow RollRawBlow() const;
    Blow RollBlow() const;
    /// Deals the blow to `listTarget`, and sounds it if anyone is there.
    void Strike(const Blow& blow);
    void PlayHitSound() const;

    float speed = 0;
    /// Seconds between pulses, shots or dashes.
    float interval = 0;
    /// Plays on each victim.
    std::string hitFX;
    Shared<_TABLE_SKILL> tblSkill;
    Shared<_TABLE_SKILL_EXCEEDLIMITS> tblExceedLimits;
    /// The caster of the last launch.
    Ref<EntityPlayer> attacker;
    /// Whom the last search found.
    std::vector<Ref<Entity>> listTarget;

private:
    float knockback = 0;
    int32_t elemental = 0;
    float damageRange = 0;
    float damageAngle = 0;
    /// What the projectile itself looks like.
    std::string fileFX;
    CarriedEffect attackFX;
    int32_t level = 0;

    REFLECT(Projectile, Component, FIELDS(fileFX, hitFX));
};
