#pragma once

#include "battle/attacks/projectiles/Projectile.h"

/// A projectile that stays and acts at intervals, until its time or its count is used up. It then lingers for a second,
/// and for as long as its effect needs.
class LingeringProjectile : public Projectile {
public:
    void SetTable(const Shared<_TABLE_SKILL>& tbl, const Shared<_TABLE_SKILL_EXCEEDLIMITS>& tbl2) override;
    void Clear() override;

protected:
    /// The launch, once the projectile is in its place.
    void Begin(const Ref<EntityPlayer>& caster, int32_t acts);
    bool IsSpent() const { return remainTime <= 0 || remainCount <= 0; }
    /// Acts if it is not spent, and else ends if it may. Call it when `nextDamage` has run out.
    void Tick();
    void Linger();

    float duration = 0;
    int32_t count = 0;
    int32_t remainCount = 0;
    float remainTime = 0;
    /// Seconds to the next tick.
    float nextDamage = 0;
    Ref<Entity> target;

private:
    virtual void Act() = 0;
};
