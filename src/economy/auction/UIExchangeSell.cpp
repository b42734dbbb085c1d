/*
 * Joins two lists: the inventory grid, where a tap opens the listing popup, and the player's own
 * listings, whose rows collect, cancel or take back. OnCreate wires the callbacks of both into
 * this class, and enabling the panel fetches the listings. Request callbacks hold a Ref to the
 * panel and test it first, since the panel may be gone when the answer comes. A newly listed
 * figure causes a fresh fetch, while collecting or cancelling only takes the row out of the list
 * already held.
 */
#include "economy/auction/UIExchangeSell.h"

#include "core/GameUtils.h"
#include "economy/auction/ExchangeItem.h"
#include "economy/auction/UIExchangeImmediateSellPopup2.h"
#include "economy/auction/UIExchangeSellPopup.h"
#include "engine/widgets/graphics/Text.h"
#include "flow/state/GameData.h"
#include "flow/state/inventory/InventoryData.h"
#include "inventory/grids/Inventory2.h"
#include "inventory/slots/ItemSlot.h"
#include "protocol/EquipSlotTool.h"
#include "protocol/Extensions_Struct.h"
#include "protocol/state/player/EquipmentSets.h"
#include "protocol/state/player/UserData.h"
#include "tables/Localize.h"
#include "tables/rows/items/ItemRows.h"
#include "ui/popups/InterAttention.h"
#include "ui/rules/UIGroupChange.h"

DEFINE_TYPE(UIExchangeSell);

using namespace Zelqor;
using Struct::_AUCTION_DATA;

namespace {

constexpr int32_t kMaxFigures = 400;
constexpr int32_t kMaxListingsADay = 10;
constexpr int32_t kLowestGrade = 4;
/// The item type of a tab that merges several kinds.
constexpr int32_t kMergedTab = 1000;

const Shared<Struct::_USER_DATA>& Player() {
    return GameData::Inst()->UserData();
}

} // namespace

void UIExchangeSell::OnCreate() {
    inventory->onChangeTabCondition = Bind(this, &UIExchangeSell::FilterTab);
    inventory->onSelectCondition = Bind(this, &UIExchangeSell::CanChoose);
    inventory->onSelectClicked = Bind(this, &UIExchangeSell::OnChosen);
    inventory->onChangeTabDone = Bind(this, &UIExchangeSell::UpdateCounts);
    exchangeItemScroller->bMy = true;
    exchangeItemScroller->onSold = Bind(this, &UIExchangeSell::OnSold);
    exchangeItemScroller->onCancle = Bind(this, &UIExchangeSell::OnCancle);
    exchangeItemScroller->onExpire = Bind(this, &UIExchangeSell::OnCancle);
    uiExchangeSellPopup->onRegist = Bind(this, &UIExchangeSell::OnRegist);
}

void UIExchangeSell::OnEnable() {
    RefreshAuctionList();
}

void UIExchangeSell::FilterTab(InventoryTab::TabData& tabData) {
    // Figures worn in any of the three figure tabs are hidden, as are enchanted items. A zero is
    // an empty place and is skipped. For a tab that is neither of figures nor merged, worn stays
    // empty and the first test below hides nothing.
    std::vector<int32_t> worn;
    if (EquipSlotTool::IsFigure(tabData.EquipType()) || tabData.itemType == kMergedTab)
        for (int32_t i = 0; i < 3; ++i)
            if (const auto tab = Player()->FigureTab.At(i))
                for (const int32_t slot : tab->nEquipFigure)
                    if (slot != 0)
                        worn.push_back(slot);
    tabData.list.RemoveIf([&worn](const InvenKey& key) {
        if (std::find(worn.begin(), worn.end(), key.second) != worn.end())
            return true;
        // A key without a node or item data stays in the list; CanChoose turns down a slot that
        // lacks them.
        const Shared<ItemNode> node = InventoryData::FindItemNode(key);
        return node && node->itemData && node->itemData->nEnchant != 0;
    });
    // The grid reloads after every change of the figures, whoever made it (the shop sale too).
    UpdateInventoryCount();
}

// Decides whether a tap may go on to OnChosen. Empty or locked slots are refused silently, while a
// low grade or a used-up daily allowance shows a notice: grade 3 is refused and grade 4 passes,
// and a ninth sale still leaves room where a tenth does not. The player's own lock list is checked
// last, also silently.
bool UIExchangeSell::CanChoose(const Ref<ItemSlot>& slot, InvenKey key) {
    const Shared<ItemNode> node = slot->itemNode;
    if (!node || !node->itemData || !node->tbl || node->IsLock())
        return false;
    if (node->tbl->dwGradeMain < kLowestGrade) {
        InterAttention::Set(Localize("IG_Auction_58"));
        return false;
    }
    if (Player()->nAuctionSellCount >= kMaxListingsADay) {
        InterAttention::Set(Localize("IG_string_szText_432"));
        return false;
    }
    return !Player()->nFigureLockList.Contains(key.second);
}

