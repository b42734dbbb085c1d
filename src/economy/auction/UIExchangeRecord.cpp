/*
 * Loads the player's auction history each time the panel is enabled, splits it into sales and
 * purchases, and shows one side at a time. The answer fills dicType and the toggle sets filter;
 * both paths end in UpdateFilter, which hands the chosen list to the scroller. Switching sides
 * therefore sends no new request.
 */
#include "economy/auction/UIExchangeRecord.h"

#include "core/GameUtils.h"
#include "economy/auction/ExchangeItem.h"
#include "economy/auction/UIExchangeRecordPopup.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/graphics/Text.h"
#include "tables/Localize.h"
#include "ui/UILocalization.h"

DEFINE_TYPE(UIExchangeRecord);

using namespace Zelqor;
using Enum::eAUCTIONHISTORY;
using Struct::_AUCTION_DATA;

namespace {

constexpr std::string_view kDetailKey = "IG_Auction_Detail";

} // namespace

void UIExchangeRecord::OnCreate() {
    // A past trade is no longer for sale: its rows' button opens the record, and says so.
    if (const Ref<ExchangeItem> row = exchangeItemScroller->baseExchangeItem; row && row->buttonDetail)
        if (const Ref<Text> label = row->buttonDetail->GetComponentInChildren<Text>(Inactive::Include)) {
            UILocalization::Follow(label, "text", kDetailKey);
            label->SetText(Localize(kDetailKey));
        }
    exchangeItemScroller->onDrawData = Bind(this, &UIExchangeRecord::OnDrawRow);
    exchangeItemScroller->onDetail = Bind(this, &UIExchangeRecord::OnDetail);
}

void UIExchangeRecord::OnEnable() {
    InterExchange::Send_MyAuctionTradeHistory(Bind(this, &UIExchangeRecord::ShowHistory));
}

void UIExchangeRecord::ShowHistory(const InterExchange::AuctionList& history) {
    // Both sides start again from an empty list, so rows of an earlier answer never linger.
    // Entries of sale, purchase, sale give lists of two and one; an entry of another history type
    // is dropped.
    dicType.clear();
    dicType[eAUCTIONHISTORY::AUCTIONHISTORY_SELL] = InterExchange::AuctionList::Make();
    dicType[eAUCTIONHISTORY::AUCTIONHISTORY_BUY] = InterExchange::AuctionList::Make();
    for (const Shared<_AUCTION_DATA>& entry : history)
        if (const auto side = dicType.find(entry->historytype); side != dicType.end())
            side->second.Add(entry);
    UpdateFilter();
}

void UIExchangeRecord::UpdateFilter() {
    // The lookup misses when the toggle is used before the first answer; the scroller then gets an
    // empty list.
    const auto side = dicType.find(filter);
    exchangeItemScroller->list = side != dicType.end() ? side->second : InterExchange::AuctionList::Make();
    exchangeItemScroller->ReloadData(1);
}

void UIExchangeRecord::OnFilter(bool bToggle) {
    filter = bToggle ? eAUCTIONHISTORY::AUCTIONHISTORY_SELL : eAUCTIONHISTORY::AUCTIONHISTORY_BUY;
    UpdateFilter();
}

void UIExchangeRecord::OnDrawRow(const Ref<ExchangeItem>& row, const Shared<_AUCTION_DATA>&, int32_t) {
    // Set both ways on each draw, so a row last drawn for the other side does not keep its old
    // state.
    GameUtils::SetActive(row->goBuyPrice, filter == eAUCTIONHISTORY::AUCTIONHISTORY_BUY);
}

void UIExchangeRecord::OnDetail(const Shared<_AUCTION_DATA>& listing) {
    uiExchangeRecordPopup->OnOpen(listing);
}
