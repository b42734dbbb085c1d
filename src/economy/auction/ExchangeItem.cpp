/*
 * Draws auction listings as rows of a paged, recycling list. The scroller holds the whole list and
 * the current page; the list view asks it for a count, a height and rows. GetCellView() turns a
 * row's place on the page into an index in the list, hands the row the owner's callbacks and fills
 * it. A row clears itself before each fill, since it may have shown another listing. Reloads and
 * page changes do nothing until OnCreate() has run.
 */
#include "economy/auction/ExchangeItem.h"

#include "core/GameUtils.h"
#include "engine/base/StableSort.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"
#include "flow/state/GameData.h"
#include "growth/stats/AbilityValue.h"
#include "inventory/slots/ItemSlot.h"
#include "protocol/enums/ShopEnums.h"
#include "tables/Localize.h"
#include "tables/TableManager.h"
#include "tables/rows/items/ItemRows.h"
#include "ui/Controls.h"

DEFINE_TYPE(ExchangeBase);
DEFINE_TYPE(ExchangeItem);
DEFINE_TYPE(ExchangeItemScroller);

using namespace Zelqor;
using Struct::_AUCTION_DATA;

namespace {

constexpr float kLockedAlpha = 0.5f;
/// The auction's charge, in per cent, which the server takes from the seller's proceeds.
constexpr float kAuctionFee = 5;

/// What the seller is paid for `price`, worked out as the server does, in single precision.
int32_t NetPrice(int32_t price) {
    // A price of 99 gives 99 - 4.95 = 94.05, and the cast makes it 94. A float holds whole numbers
    // exactly up to 16,777,216; a higher price may be rounded before the charge is taken.
    const float net = static_cast<float>(price) - static_cast<float>(price) * kAuctionFee * 0.01f;
    return static_cast<int32_t>(net);
}

void SetText(const Ref<Text>& text, std::string_view value) {
    if (text)
        text->SetText(value);
}

void Show(const Ref<Button>& button, bool shown) {
    GameUtils::SetActive(button, shown);
}

} // namespace

// The row

void ExchangeBase::SetData(const Shared<_AUCTION_DATA>& data) {
    // Clear() is virtual, so for an ExchangeItem this also empties the abilities, the time and the
    // buttons.
    Clear();
    const Shared<_TABLE_ITEM> row =
        data && data->figuredata ? TableManager::instance().mTableItem.Find(data->figuredata->nItemID) : nullptr;
    if (!row) {
        tblItem = nullptr;
        auctionData = nullptr;
        return;
    }
    tblItem = row;
    auctionData = data;
    Object()->SetActive(true);
    itemSlot->SetTable(tblItem);
    itemSlot->SetItemData(auctionData->figuredata);
    textValue->SetText(GameUtils::GetDigitNumber(auctionData->price));
}

void ExchangeBase::Clear() {
    itemSlot->Clear();
    textValue->SetText("");
    SetText(textLog, "");
    tblItem = nullptr;
    auctionData = nullptr;
}

void ExchangeBase::RefreshCellView() {
    // SetData() takes a reference and its Clear() nulls auctionData, so passing the member itself
    // would lose the listing before it is read. The copy keeps it.
    ExchangeBase::SetData(Shared<_AUCTION_DATA>(auctionData));
}

