#include "battle/sound/AnimationSpeedController.h"

#include "engine/animation/Animator.h"

DEFINE_TYPE(AnimationSpeedController);

void AnimationSpeedController::SetSpeed(int32_t index, float speed) {
    if (!InRange(index, speeds.size()))
        return;
    speeds[index] = speed;
    if (const Ref<Animator> animator = GetComponent<Animator>())
        animator->SetFloat(parameters[index], speed);
}

void AnimationSpeedController::OnStart() {
    const Ref<Animator> animator = GetComponent<Animator>();
    if (!animator)
        return;
    // A graph without the parameter reads as 0, which would stop every timeline.
    for (size_t i = 0; i < speeds.size(); ++i)
        if (const float speed = animator->GetFloat(parameters[i]); speed != 0)
            speeds[i] = speed;
}
