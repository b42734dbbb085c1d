/*
 * Shows the trade shop's goods beside the player's event coins, leaving the purchase itself to the
 * ShopItem cells. Open picks the count-down, looks up the event for the coin icon and title, and
 * has SetTable build the cells or, on later calls, redraw them. After that OnUpdate drives the
 * board: it swaps the count-downs when the first runs out and refreshes cells and badge when the
 * balance differs from the cached _coin.
 */
#include "quests/events/UIExchangeBoard.h"

#include "core/GameUtils.h"
#include "economy/shop/InterShop.h"
#include "economy/shop/ShopItem.h"
#include "economy/shop/UIBuyQuantity.h"
#include "engine/widgets/controls/ScrollView.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"
#include "flow/startup/StartupServices.h"
#include "flow/state/GameData.h"
#include "protocol/enums/ShopEnums.h"
#include "protocol/enums/StatEnums.h"
#include "protocol/state/contents/EventData.h"
#include "protocol/state/player/UserData.h"
#include "quests/events/InterEvent.h"
#include "tables/TableHelper.h"
#include "tables/TableManager.h"
#include "tables/rows/world/QuestRows.h"
#include "ui/Controls.h"
#include "ui/badges/BadgeManager.h"

DEFINE_TYPE(UIExchangeBoard);

using namespace Zelqor::Enum;

namespace {

int64_t Coins() {
    return GameData::Inst()->UserData()->llPoint.At(EVENT_COIN_1);
}

} // namespace

void UIExchangeBoard::OnCreate() {
    // The template stays hidden; SetTable switches on each copy it makes.
    baseShopItem->Object()->SetActive(false);
}

void UIExchangeBoard::Open(bool isEvent) {
    Object()->SetActive(true);
    // The two count-downs exclude each other: each has a caption object and a time label, and
    // OnUpdate later makes the same swap when the first reaches zero.
    textTimeObj->SetActive(isEvent);
    _textRemainTime->Object()->SetActive(isEvent);
    textObj->SetActive(!isEvent);
    _textRemainChangeTime->Object()->SetActive(!isEvent);
    _coin = Coins();
    _textCoin->SetText(GameUtils::GetDigitNumber(_coin));
    // Without an exchange event the icon and _sendIndex keep their earlier values. This has to run
    // before SetTitle, which looks up its row by _sendIndex.
    if (const auto events = InterEvent::EventsOfType(InterEvent::kExchange); !events.empty()) {
        _sendIndex = events.front()->nEventID;
        GameData::SetIcon(_imgCoin, TableHelper::ItemIconID(InterEvent::tblEventIcon(_sendIndex)));
    }
    SetTitle();
    SetTable();
    UpdateData();
}

void UIExchangeBoard::OnClose() {
    Object()->SetActive(false);
}

void UIExchangeBoard::CloseBuyQuantity() {
    if (uiBuyQuantity && uiBuyQuantity->Object()->ActiveSelf())
        uiBuyQuantity->OnClose();
}

void UIExchangeBoard::SetTitle() {
    if (const auto row = TableManager::instance().mTableEventSchedule.Find(static_cast<uint32_t>(_sendIndex)))
        _textTitle->SetText(TableHelper::GetLocalization(row->szTitle));
}

void UIExchangeBoard::SetTable() {
    // The choice of goods by shop type, service and day is made only on the first call; later ones
    // redraw the same cells.
    if (bSetTable) {
        UpdateTable();
        return;
    }
    bSetTable = true;
    const StartupServices::Service* service = StartupServices::Current();
    const int32_t today = GameData::Inst()->GetToday();
    // Falls back to the scroll view's own object when it has no content object.
    const Ref<SceneObject> content = scrollRect->Content() ? scrollRect->Content()->Object() : scrollRect->Object();
    for (const Shared<_TABLE_SHOP>& row : TableManager::instance().mTableShop.Values()) {
        if (row->dwShopType != SHOPTYPE_TRADE || !InterShop::ConditionShopItem(service, row, today))
            continue;
        const Ref<ShopItem> cell = Instantiate(baseShopItem, content);
        cell->Object()->SetActive(true);
        cell->SetTable(row);
        cell->Object()->SetName(FormatValue(row->dwID));
        // The cell reports its purchase here so that the badge is checked again. The board is
        // tested first, as it may be gone by the time the shop replies.
        cell->onBuyShopResponse = [self = Ref(this)](int32_t) {
            if (self)
                self->UpdateData();
        };
        dicShopItem[static_cast<int32_t>(row->dwID)] = cell;
    }
}

void UIExchangeBoard::UpdateTable() {
    for (const auto& [id, cell] : dicShopItem)
        if (cell)
            cell->UpdateData();
}

void UIExchangeBoard::UpdateData() {
    BadgeManager::InstanceCheck("InterEvent.BadgeCheckEventBoard1");
}

void UIExchangeBoard::OnUpdate() {
    if (const InterEvent::InGameEvent* event = InterEvent::Find(InterEvent::kExchange)) {
        // The active flag of the label marks the phase, so hiding it at zero makes the swap happen
        // once.
        if (_textRemainTime->Object()->ActiveSelf()) {
            const TimeSpan remain = event->remainTime();
            _textRemainTime->SetText(TableHelper::GetStringTimeSpan(remain, false, true));
            if (remain <= TimeSpan()) {
                textTimeObj->SetActive(false);
                _textRemainTime->Object()->SetActive(false);
                textObj->SetActive(true);
                _textRemainChangeTime->Object()->SetActive(true);
            }
        }
        // A separate test rather than an else, so the second count-down gets its text in the same
        // update that reveals it.
        if (_textRemainChangeTime->Object()->ActiveSelf())
            _textRemainChangeTime->SetText(TableHelper::GetLocalization("UI_Event_String20") + " " +
                                           TableHelper::GetStringTimeSpan(event->remainEndTime(), false, true));
    }
    // Catches coins spent here as well as those gained elsewhere. _coin is renewed first, so one
    // change leads to one redraw.
    if (Coins() != _coin) {
        _coin = Coins();
        _textCoin->SetText(GameUtils::GetDigitNumber(_coin));
        UpdateTable();
        UpdateData();
    }
}
