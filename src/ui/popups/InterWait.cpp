/*
 * Looks up the overlay for its callers and swaps one pending timeout action for the next, so at
 * most one timer and one action are held.
 */
#include "ui/popups/InterWait.h"

#include "core/CoroutineAgent.h"

DEFINE_TYPE(InterWait);

void InterWait::Show(bool bActive, bool bIndicator, float time, Callback<> actionTimeout) {
    const auto apply = [=] {
        if (const Ref<InterWait> overlay = UGUIManager::GetUI<InterWait>())
            overlay->SetActive(bActive, bIndicator, time, actionTimeout);
    };
    if (bActive)
        apply();
    else
        CoroutineAgent::OnNextFrameRoutine(apply);
}

void InterWait::SetActive(bool bActive, bool bIndicator, float time, Callback<> timedOut) {
    Object()->SetActive(bActive);
    goIndicator->SetActive(bIndicator);
    // A timer left from an earlier show would hide this one too early.
    CancelInvoke();
    actionTimeout = bActive ? std::move(timedOut) : nullptr;
    if (bActive)
        Invoke("InvokeTimeout", time);
}

// The object is held in a local because the action may destroy this panel.
void InterWait::InvokeTimeout() {
    // Whatever becomes of the action, the screen must not stay blocked.
    const Ref<SceneObject> overlay = Object();
    // Emptied before the call, so the same action cannot run twice.
    Guarded(std::exchange(actionTimeout, nullptr));
    if (overlay)
        overlay->SetActive(false);
}
