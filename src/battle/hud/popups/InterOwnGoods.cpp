/*
 * Builds one slot for each goods row with a nonzero id, then shows the player's holdings in them.
 * Opening goes through UpdateData, which makes sure the slots exist, picks the visible ones by row
 * id and refreshes the counts. The slots stay in place between openings.
 */
#include "battle/hud/popups/InterOwnGoods.h"

#include "core/GameUtils.h"
#include "engine/widgets/controls/ScrollView.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"
#include "flow/state/GameData.h"
#include "tables/TableHelper.h"
#include "tables/TableManager.h"
#include "tables/rows/items/ItemRows.h"

DEFINE_TYPE(UIGoodsSlot);
DEFINE_TYPE(InterOwnGoods);

void UIGoodsSlot::SetTable(const Shared<_TABLE_GOODSLIST>& row) {
    // Emptied first, so a row whose item is not in the item table shows blanks and not the
    // previous icon and name.
    Clear();
    tblGoodsList = row;
    if (const auto item = TableManager::instance().mTableItem.Find(row->dwItemID)) {
        GameData::SetIcon(icon, item->dwIconIndex);
        textName->SetText(item->ItemName());
    }
}

void UIGoodsSlot::UpdateData() {
    if (!tblGoodsList)
        return;
    const int64_t owned = TableHelper::OwnedPoint(static_cast<int32_t>(tblGoodsList->dwItemID));
    textCount->SetText(GameUtils::GetDigitNumber(owned));
}

void UIGoodsSlot::Clear() {
    icon->SetSprite(nullptr);
    textName->SetText("");
    textCount->SetText("");
}

uint32_t UIGoodsSlot::ID() const {
    return tblGoodsList ? tblGoodsList->dwID : 0;
}

void InterOwnGoods::OnOpen() {
    OnOpen(nullptr);
}

void InterOwnGoods::OnOpen(const SharedList<uint32_t>& showList) {
    InterBase::OnOpen();
    UpdateData(showList);
}

void InterOwnGoods::SetData() {
    // The exchange returns the old flag, so the slots are built on the first opening only and
    // later ones do not add duplicates.
    if (std::exchange(setData, true))
        return;
    for (const auto& row : TableManager::instance().mTableGoodsList.Values())
        if (row->dwID != 0)
            slots.emplace_back(Instantiate(baseSlot, scrollRect->Content()->Object()))->SetTable(row);
}

void InterOwnGoods::UpdateData(const SharedList<uint32_t>& showList) {
    SetData();
    for (const Ref<UIGoodsSlot>& slot : slots) {
        // Hidden slots are refreshed too, so visibility and count never depend on each other.
        slot->Object()->SetActive(!showList || showList.Contains(slot->ID()));
        slot->UpdateData();
    }
    scrollRect->SetScrollOffset({});
}
