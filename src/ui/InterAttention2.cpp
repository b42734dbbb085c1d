/*
 * Shows a notice and closes it by a timer; Set closes a panel that is already showing and reopens
 * it a frame later.
 */
#include "ui/InterAttention2.h"

#include "core/CoroutineAgent.h"
#include "engine/widgets/Text.h"

DEFINE_TYPE(InterAttention2);

namespace {

constexpr float kShownSeconds = 3;

} // namespace

void InterAttention2::Set(std::string_view message) {
    const Ref<InterAttention2> panel = UGUIManager::GetUI<InterAttention2>();
    if (!panel)
        return;
    if (panel->Object()->ActiveSelf())
        panel->OnClose();
    // The text is copied because message is only a view, whose memory may be gone by then.
    CoroutineAgent::OnNextFrameRoutine([panel, text = std::string(message)] {
        if (panel)
            panel->OnOpen(text);
    });
}

void InterAttention2::OnOpen(std::string_view message) {
    InterBase::OnOpen();
    labelMessage->SetText(message);
    // A timer left from an earlier notice would close this one early.
    CancelInvoke();
    Invoke("OnClose", kShownSeconds);
}

void InterAttention2::OnClose() {
    CancelInvoke();
    InterBase::OnClose();
}
