/*
 * Holds three animation speeds and passes changes on to the animator's parameters of the same
 * index. At start it takes over the speeds the animator already has; after that SetSpeed is the
 * way in, for the developer sliders too.
 */
#include "battle/sound/AnimationSpeedController.h"

#include "engine/animation/Animator.h"
#include "engine/render/devgui/DevGui.h"

DEFINE_TYPE(AnimationSpeedController);

namespace {

constexpr float kSlowest = 0.1f;
constexpr float kFastest = 5;
constexpr float kScrollHeight = 150;

} // namespace

void AnimationSpeedController::SetSpeed(int32_t index, float speed) {
    if (!InRange(index, speeds.size()))
        return;
    // Kept even without an animator, so GetSpeed returns the new value either way.
    speeds[index] = speed;
    if (const Ref<Animator> animator = GetComponent<Animator>())
        animator->SetFloat(parameters[index], speed);
}

void AnimationSpeedController::OnStart() {
    // Without an animator the speeds stay at their initial 1.
    const Ref<Animator> animator = GetComponent<Animator>();
    if (!animator)
        return;
    // A graph without the parameter reads as 0, which would stop every timeline.
    for (size_t i = 0; i < speeds.size(); ++i)
        if (const float speed = animator->GetFloat(parameters[i]); speed != 0)
            speeds[i] = speed;
}

void AnimationSpeedController::OnGUISpeedController() {
    if (!GetComponent<Animator>())
        return;
    DevGui::Box([this] {
        DevGui::Label("Animation Speed");
        DevGui::ScrollArea(kScrollHeight, [this] {
            for (size_t i = 0; i < speeds.size(); ++i) {
                DevGui::Label(Format("{0}:{1}", parameters[i], speeds[i]));
                // The slider works on a copy, so the stored speed changes only through SetSpeed,
                // which also tells the animator. A slider at 1.23 stores 1.2.
                float value = speeds[i];
                DevGui::Slider(Format("##{0}", parameters[i]), value, kSlowest, kFastest);
                // Written at each pass, in tenths; halves go to the even tenth.
                SetSpeed(static_cast<int32_t>(i), std::nearbyint(value * 10) / 10);
            }
        });
    });
}
