/*
 * Counts an aura's time down in fixed steps, applies its periodic effect on the way and has the
 * bearer remove it at the end.
 */
#include "battle/actors/effects/Aura.h"

#include "battle/actors/entities/Entity.h"
#include "battle/stage/StageManager.h"
#include "tables/rows/hero/SkillRows.h"

namespace {

constexpr int32_t kHealingType = 14;
// What a second dose does to the time left.
constexpr int32_t kRestarts = 0;
constexpr int32_t kAddsUp = 1;

} // namespace

void Aura::Init(Shared<_TABLE_AURA> tbl, const Ref<Entity>& entity) {
    tblAura = std::move(tbl);
    owner = entity;
    remainTime = tblAura->fExpireTime;
    invokeTime = static_cast<float>(tblAura->dwPeriodicTime);
    Object()->SetParent(entity->Object(), false);
}

void Aura::Combine() {
    // With 3 of 10 seconds left, adding up gives 13 and restarting gives 10. Other apply types
    // leave the time as it is.
    if (tblAura->dwApplyType == kAddsUp)
        remainTime += tblAura->fExpireTime;
    else if (tblAura->dwApplyType == kRestarts)
        remainTime = tblAura->fExpireTime;
}

uint32_t Aura::GetID() const {
    return tblAura->dwID;
}

Aura::CC Aura::GetCC() const {
    return static_cast<CC>(tblAura->dwCC);
}

void Aura::OnFixedUpdate() {
    const float delta = StageManager::FixedDeltaTime();
    // Comes before the expiry check, so an effect due in the last step still happens.
    if (invokeTime > 0)
        StepPeriodicEffect(delta);
    remainTime -= delta;
    if (remainTime <= 0)
        owner->RemoveAura(this);
}

void Aura::StepPeriodicEffect(float delta) {
    invokeTime -= delta;
    if (invokeTime > 0)
        return;
    if (tblAura->dwType == kHealingType)
        owner->SetHealRatio(static_cast<float>(tblAura->dwAbilityValue) * 0.01f);
    // Adding rather than assigning carries the overshoot over: from -0.01 with a period of 1, the
    // next wait is 0.99, and the rhythm does not drift.
    invokeTime += static_cast<float>(tblAura->dwPeriodicTime);
}
