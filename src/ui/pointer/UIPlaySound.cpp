/*
 * Chooses a default sound at creation if none was set, and plays it at the press, not at the
 * release.
 */
#include "ui/pointer/UIPlaySound.h"

#include "engine/widgets/controls/Toggle.h"
#include "ui/UIHooks.h"

DEFINE_TYPE(UIPlaySound);

void UIPlaySound::OnCreate() {
    if (audioID.empty())
        audioID = GetComponent<Toggle>() ? "tab" : "button";
}

void UIPlaySound::OnPointerDown(const PointerEvent&) {
    UIHooks::playSoundEffect(audioID);
}
