#include "growth/pets/InterPet.h"
#include "inventory/InterInventory.h"
#include "inventory/details/UIItemInfo.h"
#include "protocol/Enums.h"
#include "protocol/state/player/ItemData.h"
#include "tables/TableHelper.h"
#include "tables/rows/items/ItemRows.h"
#include "ui/panels/UGUIManager.h"

/// The pet window's details of the selected pet or soul stone. It has no header: the inventory's panel, from which
/// it derives, comes after the pets, and nobody needs more of it than that panel offers.
class UIItemInfoPet : public UIItemInfo {
public:
    void SetItemData(Row tbl, Item item) override;

protected:
    /// Once the server has the mask, the pet window's red dots, deck and details follow it.
    void ReportSeen() override;

private:
    /// The item and mask last reported, so that a refused report is not sent again for the same item: redrawing
    /// after the answer would show it anew and send it again, without end.
    std::tuple<int32_t, int32_t, int32_t> reported{};

    REFLECT(UIItemInfoPet, UIItemInfo);
};

DEFINE_TYPE(UIItemInfoPet);

void UIItemInfoPet::SetItemData(Row tbl, Item item) {
    // Another item may be reported again.
    const std::pair shown{item ? item->nItemID : 0, item ? item->nSlotID : 0};
    if (shown != std::pair{std::get<0>(reported), std::get<1>(reported)})
        reported = {};
    UIItemInfo::SetItemData(std::move(tbl), std::move(item));
}

void UIItemInfoPet::ReportSeen() {
    const int32_t mask = TableHelper::GetRedDotMask(itemData, tblItem, tblItemAbility);
    const std::tuple report{itemData->nItemID, itemData->nSlotID, mask};
    if (mask == ToInt(itemData->nRedDot) || report == reported)
        return;
    reported = report;
    // The answer comes after a refusal too, and redraws all the same.
    InterInventory::Send_Reddot(itemData->nItemID, mask, [] {
        InterPet::BadgeAllCheck(0);
        if (const Ref<InterPet> window = UGUIManager::GetOpened<InterPet>()) {
            window->UpdateData();
            window->uiItemInfo->ResetData();
        }
    });
}
