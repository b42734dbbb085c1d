/*
 * Ties server pushes to the quest popup and the attendance window: the first two handlers act only
 * on an open one, the third passes straight to LateRefresh.
 */
#include "net/PushHooks.h"
#include "quests/attend/InterAttend.h"
#include "quests/popup/InterQuestPopup.h"
#include "ui/panels/UGUIManager.h"

void ConnectDays() {
    PushHooks::questChanged.Connect([](const auto& quest) {
        if (const auto popup = UGUIManager::GetOpened<InterQuestPopup>())
            popup->UpdateData(quest);
    });
    PushHooks::attendanceReplaced.Connect([] {
        if (const auto window = UGUIManager::GetOpened<InterAttend>())
            window->OnOpen();
    });
    PushHooks::attendanceChanged.Connect(&InterAttend::LateRefresh);
}
