#include "enhance/combine/UICombineGoldCard.h"

#include "enhance/combine/UIGradeSelect.h"
#include "flow/state/GameData.h"
#include "flow/state/inventory/InventoryData.h"
#include "inventory/InterInventory.h"
#include "inventory/grids/Inventory2.h"
#include "inventory/pages/UIInventoryGoldCard.h"
#include "protocol/state/player/EquipmentSets.h"
#include "protocol/state/player/UserData.h"
#include "tables/rows/items/ItemRows.h"

DEFINE_TYPE(UICombineGoldCard);

using namespace Zelqor::Enum;

namespace {

/// Gold cards combine up to the red grade.
constexpr int32_t kLowestGrade = ITEMGRADE_WHITE;
constexpr int32_t kHighestGrade = ITEMGRADE_RED;
constexpr size_t kGoldCardTabs = 3;

} // namespace

void UICombineGoldCard::SetUp() {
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
        if (const auto window = UGUIManager::GetOpened<InterInventory>(); window && window->uiInventoryGoldCard)
            window->uiInventoryGoldCard->UpdateData(true, true, true);
        InterInventory::BadgeAllCheck(0);
    };
}

void UICombineGoldCard::OnOpen() {
    const auto& player = *GameData::Inst()->UserData();
    HelpKey = "IG_string_szText_471";
    GradeSlots = player.nGoldCardGradeSlots;
    EnchantLevel = 0;
    equipped.clear();
    for (size_t i = 0; i < kGoldCardTabs; ++i)
        if (const auto tab = player.GoldCardTab.At(i))
            for (const int32_t slotID : tab->nEquipGoldCard)
                if (slotID != 0)
                    equipped.insert(slotID);
    UICombineBase::OnOpen();
    ChooseFirstTab();
}

void UICombineGoldCard::OnClose() {
    GameData::Inst()->UserData()->nGoldCardGradeSlots = GradeSlots;
    UICombineBase::OnClose();
}
