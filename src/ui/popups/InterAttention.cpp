/*
 * Fetches the shared panel and hands it the next notice as a callback.
 */
#include "ui/popups/InterAttention.h"

DEFINE_TYPE(InterAttention);

void InterAttention::Set(std::string_view message, bool showfx) {
    if (const Ref<InterAttention> panel = UGUIManager::GetUI<InterAttention>())
        panel->Replace([panel, text = std::string(message), showfx] { panel->OnOpen(text, showfx); });
}

void InterAttention::OnOpen(std::string_view message, bool showfx) {
    OpenWith(message);
    Fx->SetActive(showfx);
}
