// The event window's class-wide part: the deadlines of each kind of event and the boards' red dots.

#include "flow/state/GameData.h"
#include "net/PacketManager.h"
#include "protocol/Extensions_Struct.h"
#include "protocol/Packets.h"
#include "protocol/enums/ShopEnums.h"
#include "protocol/state/contents/EventData.h"
#include "protocol/state/player/UserData.h"
#include "quests/events/InterEvent.h"
#include "quests/events/UIRaffleBoard.h"
#include "tables/TableManager.h"
#include "tables/rows/items/ShopRows.h"
#include "tables/rows/world/QuestRows.h"

using namespace Zelqor::Enum;
using Zelqor::Struct::_EventGacha;

namespace {

/// The lap rewards of the dice board.
constexpr int32_t kLapGroup = 4;
/// One draw of the raffle.
constexpr int64_t kRafflePrice = 100;
/// A raffle event with this many cells drawn has none left.
constexpr int32_t kRaffleCells = 200;
/// Before the record is fetched, this many coins of the exchange or the raffle make it worth fetching.
constexpr int64_t kWorthFetching = 10;

int64_t Coins(ePOINT point) {
    return GameData::Inst()->UserData()->llPoint.At(point);
}

/// The events of the record; none when the server sent none.
SharedList<Shared<_EventGacha>> Events() {
    const auto& record = GameData::Inst()->UserData()->EventData;
    return record ? record->Event : SharedList<Shared<_EventGacha>>();
}

/// A date and a time of the record as one moment; none for values that make no moment.
std::optional<DateTime> Moment(int32_t date, int32_t time) {
    return DateTime::ParseExact(Format("{0:00000000}{1:000000}", date, time), "yyyyMMddHHmmss");
}

/// The kind is in the record and has not ended.
bool Running(int32_t type) {
    InterEvent::SetTime();
    const InterEvent::InGameEvent* event = InterEvent::Find(type);
    return event && event->isExitEvent();
}

/// The record's first look at its coin: without one, a fetch is worth more than an answer.
bool FetchFirst(int32_t type, bool worthFetching) {
    if (InterEvent::_open || !worthFetching)
        return false;
    InterEvent::GetEventData(type);
    return true;
}

} // namespace

bool InterEvent::InGameEvent::isEvent() const {
    return GameData::Inst()->GetServerDateTimeNow() < _endTime;
}

bool InterEvent::InGameEvent::isExitEvent() const {
    return GameData::Inst()->GetServerDateTimeNow() < _exitTime;
}

TimeSpan InterEvent::InGameEvent::remainTime() const {
    return _endTime - GameData::Inst()->GetServerDateTimeNow();
}

TimeSpan InterEvent::InGameEvent::remainEndTime() const {
    return _exitTime - GameData::Inst()->GetServerDateTimeNow();
}

void InterEvent::OnCreate() {
    InterBase::OnCreate();
    // A panel made again starts a new registry, which its first opening fills.
    _dicEvent.clear();
}

int32_t InterEvent::tblEventType(int32_t id) {
    const auto row = TableManager::instance().mTableEventSchedule.Find(static_cast<uint32_t>(id));
    return row ? row->dwEventType : 0;
}

int32_t InterEvent::tblEventIcon(int32_t id) {
    const auto row = TableManager::instance().mTableEventSchedule.Find(static_cast<uint32_t>(id));
    return row ? row->dwDropItem : 0;
}

std::vector<Shared<_EventGacha>> InterEvent::EventsOfType(int32_t type) {
    std::vector<Shared<_EventGacha>> events;
    for (const Shared<_EventGacha>& event : Events())
        if (event && tblEventType(event->nEventID) == type)
            events.push_back(event);
    return events;
}

const InterEvent::InGameEvent* InterEvent::Find(int32_t eventType) {
    const auto found = _dicEvent.find(eventType);
    return found != _dicEvent.end() ? &found->second : nullptr;
}

void InterEvent::SetTime() {
    if (!_dicEvent.empty())
        return;
    for (const Shared<_EventGacha>& event : Events()) {
        if (!event || event->nEventEndDate == 0)
            continue;
        const std::optional<DateTime> dropEnd = Moment(event->nEventDropEndDate, event->nEventDropEndTime);
        const std::optional<DateTime> end = Moment(event->nEventEndDate, event->nEventEndTime);
        if (!dropEnd || !end)
            continue;
        const int32_t type = tblEventType(event->nEventID);
        if (type == 0 || _dicEvent.contains(type))
            continue;
        _dicEvent.emplace(type, InGameEvent(type, *dropEnd, *end));
    }
}

void InterEvent::GetEventData(int32_t nType) {
    Network::Packets().Send_ReqEventInfo([nType](const Zelqor::Packet::_PACKET_RESPONSE_EVENT_INFO& reply) {
        GameData::Inst()->UserData()->EventData = reply.EventData;
        _open = true;
        Log::Info("!!!!EventData:  {0}", reply.EventData ? reply.EventData->Event.size() : 0);
        BadgeManager::InstanceCheck(Format("InterEvent.BadgeCheckEventBoard{0}", nType));
        return 1;
    });
}

bool InterEvent::BadgeCheckEventBoard1(const BadgeManager::Arguments& /*arguments*/) {
    const int64_t coins = Coins(EVENT_COIN_1);
    if (FetchFirst(kExchange, coins > kWorthFetching) || !Running(kExchange))
        return false;
    const auto& player = *GameData::Inst()->UserData();
    for (const Shared<_TABLE_SHOP>& row : TableManager::instance().mTableShop.Values()) {
        const auto price = row->Price.At(0);
        if (price.dwPriceType != SHOPPRICETYPE_ITEM)
            continue;
        const auto bought = Zelqor::Extensions_Struct::Find(player.LimitShopData, static_cast<int32_t>(row->dwID));
        const int32_t remaining = row->dwTimeLimit_Count - (bought ? bought->nCount : 0);
        if (remaining >= 1 && coins >= price.dwPriceValue)
            return true;
    }
    return false;
}

bool InterEvent::BadgeCheckEventBoard2(const BadgeManager::Arguments& /*arguments*/) {
    const int64_t coins = Coins(EVENT_COIN_2_GACHA);
    if (FetchFirst(kRaffle, coins > kWorthFetching) || !Running(kRaffle) || UIRaffleBoard::Complete())
        return false;
    for (const Shared<_EventGacha>& event : EventsOfType(kRaffle))
        if (event->EventGacha.Count() == kRaffleCells)
            return false;
    return coins >= kRafflePrice;
}

bool InterEvent::BadgeCheckEventBoard3(const BadgeManager::Arguments& /*arguments*/) {
    const int64_t dice = Coins(EVENT_COIN_3_DICE);
    if (FetchFirst(kDice, dice > 0) || !Running(kDice))
        return false;
    const auto items = TableManager::instance().mTableEventItem.Values();
    for (const Shared<_EventGacha>& event : EventsOfType(kDice)) {
        for (const Shared<_TABLE_EVENT_ITEM>& row : items) {
            if (row->dwGroup != kLapGroup || row->dwCondition > event->nDiceLap)
                continue;
            const bool claimed = std::ranges::any_of(event->EventReward, [&](const auto& reward) {
                return reward && reward->nEventRewardID == static_cast<int32_t>(row->dwID);
            });
            if (!claimed)
                return true;
        }
    }
    return dice > 0;
}