void ExchangeItem::SetData(const Shared<_AUCTION_DATA>& data, bool bMyItem) {
    mine = bMyItem;
    ExchangeBase::SetData(data);
    // A null tblItem means that the base part refused the listing. Past this test auctionData and
    // its figure are set.
    if (!tblItem)
        return;
    const Shared<_TABLE_ITEM_ABILITY> abilities =
        TableManager::instance().mTableItemAbility.Find(tblItem->dwItemAbilityIndex);
    // Without the ability row only the figure and its price are shown, with no time and no button.
    if (!abilities)
        return;
    const Struct::_ITEM_DATA& figure = *auctionData->figuredata;
    SetText(textValue2, textValue->GetText());
    SetText(textFee, GameUtils::GetDigitNumber(auctionData->lastprice));
    textButtonPrice->SetText(GameUtils::GetDigitNumber(NetPrice(auctionData->price)));

    // A figure has as many entries as it has places; a row draws no more than it has lines for.
    const int32_t lines = std::min(figure.SpecialAbility.Count(), static_cast<int32_t>(abilityValues.size()));
    for (int32_t i = 0; i < lines; ++i) {
        const Ref<AbilityValue>& line = abilityValues[static_cast<size_t>(i)];
        const Shared<Struct::_RANDOM_ABILITY> entry = figure.SpecialAbility[i];
        if (!line)
            continue;
        // An empty place keeps its line hidden, as Clear() left it.
        if (!entry || entry->nIndex == 0) {
            line->Clear();
            continue;
        }
        line->Object()->SetActive(true);
        line->SetAbilityValue(entry->nIndex, entry->nPoint);
        line->SetGrade(entry->nGrade);
        // Rows are reused: an open line undoes what a locked one drew.
        const bool locked = figure.nEnchant < abilities->SpAbility.At(i).dwConditionLv;
        GameUtils::SetActive(line->imageLock, locked);
        if (line->textGrade)
            line->textGrade->SetAlpha(locked ? kLockedAlpha : 1);
        line->textValue->SetAlpha(locked ? kLockedAlpha : 1);
    }

    // Measured against the server's time, not the device's clock. With 26 and a half hours left
    // the text gets 26 and 30, since the total hours include whole days. Once the time is up the
    // text stays empty unless a state below sets it.
    const TimeSpan left = auctionData->expiretime - GameData::Inst()->GetServerDateTimeNow();
    if (left.Ticks() > 0)
        textTime->SetText(Localize("IG_Auction_18", static_cast<int32_t>(left.TotalHours()), left.Minutes()));

    if (!bMyItem) {
        Show(buttonDetail, true);
        return;
    }
    // Of the states handled here, time over and sold replace the time left with their own text,
    // while a registered listing keeps it. A state not named shows no button.
    switch (auctionData->state) {
    case Enum::eAUCTIONSTATE::AUCTIONSTATE_TIMEOVER:
        textTime->SetText(Localize("IG_Auction_43"));
        Show(buttonExpire, true);
        break;
    case Enum::eAUCTIONSTATE::AUCTIONSTATE_SELL:
        textTime->SetText(Localize("IG_Auction_20"));
        Show(buttonSold, true);
        break;
    case Enum::eAUCTIONSTATE::AUCTIONSTATE_REGIST: Show(buttonCancle, true); break;
    default: break;
    }
}

void ExchangeItem::RefreshCellView() {
    // Redrawn whole: the base part alone would drop the abilities, the time and the button.
    SetData(Shared<_AUCTION_DATA>(auctionData), mine);
}

void ExchangeItem::Clear() {
    ExchangeBase::Clear();
    // A line without an ability is not drawn at all.
    for (const Ref<AbilityValue>& line : abilityValues)
        if (line) {
            line->Clear();
            line->Object()->SetActive(false);
        }
    textTime->SetText("");
    textButtonPrice->SetText("");
    SetText(textValue2, "");
    SetText(textFee, "");
    // All four are hidden here, so SetData() only has to show the one it wants.
    for (const Ref<Button>& button : {buttonDetail, buttonSold, buttonExpire, buttonCancle})
        Show(button, false);
}

void ExchangeItem::OnDetail() {
    // A cleared row has no listing, so a tap on it does nothing; the other three handlers test the
    // same.
    if (onDetail && auctionData)
        onDetail(auctionData);
}

void ExchangeItem::OnSold() {
    if (onSold && auctionData)
        onSold(auctionData);
}

void ExchangeItem::OnExpire() {
    if (onExpire && auctionData)
        onExpire(auctionData);
}

