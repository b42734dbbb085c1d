/*
 * Hands the next text to the shared panel, as a copy that outlives the caller's view.
 */
#include "ui/popups/InterAttention2.h"

DEFINE_TYPE(InterAttention2);

void InterAttention2::Set(std::string_view message) {
    if (const Ref<InterAttention2> panel = UGUIManager::GetUI<InterAttention2>())
        panel->Replace([panel, text = std::string(message)] { panel->OnOpen(text); });
}
