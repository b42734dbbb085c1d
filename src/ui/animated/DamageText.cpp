/*
 * Places a pooled number over its target and shows it until its life runs out. Add takes the
 * number through a hook, sets its camera, place, scale and order, and passes it to SetData, which
 * starts the animation and a timer. Invoke_Destroy then makes it transparent and marks it as free,
 * without deactivating the object.
 */
#include "ui/animated/DamageText.h"

#include "core/numbers/BigNumber.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/graphics/FadeGroup.h"
#include "engine/widgets/graphics/Text.h"
#include "engine/world/Camera.h"
#include "flow/state/GameData.h"
#include "flow/state/UserSetting.h"
#include "ui/UIHooks.h"

DEFINE_TYPE(DamageText);

namespace {

constexpr int32_t kMiss = 5;
constexpr float kWorldPerDesignUnit = 0.006f;
constexpr float kShortestLife = 1;

} // namespace

Ref<DamageText> DamageText::Add(const Ref<SceneObject>& target, Vec3 offset, const BigNumber& damage, int32_t type) {
    const Ref<GameData> game = GameData::Inst();
    if (UserSetting::data.damage == 0 || !game || game->isPowerSaving || !target)
        return {};
    const Ref<DamageText> number = UIHooks::takeDamageText(type);
    if (!number)
        return {};

    // A number over a scene that is drawn into a texture belongs in that texture.
    number->canvas->SetCamera(Camera::Seeing(*target));
    const Ref<SceneObject> object = number->Object();
    object->SetPosition(target->Position() + offset);
    object->SetAsLastSibling();
    // With a text scale of 1, 100 design units become 0.6 world units.
    object->SetLocalScale(Vec3::One() * (kWorldPerDesignUnit * game->damageTextScale));
    number->canvas->SetSortingOrder(sortingOrder);
    // Counts in unsigned, where passing the highest value wraps; in signed numbers that overflow
    // would be undefined.
    sortingOrder = static_cast<int32_t>(static_cast<uint32_t>(sortingOrder) + 1);
    // Comes after the camera and the position are set, because SetData turns the number by both.
    number->SetData(type == kMiss ? "MISS" : damage.GetString(), number->lifeTime, animationSpeed);
    return number;
}

void DamageText::SetData(std::string_view numText, float time, float speed) {
    if (const Ref<Camera> camera = canvas->GetCamera()) {
        // Looks along the camera's forward direction and not at the camera, so numbers at the edge
        // of the view also stay parallel to the screen.
        Object()->LookAt(Object()->Position() + camera->Object()->Forward());
    }
    text->SetText(numText);
    Object()->SetName(std::string(numText));
    canvasGroup->SetAlpha(1);
    isHide = false;
    if (animator) {
        animator->PoseWhenCanvasesDraw();
        animator->SetSpeed(speed);
        animator->Play();
    }
    // The pool may hand out a number that is still showing.
    CancelInvoke();
    // The speed does not shorten this time: at speed 2 a clip of 1.5 s is through after 0.75 s,
    // but the number is still given 1.5 s.
    Invoke("Invoke_Destroy", time);
}

void DamageText::Invoke_Destroy() {
    canvasGroup->SetAlpha(0);
    isHide = true;
}

void DamageText::CalcLifeTime() {
    lifeTime = kShortestLife;
    if (animator)
        for (const Shared<const AnimationClip>& clip : animator->Clips())
            lifeTime = std::max(lifeTime, clip->length);
}