void UIExchangeSell::OnChosen(const Shared<ItemNode>& node, bool) {
    // Every tap opens the popup: the grid keeps no choice of its own.
    inventory->ClearSelect();
    inventory->RefreshActiveCellViews();
    // On a merged tab the flag is false, so the popup's line-up is not held to the kind of the
    // tapped figure.
    if (node && node->itemData)
        uiExchangeSellPopup->OnOpen(node->itemData, inventory->ItemType() != kMergedTab);
}

void UIExchangeSell::UpdateCounts() {
    textExchangeCount->SetText(Localize("IG_Auction_67", Player()->nAuctionSellCount));
    UpdateInventoryCount();
}

void UIExchangeSell::UpdateInventoryCount() {
    textInventoryCount->SetText(
        Format("{0} / {1}", Extensions_Struct::GetSlotIDCount(Player()->FigureData), kMaxFigures));
}

void UIExchangeSell::RefreshAuctionList() {
    InterExchange::Send_MyAuctionList(Bind(this, &UIExchangeSell::ShowListings));
}

void UIExchangeSell::ShowListings(const InterExchange::AuctionList& listings) {
    exchangeItemScroller->list = listings ? listings : InterExchange::AuctionList::Make();
    exchangeItemScroller->ReloadData(1);
    UpdateCounts();
}

void UIExchangeSell::OnRegist(Struct::ItemKeyPair) {
    // The listed figure has to leave the grid, which stays where the player had scrolled; the new
    // listing itself appears with the fetch below.
    inventory->ReloadTab(Inventory2::kKeepPosition);
    UpdateCounts();
    RefreshAuctionList();
}

void UIExchangeSell::OnSold(const Shared<_AUCTION_DATA>& listing) {
    // The id is copied out so that the callback does not depend on the listing object.
    const int32_t id = listing->auctionid;
    InterExchange::Send_AuctionSellReward(id, [self = Ref(this), id] {
        if (self)
            self->Collected(id);
    });
}

void UIExchangeSell::Collected(int32_t auctionid) {
    RemoveListing(auctionid);
    exchangeItemScroller->ReloadData(-1);
    textExchangeCount->SetText(Localize("IG_Auction_67", Player()->nAuctionSellCount));
}

void UIExchangeSell::OnCancle(const Shared<_AUCTION_DATA>& listing) {
    Send_AuctionSellCancle(listing->auctionid);
}

void UIExchangeSell::Send_AuctionSellCancle(int32_t auctionid) {
    InterExchange::Send_AuctionSellCancle(auctionid, [self = Ref(this), auctionid](Struct::ItemKeyPair) {
        if (self)
            self->Cancelled(auctionid);
    });
}

void UIExchangeSell::Cancelled(int32_t auctionid) {
    // The figure comes back to the player, so the grid is reloaded as well, which Collected has no
    // need to do.
    inventory->ReloadTab(Inventory2::kToStart);
    RemoveListing(auctionid);
    exchangeItemScroller->ReloadData(1);
    UpdateCounts();
}

// Changes only the data. The rows on screen follow at the next ReloadData, so each caller must
// reload the scroller afterwards.
void UIExchangeSell::RemoveListing(int32_t auctionid) {
    exchangeItemScroller->list.RemoveIf(
        [auctionid](const Shared<_AUCTION_DATA>& each) { return each->auctionid == auctionid; });
}

void UIExchangeSell::OnImmediateSell() {
    // The popup is loaded on the first tap and kept for later ones. If the parent panel or the
    // load is lacking, nothing is stored and the next tap tries again.
    if (!_uiExchangeImmediateSellPopup2) {
        const Ref<InterExchange> panel = GetComponentInParent<InterExchange>();
        if (!panel)
            return;
        _uiExchangeImmediateSellPopup2 =
            panel->LoadUI<UIExchangeImmediateSellPopup2>(UIExchangeImmediateSellPopup2::fileName);
        if (!_uiExchangeImmediateSellPopup2)
            return;
        if (const Ref<UIGroupChange> layer = _uiExchangeImmediateSellPopup2->GetComponent<UIGroupChange>())
            layer->SetEnabled(false);
    }
    // Set before each opening, so that a sale made in the popup reloads this grid in place when it
    // closes.
    _uiExchangeImmediateSellPopup2->onCloseUpdate = [self = Ref(this)] {
        if (self)
            self->inventory->ReloadTab(Inventory2::kKeepPosition);
    };
    _uiExchangeImmediateSellPopup2->OnOpen();
}
