#pragma once

#include "battle/attacks/projectiles/Projectile.h"
#include "core/Mode.h"

/// Drags the caster through its target, and on to the next for as many dashes as the skill has. It ends the caster's
/// attack itself, so the skill's timeline needs no end trigger.
class ProjectileRush : public Projectile {
public:
    /// Up to the target, out of its far side, a pause, and the wait for the effect.
    NESTED_ENUM(STATE, RUSH, AFTERHIT, DELAY, FINISH);

    void SetTable(const Shared<_TABLE_SKILL>& tbl, const Shared<_TABLE_SKILL_EXCEEDLIMITS>& tbl2) override;
    void Launch(const Ref<EntityPlayer>& caster) override;
    /// The state requested.
    STATE currentState() const { return mode.Get(); }

private:
    void OnUpdate() override;
    void OnFixedUpdate() override;

    void RUSH_Init();
    void RUSH_Proc();
    void RUSH_Term();
    void AFTERHIT_Proc();
    void AFTERHIT_Term();
    void DELAY_Init() { elapsedTime = 0; }
    void DELAY_Proc();
    void FINISH_Init();
    void FINISH_Proc();

    void SetcurrentState(STATE state) { mode.Set(state); }
    float SecondsFor(float distance) const { return speed > 0 ? distance / speed : 0; }
    /// Runs `rushTime` down, and gives whether it is over or the dash has come that far.
    bool StepUntil(float distance);
    bool AcquireNextTarget();

    /// The animator's action of a dash.
    int32_t aniID = 0;
    int32_t count = 0;
    /// How far the next target may be.
    float attackDistance = 0;
    int32_t remainCount = 0;
    Ref<Entity> target;
    Vec3 direction;
    Vec3 startPosition;
    float hitDistance = 0;
    float afterHitDistance = 0;
    float rushTime = 0;
    Mode<ProjectileRush, STATE> mode{this};
    float elapsedTime = 0;

    REFLECT(ProjectileRush, Projectile, FIELDS(aniID),
            OPERATIONS(RUSH_Init, RUSH_Proc, RUSH_Term, AFTERHIT_Proc, AFTERHIT_Term, DELAY_Init, DELAY_Proc,
                       FINISH_Init, FINISH_Proc));
};
