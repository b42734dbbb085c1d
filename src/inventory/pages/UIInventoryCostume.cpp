/*
 * Accepts any selection in the costume grid, passes its row and record on to onSelectItem, and
 * reloads the grid without moving it.
 */
#include "inventory/pages/UIInventoryCostume.h"

#include "flow/state/inventory/ItemNode.h"
#include "inventory/grids/Inventory2.h"

DEFINE_TYPE(UIInventoryCostume);

void UIInventoryCostume::OnCreate() {
    inventory->onSelectCondition = [](auto&&...) { return true; };
    inventory->onSelectClicked = [page = Ref(this)](const Shared<ItemNode>& node, bool /*selected*/) {
        page->onSelectItem(node ? node->tbl : nullptr, node ? node->itemData : nullptr);
    };
}

void UIInventoryCostume::UpdateData() {
    inventory->ReloadTab(Inventory2::kKeepPosition);
}
