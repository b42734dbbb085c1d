/*
 * Times a foe's death and drives its shader look. BeginDying() starts the clock; from then on
 * Die_Proc() has to run in every fixed step, and it calls OnDissolving() after half a second and
 * OnGone() at 2 seconds. Flashes and dissolves do nothing until ResetLook() has fetched the shader
 * component.
 */
#include "battle/actors/entities/EntityFoe.h"

#include "battle/actors/entities/EntityBase.h"
#include "battle/effects/ShaderPropertyInfo.h"
#include "battle/stage/StageManager.h"
#include "flow/state/GameData.h"
#include "flow/state/UserSetting.h"

DEFINE_TYPE(EntityFoe);

namespace {

// Seconds from the death.
constexpr float kDissolveAt = 0.5f;
constexpr float kGoneAt = 2;

} // namespace

void EntityFoe::ResetLook() {
    shaderPropertyInfo = Object()->GetOrAddComponent<ShaderPropertyInfo>();
    shaderPropertyInfo->Init();
}

void EntityFoe::BurnCutoff() {
    if (shaderPropertyInfo)
        shaderPropertyInfo->StartBurnCutOff();
}

void EntityFoe::HitChangeColor() {
    if (shaderPropertyInfo)
        shaderPropertyInfo->StartHitChangeColor();
}

void EntityFoe::BeginDying() {
    if (navMeshAgent)
        navMeshAgent->SetEnabled(false);
    entityBase->SetDie(true);
    if (UserSetting::data.Effect() != 0 && !GameData::Inst()->isPowerSaving)
        fxDead.Play("FX_Monster_Death", Object(), {}, 2 * body);
    elapsedTime = 0;
    dieStep = DieStep::Falling;
}

void EntityFoe::Die_Proc() {
    elapsedTime += StageManager::FixedDeltaTime();
    // `dieStep` lets each notice go out just once, though the time stays past its mark.
    if (dieStep == DieStep::Falling && elapsedTime >= kDissolveAt) {
        dieStep = DieStep::Dissolving;
        BurnCutoff();
        OnDissolving();
    } else if (dieStep == DieStep::Dissolving && elapsedTime >= kGoneAt) {
        dieStep = DieStep::Gone;
        OnGone();
    }
}
