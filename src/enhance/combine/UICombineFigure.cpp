#include "enhance/combine/UICombineFigure.h"

#include "enhance/combine/UIGradeSelect.h"
#include "flow/state/GameData.h"
#include "flow/state/inventory/InventoryData.h"
#include "inventory/InterInventory.h"
#include "inventory/grids/Inventory2.h"
#include "inventory/pages/UIInventoryFigure.h"
#include "protocol/state/player/EquipmentSets.h"
#include "protocol/state/player/UserData.h"
#include "tables/rows/items/ItemRows.h"

DEFINE_TYPE(UICombineFigure);

using namespace Zelqor::Enum;

namespace {

/// Figures combine from the purple grade to the red one.
constexpr int32_t kLowestGrade = ITEMGRADE_PURPLE;
constexpr int32_t kHighestGrade = ITEMGRADE_RED;
constexpr size_t kFigureTabs = 3;

} // namespace

void UICombineFigure::SetUp() {
    for (int32_t grade = ITEMGRADE_WHITE; grade < kLowestGrade; ++grade)
        uiGradeSelect->SetGradeInteractable(grade, false);
    inventory->onChangeTabCondition = [self = Ref(this)](InventoryTab::TabData& tab) {
        tab.list.RemoveIf([&](InvenKey key) {
            const Shared<ItemNode> node = InventoryData::FindItemNode(key);
            return !node || !node->tbl || !node->itemData || node->tbl->dwGradeMain < kLowestGrade ||
                   node->tbl->dwGradeMain > kHighestGrade || (self && self->equipped.contains(key.second));
        });
    };
    onClosing = [] {
        if (const auto window = UGUIManager::GetOpened<InterInventory>(); window && window->uiInventoryFigure)
            window->uiInventoryFigure->UpdateData(true, true, true);
        InterInventory::BadgeAllCheck(0);
    };
}

void UICombineFigure::OnOpen() {
    const auto& player = *GameData::Inst()->UserData();
    HelpKey = "IG_string_szText_470";
    GradeSlots = player.nFigureGradeSlots;
    EnchantLevel = 0;
    equipped.clear();
    for (size_t i = 0; i < kFigureTabs; ++i)
        if (const auto tab = player.FigureTab.At(i))
            for (const int32_t slotID : tab->nEquipFigure)
                if (slotID != 0)
                    equipped.insert(slotID);
    UICombineBase::OnOpen();
    ChooseFirstTab();
}

void UICombineFigure::OnClose() {
    GameData::Inst()->UserData()->nFigureGradeSlots = GradeSlots;
    UICombineBase::OnClose();
}
