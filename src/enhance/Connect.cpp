#include "enhance/cards/UIGoldCardExpansion.h"
#include "flow/state/StateHooks.h"

void ConnectEnhance() {
    StateHooks::zoneUnlocksChecked.Connect(&UIGoldCardExpansion::QuestUpdate);
}