void ExchangeItem::OnCancle() {
    if (onCancle && auctionData)
        onCancle(auctionData);
}

// The paged list

void ExchangeItemScroller::OnCreate() {
    bAwake = true;
    scroller = GetComponent<ListView>();
    scroller->SetSource(this);
    // Read from the template row once and used for all rows; the template itself is then hidden.
    heightCell = baseExchangeItem->Box().Height();
    baseExchangeItem->Object()->SetActive(false);
}

int32_t ExchangeItemScroller::GetNumberOfCells(ListView&) {
    const int32_t count = list.Count();
    if (pageSize <= 0)
        return count;
    // The last page has what remains: 23 listings at 10 a page make pageMax 2, and page 2 shows 23
    // - 20 = 3.
    if (page >= pageMax)
        return std::max(0, count - pageSize * page);
    return pageSize;
}

float ExchangeItemScroller::GetCellViewSize(ListView&, int32_t) {
    return heightCell;
}

Ref<ListCell> ExchangeItemScroller::GetCellView(ListView& view, int32_t dataIndex, int32_t) {
    // Row 3 of page 2, at 10 a page, is listing 23. A page size of 0 or less adds no offset.
    const int32_t index = dataIndex + page * std::max(pageSize, 0);
    const Ref<ExchangeItem> row = view.TakeCell(baseExchangeItem);
    row->Object()->SetName(Format("Cell {0}", index));
    row->Object()->SetActive(true);
    row->onDetail = onDetail;
    row->onSold = onSold;
    row->onExpire = onExpire;
    row->onCancle = onCancle;
    // The list can have shrunk since the view was told its count; such a row is emptied instead of
    // reading past the end.
    if (index >= list.Count()) {
        row->Clear();
        return row;
    }
    const Shared<_AUCTION_DATA> listing = list[index];
    row->SetData(listing, bMy);
    if (onDrawData)
        onDrawData(row, listing, index);
    return row;
}

void ExchangeItemScroller::ReloadData(float scrollPositionFactor) {
    if (!bAwake)
        return;
    // The owners count 1 at the top, the list view 0.
    const float position = scrollPositionFactor == -1 ? scroller->ScrollFactor() : 1 - scrollPositionFactor;
    page = 0;
    pageMax = 0;
    // The last page counted from 0: 20 listings give 19 / 10 = 1, and 21 give 2. An empty list at
    // one row a page would give -1, which max() raises to 0.
    if (pageSize >= 1)
        pageMax = std::max(0, (list.Count() - 1) / pageSize);
    scroller->ReloadData(position);
    GameUtils::SetActive(textEmpty, GetNumberOfCells(*scroller) == 0);
}

void ExchangeItemScroller::SortData(bool descending) {
    // Both comparisons are strict, as a sort needs: equal prices must compare false either way.
    // The rows on screen follow only with the next reload.
    StableSort(list, [descending](const Shared<_AUCTION_DATA>& a, const Shared<_AUCTION_DATA>& b) {
        return descending ? a->price > b->price : a->price < b->price;
    });
}

void ExchangeItemScroller::SetPrePage() {
    SetPage(page - 1);
}

void ExchangeItemScroller::SetNextPage() {
    SetPage(page + 1);
}

void ExchangeItemScroller::SetPage(int32_t wanted) {
    if (pageSize < 1 || !bAwake)
        return;
    // A page beyond either end is pulled back, so going back from page 0 stays there and returns
    // without a reload.
    const int32_t next = std::clamp(wanted, 0, pageMax);
    if (next == page)
        return;
    page = next;
    // Here 0 is the list view's own top, so the new page opens at its first row.
    scroller->ReloadData(0);
    GameUtils::SetActive(textEmpty, GetNumberOfCells(*scroller) == 0);
}

std::string ExchangeItemScroller::GetPageString() const {
    return Format("{0} / {1}", page + 1, pageMax + 1);
}
