/*
 * Keeps the display over an actor's head turned to the camera, at a steady size and in step with
 * the actor's state. OnLateUpdate sets rotation and scale, and the other methods change bar, name,
 * mark, speech and info. The flags alwaysShow, hideHP and showLevelup outlast a call, since what
 * one method may show depends on what another has set.
 */
#include "battle/stage/screens/UIEntity.h"

#include "battle/actors/entities/Entity.h"
#include "engine/widgets/controls/Slider.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"
#include "engine/world/Camera.h"

DEFINE_TYPE(UIEntity);

void UIEntity::OnCreate() {
    entity = GetComponentInParent<Entity>();
    SetHeight(offset.y);
    if (alwaysShow && !hideHP)
        hp->Object()->SetActive(true);
}

void UIEntity::OnLateUpdate() {
    const Ref<Camera> camera = Camera::Main();
    const Ref<SceneObject> object = Object();
    if (!camera || !object->Parent())
        return;
    const Ref<SceneObject> eye = camera->Object();
    object->SetRotation(eye->Rotation());
    // Depth along the view direction, not the straight distance, keeps the size even toward the
    // screen's edges. With scaleSize 0.001 and a depth of 20 the world size is 0.02, so under a
    // parent scaled by 2 the local scale is 0.01.
    const float size = scaleSize * Dot(eye->Forward(), object->Position() - eye->Position());
    // Read in every frame, since a pooled monster comes back in other sizes.
    if (const float parentScale = object->Parent()->WorldScale().y; parentScale > 0)
        object->SetLocalScale(Vec3::One() * (size / parentScale));
}

void UIEntity::UpdateHP() {
    if (!entity)
        entity = GetComponentInParent<Entity>();
    if (hideHP || !entity)
        return;
    const BigNumber& left = entity->hp();
    const BigNumber& full = entity->maxHp();
    // Without a maximum there is no percentage to take: the bar is full if the hit points are not
    // below it, and else empty.
    if (full <= BigNumber()) {
        hp->SetValue(left >= full ? 1 : 0);
        return;
    }
    hp->SetValue(static_cast<float>(left.GetPercent(full)));
    if (!alwaysShow)
        hp->Object()->SetActive(left > BigNumber() && left != full);
}

void UIEntity::SetHeight(float height) {
    offset.y = height;
    Object()->SetLocalPosition(offset);
}

void UIEntity::SetName(std::string_view name) {
    textName->SetText(name);
}

void UIEntity::SetName(std::string_view name, Color color) {
    SetName(name);
    textName->SetColor(color);
    imgSlider->SetColor(color);
}

void UIEntity::ShowNameHP(bool showName, bool hide) {
    textName->Object()->SetActive(showName);
    goLevelup->SetActive(showLevelup && !showName);
    hideHP = hide;
    // Lifting the hiding does not bring back a bar that was off, unless alwaysShow is set. The
    // next UpdateHP does so if the actor is hurt but alive.
    hp->Object()->SetActive(!hideHP && (alwaysShow || hp->Object()->ActiveSelf()));
}

void UIEntity::ShowLevelup(bool show) {
    showLevelup = show;
    if (!textName->Object()->ActiveSelf())
        goLevelup->SetActive(show);
}

void UIEntity::SetSpeech(std::string_view text, float delay) {
    // The timer of an earlier speech would otherwise hide the new text too soon.
    CancelInvoke("HideSpeech");
    goSpeech->SetActive(true);
    textSpeech->SetText(text);
    Invoke("HideSpeech", delay);
}

void UIEntity::UpdateInfo(std::string_view info) {
    goInfo->SetActive(true);
    textInfo->SetText(info);
}
