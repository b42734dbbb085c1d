/*
 * Shows the wallet's NFTs of one item type in a scrolling grid and passes the chosen one on
 * through onClickSlot. A tab or a refresh collects the matching entries into `list`, then has the
 * scroller reload, which asks for the count and draws the cells by their index in that list.
 * Drawing, selection and the listener share `list` and `selectIndex`, so these must be up to date
 * before a reload.
 */
#include "economy/wallet/UIInventoryTokenTrophy.h"

#include "core/GameUtils.h"
#include "engine/widgets/graphics/Text.h"
#include "inventory/slots/ItemSlot.h"
#include "protocol/EquipSlotTool.h"
#include "protocol/state/player/ItemData.h"
#include "tables/Localize.h"
#include "tables/rows/items/ItemRows.h"
#include "ui/lists/StepScroller.h"

DEFINE_TYPE(UIInventoryTokenTrophy);

namespace {

// Integer division leaves what stands before the last five digits: 612345 / 100000 is 6, a trophy.
constexpr int32_t kTypeDivisor = 100000;

} // namespace

void UIInventoryTokenTrophy::OnCreate() {
    stepScroller->onCount = [self = Ref(this)] { return self ? self->list.Count() : 0; };
    stepScroller->onDrawColumn = Bind(this, &UIInventoryTokenTrophy::DrawColumn);
}

void UIInventoryTokenTrophy::OnTab0(bool on) {
    if (on)
        onTab(kTrophies);
}

void UIInventoryTokenTrophy::OnTab1(bool on) {
    if (on)
        onTab(kGuardianCards);
}

void UIInventoryTokenTrophy::onTab(int32_t type) {
    baseNum = type;
    Rebuild();
    Refresh(true);
}

void UIInventoryTokenTrophy::Rebuild() {
    const int32_t type = baseNum == 0 ? kTrophies : baseNum;
    list = WalletDeepLinkMng::NftList::Make();
    if (const Ref<WalletDeepLinkMng> wallet = WalletDeepLinkMng::Get())
        for (const Shared<WalletDeepLinkMng::nftItem>& entry : wallet->NftItems())
            if (entry && entry->ItemID() / kTypeDivisor == type)
                list.Add(entry);
}

void UIInventoryTokenTrophy::Refresh(bool selectFirst) {
    // The wallet's list may have changed under the grid, an NFT given back above all.
    Rebuild();
    if (!selectFirst) {
        stepScroller->ReloadDataKeepPosition();
        return;
    }
    // FindIndex gives -1 when no entry has an item, and the listener is still told, so that it can
    // empty its details. selectIndex is set before the reload because DrawColumn marks the chosen
    // cell by it.
    selectIndex =
        list.FindIndex([](const Shared<WalletDeepLinkMng::nftItem>& entry) { return entry && entry->TempItemData(); });
    onClickSlot(list, selectIndex);
    stepScroller->ReloadData();
}

void UIInventoryTokenTrophy::DrawColumn(const Ref<StepCellView>& cell, int32_t /*row*/, int32_t column, int32_t index) {
    const Ref<ItemSlot> slot = cell->Item<ItemSlot>(column);
    if (!slot)
        return;
    // The last row may have more columns than NFTs left: with 5 NFTs in rows of 4, indices 5 to 7
    // end here.
    if (index >= list.Count()) {
        slot->Object()->SetActive(false);
        slot->index = -1;
        slot->Clear();
        slot->onClickSlot = {};
        return;
    }
    const Shared<Zelqor::Struct::_ITEM_DATA>& item = list[index] ? list[index]->TempItemData() : nullptr;
    if (item && item->nItemID != 0) {
        slot->Object()->SetActive(true);
        slot->index = index;
        slot->SetTableCount(item->nItemID, 1);
        if (item->nEnchant != 0 && slot->textEnchnat)
            slot->textEnchnat->SetText(Localize("IG_string_szText_17", item->nEnchant));
        if (slot->tbl && Zelqor::EquipSlotTool::IsGuardianCard(slot->tbl->dwEquipItemType)) {
            slot->UpdateOptions(item->nExpansionLevel);
            slot->UpdateGuardianCard(item->nItemID, slot->tbl->dwGradeMain, item->nStarGradeLevel, item->nCost);
        }
    } else {
        slot->Object()->SetActive(false);
        slot->index = -1;
        slot->Clear();
    }
    slot->onClickSlot = Bind(this, &UIInventoryTokenTrophy::OnClickItem);
    // An empty cell has index -1, and so has a grid with nothing chosen: without the first test
    // the two would match.
    slot->Select(slot->index >= 0 && slot->index == selectIndex);
}

void UIInventoryTokenTrophy::OnClickItem(const Ref<ItemSlot>& slot) {
    if (!slot)
        return;
    selectIndex = slot->index;
    stepScroller->ReloadDataKeepPosition();
    onClickSlot(list, selectIndex);
}
