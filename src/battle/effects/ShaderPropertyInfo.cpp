/*
 * Animates a burn cutoff and an emissive colour on the materials gathered at creation. The Start
 * methods only record a change; OnUpdate() advances it by the stage's clock and writes the blended
 * value until its time is up. Power saving keeps new changes from starting, but does not stop one
 * under way.
 */
#include "battle/effects/ShaderPropertyInfo.h"

#include "battle/stage/StageManager.h"
#include "flow/state/GameData.h"

DEFINE_TYPE(ShaderPropertyInfo);

namespace {

constexpr std::string_view kBurn = "_BurnCutoff";
constexpr std::string_view kEmissive = "_Emissive_Color";
constexpr float kBurnSeconds = 1;
constexpr float kShineSeconds = 0.5f;
constexpr Color kUnlit = Color::Black();
constexpr Color kShining = Color::White();

bool IsPowerSaving() {
    return GameData::Inst()->isPowerSaving;
}

} // namespace

void ShaderPropertyInfo::OnCreate() {
    const std::vector<Ref<MeshRenderer>> renderers = GetComponentsInChildren<MeshRenderer>();
    // The lambda names the property itself, because Render is a plain function pointer and allows
    // no captures.
    burnCutOff.Set(kBurn, renderers, [](Material& material, float value) { material.SetFloat(kBurn, value); });
    emissiveColor.Set(kEmissive, renderers,
                      [](Material& material, Color value) { material.SetColor(kEmissive, value); });
}

void ShaderPropertyInfo::OnUpdate() {
    // Mostly neither changes, and then the stage's clock need not be read.
    if (!burnCutOff.IsChanging() && !emissiveColor.IsChanging())
        return;
    const float delta = StageManager::DeltaTime();
    // A quarter of a second into the burn this writes 0.25; the step that reaches the full
    // duration writes exactly 1.
    burnCutOff.Update(delta, Lerp);
    emissiveColor.Update(delta, Lerp);
}

void ShaderPropertyInfo::OnDestroy() {
    burnCutOff.Destroy();
    emissiveColor.Destroy();
}

void ShaderPropertyInfo::Init() {
    burnCutOff.Init(0);
    emissiveColor.Init(kUnlit);
}

void ShaderPropertyInfo::StartBurnCutOff() {
    if (!IsPowerSaving())
        burnCutOff.Start(kBurnSeconds, 0, 1);
}

void ShaderPropertyInfo::StartHitChangeColor() {
    StartHideWithShine(false);
}

void ShaderPropertyInfo::StartHideWithShine(bool hide) {
    if (!IsPowerSaving())
        emissiveColor.Start(kShineSeconds, hide ? kUnlit : kShining, hide ? kShining : kUnlit);
}
