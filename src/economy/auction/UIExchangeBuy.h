#pragma once

#include "economy/auction/InterExchange.h"

#include <map>

class DropDown;
class ExchangeItemScroller;
class Text;
class UIExchangeBuyPopup;
class UIExchangeBuySpecialFilter;

/// The market: every figure on sale, narrowed by kind, grade, places and special abilities, by price, a page at a
/// time.
class UIExchangeBuy : public Component {
public:
    /// One byte a category, laid out as a listing's key: a listing shows when each of its bits is admitted.
    enum FilterType : int32_t {
        Type26 = 0x10000,
        Type27 = 0x20000,
        Type28 = 0x40000,
        Type51 = 0x80000,
        Type52 = 0x100000,
        Type53 = 0x200000,
        TypeAll = 0xFF0000,
        Grade4 = 0x100,
        Grade5 = 0x200,
        Grade6 = 0x400,
        Grade7 = 0x800,
        Grade8 = 0x1000,
        GradeAll = 0xFF00,
        Slot1 = 1,
        Slot2 = 2,
        Slot3 = 4,
        Slot4 = 8,
        SlotAll = 0xFF,
        All = 0xFFFFFF,
    };

    /// Fetches the market afresh.
    void UpdateList();
    /// Shows what the categories and the special-ability filter admit, from the first page.
    void UpdateFilter();
    /// Takes in the market's answer; null is an empty market.
    void ShowListings(const InterExchange::AuctionList& listings);
    void ShowDailyLimit();

    void OnValueChanged_Type(int32_t nValue);
    void OnValueChanged_Grade(int32_t nValue);
    void OnValueChanged_Slot(int32_t nValue);
    void OnValueChanged_Price(int32_t nValue);
    void OnFilter();
    void OnPre();
    void OnNext();
    void OnRefresh();
    void OnHelp();

    int32_t Filter() const { return filterType; }
    const Ref<ExchangeItemScroller>& Scroller() const { return exchangeItemScroller; }

    Ref<DropDown> dropdownType;
    Ref<DropDown> dropdownGrade;
    Ref<DropDown> dropdownSlot;
    Ref<DropDown> dropdownPrice;
    Ref<SceneObject> goActiveFilter;
    Ref<ExchangeItemScroller> exchangeItemScroller;
    Ref<Text> textPage;
    Ref<Text> textDailyLimit;
    Ref<UIExchangeBuySpecialFilter> uiExchangeBuySpecialFilter;
    Ref<UIExchangeBuyPopup> uiExchangeBuyPopup;

private:
    void OnCreate() override;
    void OnSpecialFilterClosed(bool isDefault);
    void OnDetail(const Shared<Zelqor::Struct::_AUCTION_DATA>& listing);
    void OnBuy(int32_t auctionID);
    void SortAndShow();

    /// The listings by key, in the order of the answer.
    std::map<int32_t, InterExchange::AuctionList> dicAuctionData;
    int32_t filterType = All;
    bool sortDescending = true;

    REFLECT(UIExchangeBuy, Component,
            FIELDS(dropdownType, dropdownGrade, dropdownSlot, dropdownPrice, goActiveFilter, exchangeItemScroller,
                   textPage, textDailyLimit, uiExchangeBuySpecialFilter, uiExchangeBuyPopup),
            OPERATIONS(OnValueChanged_Type, OnValueChanged_Grade, OnValueChanged_Slot, OnValueChanged_Price, OnFilter,
                       OnPre, OnNext, OnRefresh, OnHelp));
};
