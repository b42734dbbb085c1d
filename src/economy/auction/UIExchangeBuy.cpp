/*
 * Holds the market as groups of listings under a bit key and derives what is on screen from them.
 * An answer refills the groups, UpdateFilter picks the listings that pass both the drop-downs'
 * mask and the special-ability filter, and SortAndShow orders them and has the scroller draw them.
 * Changing a drop-down therefore sends no request; UpdateList does. A purchase reported by the
 * popup is taken out of both the groups and the shown list.
 */
#include "economy/auction/UIExchangeBuy.h"

#include "core/GameUtils.h"
#include "economy/auction/ExchangeItem.h"
#include "economy/auction/UIExchangeBuyPopup.h"
#include "economy/auction/UIExchangeBuySpecialFilter.h"
#include "engine/widgets/controls/DropDown.h"
#include "engine/widgets/graphics/Text.h"
#include "flow/state/GameData.h"
#include "protocol/state/player/UserData.h"
#include "tables/Localize.h"
#include "ui/popups/MessageBox.h"

DEFINE_TYPE(UIExchangeBuy);

using Zelqor::Struct::_AUCTION_DATA;

namespace {

// The order of these tables must match the options set in OnCreate: option 0 is everything, and
// option n takes entry n - 1.
constexpr int32_t kTypes[] = {UIExchangeBuy::Type26, UIExchangeBuy::Type27, UIExchangeBuy::Type28};
constexpr int32_t kGrades[] = {UIExchangeBuy::Grade7, UIExchangeBuy::Grade6, UIExchangeBuy::Grade5,
                               UIExchangeBuy::Grade4};
constexpr int32_t kSlots[] = {UIExchangeBuy::Slot1, UIExchangeBuy::Slot2, UIExchangeBuy::Slot3, UIExchangeBuy::Slot4};

/// The choice of a drop-down whose first option admits everything.
template <size_t N>
int32_t Chosen(const int32_t (&choices)[N], int32_t value, int32_t all) {
    // With kGrades, value 1 gives Grade7 and value 4 gives Grade4; 0, a negative value or 5 falls
    // back to `all`.
    return value >= 1 && value <= static_cast<int32_t>(N) ? choices[value - 1] : all;
}

std::vector<std::string> Options(std::initializer_list<std::string_view> keys) {
    std::vector<std::string> texts;
    for (const std::string_view key : keys)
        texts.push_back(Localize(key));
    return texts;
}

} // namespace

void UIExchangeBuy::OnCreate() {
    dropdownType->SetOptions(
        Options({"IG_string_szText_81", "IG_string_szText_433", "IG_string_szText_434", "IG_string_szText_435"}));
    dropdownGrade->SetOptions(Options({"IG_string_szText_81", "IG_string_szText_46", "IG_string_szText_45",
                                       "IG_string_szText_44", "IG_string_szText_43"}));
    dropdownSlot->SetOptions(
        Options({"IG_string_szText_81", "IG_Auction_45", "IG_Auction_46", "IG_Auction_47", "IG_Auction_48"}));
    dropdownPrice->SetOptions(Options({"IG_Auction_50", "IG_Auction_49"}));
    // Silent, so that no change handler runs; 0 agrees with the starting state, where filterType
    // is All and sortDescending is true.
    for (const Ref<DropDown>& dropdown : {dropdownType, dropdownGrade, dropdownSlot, dropdownPrice})
        dropdown->SetValueSilently(0);
    exchangeItemScroller->onDetail = Bind(this, &UIExchangeBuy::OnDetail);
    uiExchangeBuySpecialFilter->onClose = Bind(this, &UIExchangeBuy::OnSpecialFilterClosed);
    uiExchangeBuyPopup->onBuy = Bind(this, &UIExchangeBuy::OnBuy);
}

void UIExchangeBuy::UpdateList() {
    dicAuctionData.clear();
    InterExchange::Send_AuctionList(Bind(this, &UIExchangeBuy::ShowListings));
}

void UIExchangeBuy::ShowListings(const InterExchange::AuctionList& listings) {
    // Answers of reloads that overlapped each bring the whole market: the last one stands.
    dicAuctionData.clear();
    for (const Shared<_AUCTION_DATA>& listing : listings) {
        const int32_t key = listing->Key();
        // A key of 0 would get past every mask, as it has no bit to refuse, so such a listing is
        // never grouped.
        if (key == 0)
            continue;
        auto [group, added] = dicAuctionData.try_emplace(key);
        if (added)
            group->second = InterExchange::AuctionList::Make();
        group->second.Add(listing);
    }
    UpdateFilter();
    ShowDailyLimit();
}

