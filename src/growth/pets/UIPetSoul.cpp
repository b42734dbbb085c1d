/*
 * Hooks up the list once at creation and passes on each tapped node as its table row and its item,
 * or as two nulls without a node.
 */
#include "growth/pets/UIPetSoul.h"

#include "flow/state/inventory/ItemNode.h"
#include "inventory/grids/Inventory2.h"
#include "protocol/state/player/ItemData.h"
#include "tables/rows/items/ItemRows.h"

DEFINE_TYPE(UIPetSoul);

void UIPetSoul::OnCreate() {
    // Accepts whatever it is given, so it bars no selection.
    inventory->onSelectCondition = [](auto&&...) { return true; };
    inventory->onSelectClicked = [page = Ref(this)](const Shared<ItemNode>& node, bool /*selected*/) {
        page->onSelectItem(node ? node->tbl : nullptr, node ? node->itemData : nullptr);
    };
}

void UIPetSoul::UpdateData() {
    inventory->ReloadTab(Inventory2::kKeepPosition);
}
