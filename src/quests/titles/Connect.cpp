/*
 * Ties pushes from the network layer to the interface: a guide change asks for a late guide
 * refresh, while title and coin pushes reach the title window only if it is open.
 */
#include "net/PushHooks.h"
#include "quests/guide/InterContentsGuide.h"
#include "quests/titles/InterTitle.h"

void ConnectGuide() {
    PushHooks::guideQuestsChanged.Connect([] { InterContentsGuide::LateRefresh(); });
}

void ConnectTitles() {
    PushHooks::titleChanged.Connect([](const auto& title) {
        if (const Ref<InterTitle> window = UGUIManager::GetOpened<InterTitle>(); window && title)
            window->UpdateData(*title);
    });
    PushHooks::titleCoinsGained.Connect([] {
        if (const Ref<InterTitle> window = UGUIManager::GetOpened<InterTitle>())
            window->UpdateTitleCoin();
    });
}
