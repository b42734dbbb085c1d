#include "ui/InterAttention.h"

#include "core/CoroutineAgent.h"
#include "engine/widgets/Text.h"

DEFINE_TYPE(InterAttention);

namespace {

constexpr float kShownSeconds = 3;

} // namespace

void InterAttention::Set(std::string_view message, bool showfx) {
    const Ref<InterAttention> panel = UGUIManager::GetUI<InterAttention>();
    if (!panel)
        return;
    // A frame without it restarts its animation, so that the same text twice is seen as two notices.
    if (panel->Object()->ActiveSelf())
        panel->OnClose();
    UGUIManager::Inst()->StartTask(CoroutineAgent::OnNextFrame([panel, text = std::string(message), showfx] {
        if (panel)
            panel->OnOpen(text, showfx);
    }));
}

void InterAttention::OnOpen(std::string_view message, bool showfx) {
    InterBase::OnOpen();
    Fx->SetActive(showfx);
    labelMessage->SetText(message);
    CancelInvoke();
    Invoke("OnClose", kShownSeconds);
}

void InterAttention::OnClose() {
    CancelInvoke();
    InterBase::OnClose();
}
