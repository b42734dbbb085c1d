/*
 * Plays the timeline of an attack. The typed trigger lists are merged once into a single list
 * sorted by time; Play() rewinds it, and each fixed update moves the clock on and fires what has
 * come due. The Fire() overloads pass a trigger on to the attack, the camera or the audio. A
 * hit-stop holds the clock, and with it the triggers that follow, until it is used up.
 */
#include "battle/attacks/SkillTrigger.h"

#include "battle/attacks/SkillInfo.h"
#include "battle/camera/CameraManager.h"
#include "battle/stage/StageManager.h"
#include "engine/base/StableSort.h"

DEFINE_TYPE(SkillTrigger);

namespace {

/// Less than this of a hit-stop is a rounding error.
constexpr float kShortestHitStop = 0.0001f;

} // namespace

void SkillTrigger::OnCreate() {
    attackInfo = GetComponent<AttackInfo>();
    const auto append = [this](const auto&... lists) {
        (listTrigger.insert(listTrigger.end(), lists.begin(), lists.end()), ...);
    };
    append(listHitTrigger, listDelayTrigger, listFXTrigger, listShakeTrigger, listWarpTrigger, listLaunchTrigger,
           listAudioTrigger, listFOVTrigger, listEndTrigger);
    // Stable, so triggers of the same time keep the order of the lists above: a hit comes before
    // its delay, and the end comes last.
    StableSort(listTrigger, [](const AnyTrigger& a, const AnyTrigger& b) { return TimeOf(a) < TimeOf(b); });
}

float SkillTrigger::TimeOf(const AnyTrigger& trigger) {
    return std::visit([](const TriggerData& data) { return data.time; }, trigger);
}

void SkillTrigger::Play() {
    elapsedTime = 0;
    indexTrigger = 0;
    hitDelay = 0;
    play = true;
}

std::string SkillTrigger::SetSoundName() const {
    return listAudioTrigger.empty() ? std::string() : EnumName(listAudioTrigger.front().audioType);
}

void SkillTrigger::OnFixedUpdate() {
    if (!play)
        return;
    Advance(StageManager::FixedDeltaTime() * speed);
    // One update may fire several triggers, but a delay trigger sets hitDelay and so stops the
    // loop. The index moves on before Fire() runs, so a Play() called from there still starts at
    // 0.
    while (attackInfo && hitDelay == 0 && indexTrigger < listTrigger.size() &&
           TimeOf(listTrigger[indexTrigger]) <= elapsedTime)
        std::visit([this](const auto& trigger) { Fire(trigger); }, listTrigger[indexTrigger++]);
}

void SkillTrigger::Advance(float seconds) {
    // A hit-stop uses the time up first.
    const float left = hitDelay - seconds;
    // With 0.01 of a stop left and a step of 0.02, left is -0.01, and the clock gains the
    // remaining 0.01.
    if (left < 0)
        elapsedTime -= left;
    hitDelay = left < kShortestHitStop ? 0 : left;
}

void SkillTrigger::Fire(const TriggerHitData& trigger) {
    attackInfo->OnTriggerHit(trigger);
}

void SkillTrigger::Fire(const TriggerDelayData& trigger) {
    if (trigger.hitDelay <= 0)
        return;
    hitDelay = trigger.hitDelay;
    // The stop is counted in timeline time, which runs at `speed`. The attacker gets real seconds:
    // 0.1 at double speed lasts 0.05.
    attackInfo->OnTriggerDelay(hitDelay / speed);
}

void SkillTrigger::Fire(const TriggerFXData& trigger) {
    attackInfo->OnTriggerFX(trigger);
}

void SkillTrigger::Fire(const TriggerShakeData& trigger) {
    // Other players' attacks must not shake this player's camera.
    if (isMyself && CameraManager::Inst)
        CameraManager::Inst->ShakeCamera(trigger.strength, trigger.duration);
}

void SkillTrigger::Fire(const TriggerWarpData& trigger) {
    attackInfo->OnTriggerWarp(trigger);
}

void SkillTrigger::Fire(const TriggerLaunchData& trigger) {
    // On a basic attack there is no SkillInfo, and the trigger does nothing.
    if (const Ref<SkillInfo> skill = GetComponent<SkillInfo>())
        skill->OnTriggerLaunch(trigger);
}

void SkillTrigger::Fire(const TriggerAudioData& trigger) {
    AudioManager::PlayEffect(trigger.audioType);
}

void SkillTrigger::Fire(const TriggerFOVData& trigger) {
    if (isMyself && CameraManager::Inst)
        CameraManager::Inst->SkillFOV(trigger.targetFOV);
}

void SkillTrigger::Fire(const TriggerEndData&) {
    attackInfo->OnTriggerEnd();
}
