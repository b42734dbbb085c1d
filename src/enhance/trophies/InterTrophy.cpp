/*
 * Joins the trophy grid to the details panel and passes opening and refreshing on to them.
 */
#include "enhance/trophies/InterTrophy.h"

#include "enhance/trophies/UIInventoryTrophy.h"
#include "enhance/trophies/UIItemInfoTrophy.h"
#include "inventory/grids/Inventory2.h"
#include "inventory/grids/InventoryTab.h"

DEFINE_TYPE(InterTrophy);

void InterTrophy::OnCreate() {
    // Each tap on the grid reads this reference; while it is null, taps change no details.
    uiInventoryTrophy->uiItemInfoTrophy = uiItemInfoTrophy;
    uiInventoryTrophy->inventory->GetInventoryTab()->currentTabData().UpdateType(kTabType);
}

void InterTrophy::OnOpen() {
    InterBase::OnOpen();
    uiInventoryTrophy->inventory->GetInventoryTab()->SetTab(0);
    // A trophy shown before may be gone, combined or enchanted since.
    uiItemInfoTrophy->Refresh();
}

void InterTrophy::OnClose() {
    InterBase::OnClose();
}

void InterTrophy::Refresh() {
    uiInventoryTrophy->Refresh();
    uiItemInfoTrophy->Refresh();
}

void InterTrophy::Reopen() {
    // With the window closed nothing happens, and its next OnOpen refreshes the details anyway.
    if (const Ref<InterTrophy> window = UGUIManager::GetOpened<InterTrophy>())
        window->OnOpen();
}
