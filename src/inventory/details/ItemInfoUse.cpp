/*
 * Fills the description and the use button from the item that the parent UIItemInfo holds, so
 * Init() must have found that parent, and the parent must have stored its row, before
 * SetItemData() runs.
 */
#include "inventory/details/ItemInfoUse.h"

#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/ScrollView.h"
#include "protocol/Extensions_Struct.h"
#include "protocol/enums/ItemEnums.h"
#include "tables/rows/items/ItemRows.h"
#include "ui/Controls.h"

DEFINE_TYPE(ItemInfoUse);

void ItemInfoUse::Init() {
    textComment->SetText("");
    uiItemInfo = GetComponentInParent<UIItemInfo>();
}

void ItemInfoUse::SetItemData() {
    Object()->SetActive(true);
    textComment->SetText(uiItemInfo->tblItem->ItemComment());
    scrollRect->SetVerticalNormalizedPosition(1);

    const int32_t itemType = uiItemInfo->tblItem->dwItemType;
    const bool usable = itemType == Zelqor::Enum::ITEMTYPE_USE_ITEM || Zelqor::Extensions_Struct::IsPackItem(itemType);
    // A row shown without an owned item keeps its text but gets no button, since onUse needs a
    // record to pass on.
    Controls::SetActive(btnUse, usable && uiItemInfo->itemData);
    btnUse->SetInteractable(static_cast<bool>(onUse));
}

void ItemInfoUse::OnUse() {
    if (const UIItemInfo::Item item = uiItemInfo->itemData)
        onUse(item);
}
