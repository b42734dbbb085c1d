/*
 * Shows the boxes that are left and offers to open many at once. OnCreate hooks into the grid: on
 * a change of tab the used-up items are dropped first, then the button for opening all is set from
 * what GetRandomBox finds. OnUseAll gathers that list again and passes it on.
 */
#include "inventory/pages/UIInventorySupplies.h"

#include "engine/widgets/controls/Button.h"
#include "flow/state/inventory/InventoryData.h"
#include "inventory/InterInventory.h"
#include "inventory/boxes/UISuppliesUseAll.h"
#include "inventory/grids/Inventory2.h"
#include "protocol/Extensions_Struct.h"
#include "protocol/state/player/ItemData.h"
#include "tables/TableHelper.h"
#include "tables/rows/items/ItemRows.h"
#include "tables/rows/items/LootRows.h"

DEFINE_TYPE(UIInventorySupplies);

namespace {

/// The count type of a group from which the player picks, which a series of openings can't do.
constexpr int32_t kChoiceGroup = 3;

// Takes null, so a failed lookup can be passed straight in.
bool IsUsedUp(const Shared<ItemNode>& node) {
    return !node || !node->itemData || node->itemData->nCount == 0;
}

// One group that isn't a choice is enough, so a pack that mixes both kinds counts. A pack with no
// groups doesn't.
bool HasDrawnGroup(const _TABLE_ITEM& row) {
    bool drawn = false;
    TableHelper::GetGetPackTable(row.dwItemDropIndex, [&](int32_t /*rate*/, const auto& group) {
        drawn = drawn || group->dwCountType != kChoiceGroup;
    });
    return drawn;
}

} // namespace

void UIInventorySupplies::OnCreate() {
    inventory->onChangeTabCondition = [](InventoryTab::TabData& tab) {
        // Runs backwards because RemoveAt moves later entries down: going forwards, removing entry
        // 2 would skip the one that takes its place.
        for (int32_t i = tab.list.Count() - 1; i >= 0; --i)
            if (IsUsedUp(InventoryData::FindItemNode(tab.list[i])))
                tab.list.RemoveAt(i);
    };
    inventory->onChangeTabDone = [page = Ref(this)] {
        page->btnUseAll->SetInteractable(!page->GetRandomBox().empty());
    };
    inventory->onSelectCondition = [](auto&&...) { return true; };
    inventory->onSelectClicked = [page = Ref(this)](const Shared<ItemNode>& node, bool /*added*/) {
        page->onSelectItem(node ? node->tbl : nullptr, node ? node->itemData : nullptr);
    };
}

void UIInventorySupplies::UpdateData() {
    inventory->ReloadTab(Inventory2::kKeepPosition);
}

SharedList<Shared<ItemNode>> UIInventorySupplies::GetRandomBox() const {
    auto boxes = SharedList<Shared<ItemNode>>::Make();
    inventory->GetScroller()->GetItemNode([&](const Shared<ItemNode>& node) {
        // The row is tested before its type and groups are read, so a node without one is left
        // out.
        if (!IsUsedUp(node) && node->tbl && Zelqor::Extensions_Struct::IsPackItem(node->tbl->dwItemType) &&
            HasDrawnGroup(*node->tbl))
            boxes.Add(node);
    });
    return boxes;
}

void UIInventorySupplies::OnUseAll() {
    // Gathered at the click, since counts may have changed since the button was last set.
    const SharedList<Shared<ItemNode>> boxes = GetRandomBox();
    if (!boxes.empty())
        UGUIManager::GetUI<InterInventory>()->uiSuppliesUseAll()->OnOpen(boxes);
}
