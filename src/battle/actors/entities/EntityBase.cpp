/*
 * Passes calls on to an actor's animator and runs the hit-stop, which freezes the animator at
 * speed 0 until a countdown in fixed steps runs out or StopAction() ends it.
 */
#include "battle/actors/entities/EntityBase.h"

#include "battle/sound/AudioManager.h"
#include "battle/stage/StageManager.h"

DEFINE_TYPE(EntityBase);

const Ref<Animator>& EntityBase::GetAnimator() {
    if (!animator)
        animator = Object()->GetOrAddComponent<Animator>();
    return animator;
}

void EntityBase::SetAttack(int32_t index) {
    constexpr std::array<std::string_view, 3> kTriggers{"attack01", "attack02", "attack03"};
    if (InRange(index, kTriggers.size()))
        SetTrigger(kTriggers[index]);
}

void EntityBase::SetAnimatinDelay(float delay) {
    delayed = delay;
    GetAnimator()->SetSpeed(0);
}

void EntityBase::StopAction() {
    delayed = 0;
    GetAnimator()->SetSpeed(1);
}

void EntityBase::Rebind() {
    GetAnimator()->Rebind();
    GetAnimator()->Advance(0);
}

void EntityBase::PlaySound(const std::string& name) {
    AudioManager::PlayEffect(name);
}

void EntityBase::OnFixedUpdate() {
    // The step that uses up the delay restores the speed once; later steps find `delayed` at 0 and
    // leave the speed alone.
    if (delayed > 0 && (delayed -= StageManager::FixedDeltaTime()) <= 0)
        StopAction();
}
