/*
 * Fits the shared combine screen to accessories: SetUp filters what each tab lists, OnOpen loads
 * the settings, and OnClose keeps the grade choice and refreshes the inventory window.
 */
#include "enhance/combine/UICombineAccessory.h"

#include "flow/state/GameData.h"
#include "flow/state/inventory/InventoryData.h"
#include "inventory/InterInventory.h"
#include "inventory/details/UIItemInfo.h"
#include "inventory/grids/Inventory2.h"
#include "inventory/pages/UIInventoryAccessory.h"
#include "protocol/state/player/UserData.h"
#include "tables/rows/items/ItemRows.h"

DEFINE_TYPE(UICombineAccessory);

using namespace Zelqor::Enum;

void UICombineAccessory::SetUp() {
    inventory->onChangeTabCondition = [](InventoryTab::TabData& tab) {
        // Blue-green ones only once the kind has passed the red grade.
        const bool blueGreenOpen = GameData::GetItemActiveGrade(tab.EquipType()).first > ITEMGRADE_RED;
        tab.list.RemoveIf([&](InvenKey key) {
            const Shared<ItemNode> node = InventoryData::FindItemNode(key);
            // Keys without a node, table row or item are dropped first, which lets the grade be
            // read below. Miracle grade is removed in every case.
            if (!node || !node->tbl || !node->itemData)
                return true;
            const int32_t grade = node->tbl->dwGradeMain;
            return grade == ITEMGRADE_MIRACLE || (grade == ITEMGRADE_BLUEGREEN && !blueGreenOpen);
        });
    };
}

void UICombineAccessory::OnOpen() {
    HelpKey = "UI_Info_szText_inven_accmix_1";
    MixType = 2;
    // The grade choice lives in the user data between openings; OnClose writes it back.
    GradeSlots = GameData::Inst()->UserData()->nAccGradeSlots;
    EnchantLevel = -1;
    UICombineBase::OnOpen();
    ChooseFirstTab();
}

void UICombineAccessory::OnClose() {
    GameData::Inst()->UserData()->nAccGradeSlots = GradeSlots;
    Object()->SetActive(false);
    InterInventory::Send_AccInfo([] {
        // Looked up when the answer arrives, since the inventory window may have been closed by
        // then.
        if (const auto window = UGUIManager::GetOpened<InterInventory>()) {
            if (window->uiInventoryAccessory)
                window->uiInventoryAccessory->UpdateData(true, true);
            if (window->uiItemInfo)
                window->uiItemInfo->ResetData();
        }
    });
    InterInventory::BadgeAllCheck(0);
}
