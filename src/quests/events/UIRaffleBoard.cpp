#include "quests/events/UIRaffleBoard.h"

#include "flow/state/GameData.h"
#include "protocol/state/contents/EventData.h"
#include "protocol/state/player/UserData.h"
#include "quests/events/InterEvent.h"
#include "tables/TableManager.h"
#include "tables/rows/world/QuestRows.h"

DEFINE_TYPE(UIRaffleBoard);

namespace {

constexpr int32_t kRaffle = 2;

} // namespace

bool UIRaffleBoard::Complete() {
    const auto& record = GameData::Inst()->UserData()->EventData;
    if (!record)
        return false;
    for (const auto& event : record->Event) {
        if (!event || InterEvent::tblEventType(event->nEventID) != kRaffle)
            continue;
        return !event->EventGacha.empty() &&
               event->EventGacha.Count() == TableManager::instance().mTableEventItem.Values().Count();
    }
    return false;
}
