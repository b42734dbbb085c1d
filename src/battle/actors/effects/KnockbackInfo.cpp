/*
 * Places the object by the elapsed share of the push, measured from where it began, so the frame
 * rate does not change where it ends.
 */
#include "battle/actors/effects/KnockbackInfo.h"

#include "battle/stage/StageManager.h"

void KnockbackInfo::SetKnockback(Vec3 dir, float power, float time, bool dead) {
    duration = time;
    direction = dir.WithY(0).Normalized() * power;
    position = Object()->Position();
    elapsedTime = 0;
    isKnockback = true;
    deadKnockback = dead;
}

void KnockbackInfo::OnUpdate() {
    if (!isKnockback || !StageManager::Inst)
        return;
    elapsedTime += StageManager::DeltaTime();
    isKnockback = elapsedTime <= duration;
    const StageManager& stage = *StageManager::Inst;
    const Curve& curve = deadKnockback ? stage.curveDeadKnockback : stage.curveHitKnockback;
    // The frame that ends the push still places the object, at the curve's end. A duration of 0
    // goes straight there without a division.
    Object()->SetPosition(position + direction * curve.Evaluate(elapsedTime < duration ? elapsedTime / duration : 1));
}
