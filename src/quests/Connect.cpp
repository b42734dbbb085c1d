/*
 * Passes main quest changes and refresh requests from the network to the quest slot, and ignores
 * them while no slot exists.
 */
#include "net/PushHooks.h"
#include "net/SocketMng.h"
#include "quests/slot/UIMainQuestSlot.h"

void ConnectQuests() {
    PushHooks::mainQuestChanged.Connect([](const auto& quest, const auto& row) {
        if (UIMainQuestSlot::Inst)
            UIMainQuestSlot::Inst->UpdateData(quest, row);
    });
    Network::refreshMainQuest.Connect([] {
        if (UIMainQuestSlot::Inst)
            UIMainQuestSlot::Inst->UpdateData();
    });
}
