/*
 * Moves a chest through its steps, from lying on the ground to reaching the taker. Calls from
 * outside set the step, and the update then advances the flight and counts down to the step's
 * sound. Opening must come before taking, because it switches the updates on and sets the base
 * speed. Init puts everything back, so the same copy can be used again.
 */
#include "battle/stage/rewards/FieldReward.h"

#include "battle/sound/AudioManager.h"
#include "battle/stage/StageManager.h"
#include "core/GameUtils.h"
#include "engine/animation/Animator.h"
#include "engine/base/Random.h"
#include "engine/world/MeshRenderer.h"

#include <numbers>

DEFINE_TYPE(FieldReward);

namespace {

constexpr std::string_view kBurn = "_BurnCutoff";
constexpr float kBurnOnArrival = 0.6f;

// The flight's curve: above the ground, the arc's height, and above the taker's feet.
constexpr Vec3 kRestOffset{0, 0.15f, 0};
constexpr Vec3 kArcOffset{0, 3, 0};
constexpr Vec3 kArrivalOffset{0, 1, 0};

RandomStream decor;

float SoundDelay() {
    return decor.Range(0.1f, 0.5f);
}

} // namespace

void FieldReward::OnCreate() {
    // Without the burn property material stays empty, and SetBurn does nothing.
    if (skinnedMeshRenderer && skinnedMeshRenderer->GetMaterial()->HasProperty(kBurn))
        material = skinnedMeshRenderer->GetMaterial();
}

void FieldReward::Init() {
    if (animator) {
        animator->SetTrigger("init");
        animator->ResetTrigger("open");
    }
    SetEnabled(false);
    step = Step::Placed;
    time = 0;
    SetBurn(0);
    GameUtils::SetActive(goGlow, true);
    if (goTrail)
        goTrail->SetLocalPosition(kRestOffset);
}

void FieldReward::Open() {
    if (!goTrail)
        return;
    uniqueValue = decor.Range(1.5f, 2.5f);
    SetEnabled(true);
    if (animator)
        animator->SetTrigger("open");
    step = Step::Opened;
    remainTime = SoundDelay();
}

void FieldReward::Take(const Ref<SceneObject>& taker) {
    if (!goTrail)
        return;
    const Vec3 start = goTrail->Position();
    const Vec3 way = taker->Position() - start;
    const Vec3 end = taker->Position() + kArrivalOffset;
    // From far away it flies higher and faster.
    const float reach = std::max(0.001f * Dot(way, way), 1.0f);
    // Adds between 0 and reach. Up to about 31 units away reach is 1, so a flight takes roughly
    // 0.3 to 0.7 seconds; at 100 units it is 10.
    uniqueValue += reach - decor.Range(0.0f, reach);
    curveData = {start + kRestOffset, start + (kArcOffset - way * 0.1f) * reach, end - way * 0.1f, end};
    time = 0;
    step = Step::Flying;
    remainTime = SoundDelay();
}

void FieldReward::OnUpdate() {
    const float seconds = StageManager::DeltaTime();
    if (step == Step::Flying)
        Fly(seconds);
    PlayDueSound(seconds);
}

void FieldReward::Fly(float seconds) {
    time += seconds * uniqueValue;
    if (time > 1) {
        time = 1;
        GameUtils::SetActive(goGlow, false);
        step = Step::Arrived;
    }
    // Starts slowly and ends fast: half the time covers about 0.29 of the curve parameter.
    const float eased = 1 - std::cos(time * std::numbers::pi_v<float> / 2);
    goTrail->SetPosition(GameUtils::BezierCurve(curveData[0], curveData[1], curveData[2], curveData[3], eased));
    SetBurn(time * kBurnOnArrival);
}

void FieldReward::PlayDueSound(float seconds) {
    // Once the countdown has run out the sound cannot repeat. Take sets a new countdown, so an
    // opening sound still waiting is dropped.
    if (remainTime <= 0)
        return;
    remainTime -= seconds;
    if (remainTime <= 0 && (step == Step::Opened || step == Step::Flying))
        AudioManager::PlayEffect(step == Step::Flying ? "box_get" : "box_open");
}

void FieldReward::SetBurn(float amount) {
    if (material)
        material->SetFloat(kBurn, amount);
}
