#pragma once

#include "engine/widgets/controls/ListView.h"
#include "protocol/state/contents/AuctionData.h"
#include "tables/rows/RowsFwd.h"

class AbilityValue;
class Button;
class ItemSlot;
class Text;

/// A row of an auction list: the figure and its price.
class ExchangeBase : public ListCell {
public:
    /// Clears the row, then shows the listing; a listing whose figure has no item row leaves it empty.
    void SetData(const Shared<Zelqor::Struct::_AUCTION_DATA>& auctionData);
    virtual void Clear();
    /// Draws the stored listing's base part again.
    void RefreshCellView() override;

    Ref<ItemSlot> itemSlot;
    Ref<Text> textValue;
    Ref<Text> textLog;

protected:
    Shared<_TABLE_ITEM> tblItem;
    Shared<Zelqor::Struct::_AUCTION_DATA> auctionData;

    REFLECT(ExchangeBase, ListCell, FIELDS(itemSlot, textValue), OPTIONAL_FIELDS(textLog));
};

/// A listing with its special abilities, the time left and the one action that its state allows.
class ExchangeItem : public ExchangeBase {
public:
    using Action = Callback<const Shared<Zelqor::Struct::_AUCTION_DATA>&>;

    /// `bMyItem`: a listing of the player's own, with the owner's actions.
    void SetData(const Shared<Zelqor::Struct::_AUCTION_DATA>& data, bool bMyItem);
    void Clear() override;
    void RefreshCellView() override;

    void OnDetail();
    void OnSold();
    void OnExpire();
    void OnCancle();

    const Shared<Zelqor::Struct::_AUCTION_DATA>& Listing() const { return auctionData; }

    std::vector<Ref<AbilityValue>> abilityValues;
    Ref<Text> textTime;
    /// The price less the auction's charge.
    Ref<Text> textButtonPrice;
    Ref<Text> textFee;
    Ref<Text> textValue2;
    /// The purchase-price mark of the history.
    Ref<SceneObject> goBuyPrice;
    Ref<Button> buttonDetail;
    Ref<Button> buttonSold;
    Ref<Button> buttonExpire;
    Ref<Button> buttonCancle;

    Action onDetail;
    Action onSold;
    Action onExpire;
    Action onCancle;

private:
    bool mine = false;

    REFLECT(ExchangeItem, ExchangeBase,
            FIELDS(abilityValues, textTime, textButtonPrice, buttonDetail, buttonSold, buttonExpire, buttonCancle),
            OPTIONAL_FIELDS(textFee, textValue2, goBuyPrice), OPERATIONS(OnDetail, OnSold, OnExpire, OnCancle));
};

/// The paged list of listings under the buy, sell and history views. Owners fill `list`, then reload; each reload
/// shows the first page.
class ExchangeItemScroller : public Component, public ListSource {
public:
    using AuctionList = SharedList<Shared<Zelqor::Struct::_AUCTION_DATA>>;

    /// At `scrollPositionFactor` (1 the top, 0 the bottom; -1 where the view is now).
    void ReloadData(float scrollPositionFactor);
    /// By price, the highest first when `descending`.
    void SortData(bool descending);
    void SetPrePage();
    void SetNextPage();
    /// "page / pages", counted from 1.
    std::string GetPageString() const;

    int32_t GetNumberOfCells(ListView& scroller) override;
    float GetCellViewSize(ListView& scroller, int32_t dataIndex) override;
    Ref<ListCell> GetCellView(ListView& scroller, int32_t dataIndex, int32_t cellIndex) override;

    Ref<ExchangeItem> baseExchangeItem;
    /// Shown while the page has no rows.
    Ref<Text> textEmpty;
    /// Runs after a row is drawn, with the listing and its index in `list`.
    Callback<const Ref<ExchangeItem>&, const Shared<Zelqor::Struct::_AUCTION_DATA>&, int32_t> onDrawData;
    ExchangeItem::Action onDetail;
    ExchangeItem::Action onSold;
    ExchangeItem::Action onExpire;
    ExchangeItem::Action onCancle;

    AuctionList list = AuctionList::Make();
    /// Rows per page; 0 or less puts every row on one page.
    int32_t pageSize = 10;
    int32_t pageMax = 0;
    int32_t page = 0;
    /// The rows are the player's own listings.
    bool bMy = false;

private:
    void OnCreate() override;
    void SetPage(int32_t wanted);

    Ref<ListView> scroller;
    float heightCell = 0;
    bool bAwake = false;

    REFLECT(ExchangeItemScroller, Component, FIELDS(baseExchangeItem), OPTIONAL_FIELDS(textEmpty, pageSize));
};
