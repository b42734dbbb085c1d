// Which attendance tabs show and which have a day to claim.

#include "engine/os/files/Prefs.h"
#include "flow/state/GameData.h"
#include "protocol/state/player/TimedData.h"
#include "protocol/state/player/UserData.h"
#include "quests/attend/InterAttend.h"
#include "tables/TableManager.h"
#include "tables/rows/world/QuestRows.h"

using namespace Zelqor::Enum;

namespace {

/// A day later, the finished second event's tab goes.
constexpr int32_t kHoursShownAfterLastDay = 23;

// The index is a record's place in AttendData, not a tab; callers holding a tab go through
// tableToTab first.
Shared<Zelqor::Struct::_ATTEND_DATA> Record(int32_t index) {
    return GameData::Inst()->UserData()->AttendData.At(index);
}

} // namespace

std::string InterAttend::RewardPrefKey(int32_t tab) {
    return Format("{0}AttendReward{1}", GameData::PrefKey(), tab);
}

bool InterAttend::IsHideTab2() {
    uint32_t first = 0;
    uint32_t last = 0;
    bool any = false;
    // The lowest day is taken as the first matching row in the table's order, while the last is
    // the highest id whatever the order.
    for (const Shared<_TABLE_ATTENDANCE>& day : TableManager::instance().mTableAttendacne.Values()) {
        if (day->dwAttendanceType != ATTENDEVENT2)
            continue;
        first = any ? first : day->dwID;
        last = std::max(last, day->dwID);
        any = true;
    }
    if (!any)
        return true;
    // Tab 2 reads record 3, as tableToTab[2] is 3. Without a record the tab stays shown.
    const auto record = Record(tableToTab[kSecondEventTab]);
    if (!record)
        return false;
    const auto reached = static_cast<uint32_t>(record->nAttendID);
    if (record->nAttendID > 0 && reached == first && record->eAttendState != ATTENDSTATE_COMPLETE)
        return true;
    if (record->nAttendID > 0 && reached == last && record->eAttendState == ATTENDSTATE_COMPLETE) {
        // The claim hour is read only once the last day is complete; with no hour stored under the
        // key, the tab hides at once.
        const std::string key = RewardPrefKey(kSecondEventTab);
        if (!Prefs::HasKey(key))
            return true;
        const auto now = static_cast<int32_t>(GameData::TotalHours2024());
        const int32_t claimed = Prefs::GetInt(key);
        Log::Info("{0} {1}", now, claimed);
        // Both are hour counts: after a claim at hour 100 the tab still shows at 123, a difference
        // of 23, and hides from 124.
        return now - claimed > kHoursShownAfterLastDay;
    }
    return false;
}

bool InterAttend::BadgeCheckAttend(const BadgeManager::Arguments& /*arguments*/) {
    const bool hide = IsHideTab2();
    // The loop walks the records and looks up the tab of each, so record 2 belongs to tab 3 and is
    // passed over.
    for (int32_t index = 0; index < static_cast<int32_t>(tableToTab.size()); ++index) {
        const int32_t tab = tableToTab[static_cast<size_t>(index)];
        if (tab == kNeverShownTab || (tab == kSecondEventTab && hide))
            continue;
        const auto record = Record(index);
        if (record && record->nAttendID >= 1 && record->eAttendState == ATTENDSTATE_REWARD)
            return true;
    }
    return false;
}
