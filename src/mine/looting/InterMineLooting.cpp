/*
 * Runs a window of three views, one per toggle, of which one shows at a time. OnCreate links the
 * end of a raid to the attack log, OnStart ties the toggles to OnChangeTab, and OnOpen goes back
 * to the first tab. A toggle's place in tglTab is its tab number, so that order must match the
 * kTab constants.
 */
#include "mine/looting/InterMineLooting.h"

#include "engine/widgets/controls/Toggle.h"
#include "mine/looting/UILootingInfoNode.h"
#include "mine/looting/UIMineLooting.h"
#include "mine/looting/UIMineLootingLog.h"

DEFINE_TYPE(InterMineLooting);

Ref<InterMineLooting> InterMineLooting::Opened() {
    return UGUIManager::GetOpened<InterMineLooting>();
}

void InterMineLooting::OnCreate() {
    InterBase::OnCreate();
    baseInfoNode->Object()->SetActive(false);
    uiMineLooting->onRaidEnded = [log = uiLogAttack] {
        if (log)
            log->ResetReqeustTime();
    };
}

void InterMineLooting::OnStart() {
    // The listeners are added once; a second pass would make each toggle call OnChangeTab twice.
    if (std::exchange(tabsBound, true))
        return;
    for (size_t tab = 0; tab < tglTab.size(); ++tab)
        tglTab[tab]->changed.AddListener([self = Ref(this), tab = static_cast<int32_t>(tab)](bool on) {
            // The toggle being switched off reports too; only the one switched on picks the view.
            if (on && self)
                self->OnChangeTab(tab);
        });
    // Set silently, so no listener runs and OnChangeTab below is called by hand, which also works
    // when there are no toggles.
    if (!tglTab.empty())
        tglTab[0]->SetIsOnSilently(true);
    OnChangeTab(kTabLooting);
}

void InterMineLooting::OnOpen() {
    InterBase::OnOpen();
    if (!tglTab.empty())
        tglTab[0]->SetIsOn(true);
}

void InterMineLooting::OnChangeTab(int32_t tab) {
    uiMineLooting->Object()->SetActive(tab == kTabLooting);
    uiLogAttack->Object()->SetActive(tab == kTabAttackLog);
    uiLogDefence->Object()->SetActive(tab == kTabDefenceLog);
}

void InterMineLooting::UpdateTicket() {
    uiMineLooting->UpdateTicket();
}

void InterMineLooting::ResetLogRequestTime() {
    uiLogAttack->ResetReqeustTime();
}