void UIExchangeBuy::ShowDailyLimit() {
    textDailyLimit->SetText(Localize("IG_Auction_66", GameData::Inst()->UserData()->nAuctionBuyCount));
}

void UIExchangeBuy::UpdateFilter() {
    auto shown = InterExchange::AuctionList::Make();
    for (const auto& [key, group] : dicAuctionData) {
        // One bit outside the mask refuses the whole group. With Type27 and Grade7 chosen the mask
        // is 0x0208FF: key 0x020804 passes, while 0x020404 has 0x400 left over and is skipped.
        if ((key & ~filterType) != 0)
            continue;
        for (const Shared<_AUCTION_DATA>& listing : group)
            if (UIExchangeBuySpecialFilter::Check(listing))
                shown.Add(listing);
    }
    exchangeItemScroller->list = shown;
    SortAndShow();
}

void UIExchangeBuy::SortAndShow() {
    exchangeItemScroller->SortData(sortDescending);
    exchangeItemScroller->ReloadData(1);
    textPage->SetText(exchangeItemScroller->GetPageString());
}

void UIExchangeBuy::OnValueChanged_Type(int32_t nValue) {
    // Replaces only the type byte and keeps the other two: from 0xFFFFFF, choice 2 gives 0x02FFFF.
    filterType = (filterType & 0xFFFF) | Chosen(kTypes, nValue, TypeAll);
    UpdateFilter();
}

void UIExchangeBuy::OnValueChanged_Grade(int32_t nValue) {
    filterType = (filterType & 0xFF00FF) | Chosen(kGrades, nValue, GradeAll);
    UpdateFilter();
}

void UIExchangeBuy::OnValueChanged_Slot(int32_t nValue) {
    filterType = (filterType & 0xFFFF00) | Chosen(kSlots, nValue, SlotAll);
    UpdateFilter();
}

void UIExchangeBuy::OnValueChanged_Price(int32_t nValue) {
    // Only the order changes, so the list is sorted again without filtering.
    sortDescending = nValue == 0;
    SortAndShow();
}

void UIExchangeBuy::OnFilter() {
    uiExchangeBuySpecialFilter->OnOpen();
}

void UIExchangeBuy::OnSpecialFilterClosed(bool isDefault) {
    goActiveFilter->SetActive(!isDefault);
    UpdateFilter();
}

void UIExchangeBuy::OnPre() {
    exchangeItemScroller->SetPrePage();
    textPage->SetText(exchangeItemScroller->GetPageString());
}

void UIExchangeBuy::OnNext() {
    exchangeItemScroller->SetNextPage();
    textPage->SetText(exchangeItemScroller->GetPageString());
}

void UIExchangeBuy::OnRefresh() {
    UpdateList();
}

void UIExchangeBuy::OnHelp() {
    MessageBox::MessageData message;
    message.message = Localize("IG_Auction_64");
    message.title = Localize("UI_Info_szText_1");
    message.alignment = TextAlign::Left;
    message.state = MessageBox::BS_NONE;
    message.close = true;
    MessageBox::Set(std::move(message));
}

void UIExchangeBuy::OnDetail(const Shared<_AUCTION_DATA>& listing) {
    uiExchangeBuyPopup->OnOpen(listing);
}

void UIExchangeBuy::OnBuy(int32_t auctionID) {
    const InterExchange::AuctionList& shown = exchangeItemScroller->list;
    const int32_t index =
        shown.FindIndex([auctionID](const Shared<_AUCTION_DATA>& each) { return each->auctionid == auctionID; });
    // A reload or a changed filter may have dropped the listing since; then there is nothing to
    // take out.
    if (index < 0)
        return;
    // The key is read while the listing is still in the list. The groups must lose it too, or the
    // next UpdateFilter would bring it back.
    const int32_t key = shown[index]->Key();
    if (const auto group = dicAuctionData.find(key); key != 0 && group != dicAuctionData.end())
        group->second.RemoveIf([auctionID](const Shared<_AUCTION_DATA>& each) { return each->auctionid == auctionID; });
    ShowDailyLimit();
    // `shown` is the scroller's own list, not a copy, so this changes what the reload draws.
    shown.RemoveAt(static_cast<size_t>(index));
    exchangeItemScroller->ReloadData(-1);
    textPage->SetText(exchangeItemScroller->GetPageString());
}
