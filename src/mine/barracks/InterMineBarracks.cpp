/*
 * Runs the barracks window's tabs and shows the two soldier tabs only while the barracks have a
 * level. The window starts on management when they are built and on the upgrade tab otherwise.
 * UpdateData() passes newly loaded data on to the recruiting and upgrade pages, if they show.
 */
#include "mine/barracks/InterMineBarracks.h"

#include "engine/widgets/controls/Toggle.h"
#include "mine/barracks/BarracksRules.h"
#include "mine/barracks/UIBarracksUpgrade.h"
#include "mine/barracks/UISoldierManage.h"
#include "mine/barracks/UISoldierRecruit.h"
#include "mine/barracks/UISoldierUpgradePopup.h"
#include "protocol/state/arcana/BarrackData.h"
#include "ui/panels/UGUIManager.h"

DEFINE_TYPE(InterMineBarracks);

Ref<InterMineBarracks> InterMineBarracks::Opened() {
    return UGUIManager::GetOpened<InterMineBarracks>();
}

void InterMineBarracks::OnCreate() {
    InterBase::OnCreate();
    // The pages and the popup begin hidden, whatever the template left active.
    uiSoldierManage->Object()->SetActive(false);
    uiSoldierRecruit->Object()->SetActive(false);
    uiBarracksUpgrade->Object()->SetActive(false);
    uiSoldierUpgradePopup->Object()->SetActive(false);
}

void InterMineBarracks::OnStart() {
    if (UpdateTab()) {
        SelectTab(kManage);
        return;
    }
    // UpdateTab() has only hidden these toggles. They are also turned off, so that neither stays
    // on behind the upgrade tab.
    for (const int32_t tab : {kManage, kRecruit})
        if (InRange(tab, tglTab.size()))
            tglTab[static_cast<size_t>(tab)]->SetIsOn(false);
    SelectTab(kUpgrade);
}

void InterMineBarracks::OnOpen() {
    InterBase::OnOpen();
    // While the barracks are unbuilt, the choice of tab is left as it is.
    if (UpdateTab())
        SelectTab(kManage);
}

bool InterMineBarracks::UpdateTab() {
    // Level 0 stands both for barracks not yet built and for a base not yet loaded.
    const bool built = BarracksRules::Level(BarracksRules::PlayerBarrack()) != 0;
    for (const int32_t tab : {kManage, kRecruit})
        if (InRange(tab, tglTab.size()))
            tglTab[static_cast<size_t>(tab)]->Object()->SetActive(built);
    return built;
}

void InterMineBarracks::UpdateData() {
    if (uiSoldierRecruit->Object()->ActiveInHierarchy())
        uiSoldierRecruit->UpdateData();
    // The window may have opened before the base's first load: what that brings may have built or raised the barracks.
    UpdateTab();
    if (uiBarracksUpgrade->Object()->ActiveInHierarchy())
        uiBarracksUpgrade->OnBaseLoaded();
}

void InterMineBarracks::SelectTab(int32_t tab) {
    if (InRange(tab, tglTab.size()))
        tglTab[static_cast<size_t>(tab)]->SetIsOn(true);
}
