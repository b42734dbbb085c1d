#include "enhance/combine/UICombineKeeperCard.h"

#include "enhance/combine/UIGradeSelect.h"
#include "flow/state/GameData.h"
#include "flow/state/inventory/InventoryData.h"
#include "inventory/grids/Inventory2.h"
#include "protocol/state/player/EquipmentSets.h"
#include "protocol/state/player/UserData.h"
#include "tables/rows/items/ItemRows.h"

DEFINE_TYPE(UICombineKeeperCard);

using namespace Zelqor::Enum;

namespace {

/// Guardian cards combine from the green grade to the red one.
constexpr int32_t kLowestGrade = ITEMGRADE_GREEN;
constexpr int32_t kHighestGrade = ITEMGRADE_RED;

} // namespace

// TODO(mine): the guardian-card manager of the mine's exchange window loads this screen from its combine button, with
// a card selected.

void UICombineKeeperCard::SetUp() {
    uiGradeSelect->SetGradeInteractable(ITEMGRADE_WHITE, false);
    inventory->onChangeTabCondition = [self = Ref(this)](InventoryTab::TabData& tab) {
        tab.list.RemoveIf([&](InvenKey key) {
            const Shared<ItemNode> node = InventoryData::FindItemNode(key);
            return !node || !node->tbl || !node->itemData || node->tbl->dwGradeMain < kLowestGrade ||
                   node->tbl->dwGradeMain > kHighestGrade || (self && self->equipped.contains(key.second));
        });
    };
}

void UICombineKeeperCard::OnOpen() {
    const auto& player = *GameData::Inst()->UserData();
    HelpKey = "UI_Sentinel_014";
    GradeSlots = player.nGuardianCardGradeSlots;
    EnchantLevel = 0;
    equipped.clear();
    for (const auto& tab : player.GuardianCardTab)
        if (tab)
            for (const int32_t slotID : tab->nEquipGuardianCard)
                if (slotID != 0)
                    equipped.insert(slotID);
    UICombineBase::OnOpen();
    ChooseFirstTab();
}

void UICombineKeeperCard::OnClose() {
    Object()->SetActive(false);
    GameData::Inst()->UserData()->nGuardianCardGradeSlots = GradeSlots;
    // Nothing to fetch while the cards are as the server last sent them.
    if (!InventoryData::IsDirty(Zelqor::InventoryType::GuardianCard))
        return;
    // TODO(mine): InterMineMap::Send_LoadArcana, whose answer redraws the guardian-card manager of the exchange window
    // and checks the red dots "InterInventory.BadgeCheckInven.10" followed by 92 to 99.
}
