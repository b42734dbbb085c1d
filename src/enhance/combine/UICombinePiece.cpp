/*
 * Runs the combine screen for worn-type pieces from the traits each family returns. Opening loads
 * the grade mask and the worn set, the tab filter then reads that set, and closing writes the mask
 * back.
 */
#include "enhance/combine/UICombinePiece.h"

#include "enhance/combine/UIGradeSelect.h"
#include "flow/state/GameData.h"
#include "flow/state/inventory/InventoryData.h"
#include "inventory/grids/Inventory2.h"
#include "protocol/state/player/UserData.h"
#include "tables/rows/items/ItemRows.h"

DEFINE_TYPE(UICombinePiece);

using namespace Zelqor::Enum;

void UICombinePiece::SetUp() {
    for (int32_t grade = ITEMGRADE_WHITE; grade < GetTraits().lowestGrade; ++grade)
        uiGradeSelect->SetGradeInteractable(grade, false);
    inventory->onChangeTabCondition = [self = Ref(this)](InventoryTab::TabData& tab) {
        if (!self)
            return;
        const Traits& traits = self->GetTraits();
        // Drops a key if its item is missing, its grade is outside the range (both ends included)
        // or its slot id is worn.
        tab.list.RemoveIf([&](InvenKey key) {
            const Shared<ItemNode> node = InventoryData::FindItemNode(key);
            return !node || !node->tbl || !node->itemData || node->tbl->dwGradeMain < traits.lowestGrade ||
                   node->tbl->dwGradeMain > traits.highestGrade || self->equipped.contains(key.second);
        });
    };
}

void UICombinePiece::OnOpen() {
    const Traits& traits = GetTraits();
    const auto& player = *GameData::Inst()->UserData();
    HelpKey = traits.helpKey;
    GradeSlots = player.*traits.gradeSlots;
    EnchantLevel = 0;
    equipped = traits.worn(player);
    // Zero is taken out so that it does not count as a worn slot id. The set must be complete
    // before ChooseFirstTab, whose tab change uses it as a filter.
    equipped.erase(0);
    UICombineBase::OnOpen();
    ChooseFirstTab();
}

void UICombinePiece::KeepGradeSlots() const {
    (*GameData::Inst()->UserData()).*GetTraits().gradeSlots = GradeSlots;
}

void UICombinePiece::OnClose() {
    KeepGradeSlots();
    UICombineBase::OnClose();
}
