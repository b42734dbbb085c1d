/*
 * Fetches one raid log over the web and shows it in reused rows, newest first. OnEnable starts a
 * request only when the period since the last one has run out; the reply goes through TakeLog,
 * which sorts the entries, and UpdateRow then reads them by index. `currentType` picks the log
 * asked for, the period and the look of the rows.
 */
#include "mine/looting/UIMineLootingLog.h"

#include "engine/base/DateTime.h"
#include "engine/base/StableSort.h"
#include "engine/time/Time.h"
#include "flow/state/GameData.h"
#include "mine/looting/UILootingInfoNode.h"
#include "net/web/Leaderboard.h"
#include "net/web/WebReply.h"
#include "protocol/state/player/UserData.h"
#include "tables/rows/CurrentPlayer.h"
#include "ui/lists/UIReuseScrollContainer.h"

DEFINE_TYPE(UIMineLootingLog);

namespace {

/// What the log is made to scroll through; a longer one is refused.
constexpr size_t kMostEntries = 1000;

float Now() {
    return static_cast<float>(Time::Real());
}

// A time that cannot be parsed counts as the earliest one, so its entry sinks to the end.
DateTime RegistTime(const UIMineLootingLog::_MINE_LOG& log) {
    return DateTime::Parse(log.registtime).value_or(DateTime::MinValue());
}

} // namespace

void UIMineLootingLog::OnCreate() {
    uiReuseScrollContainer->onUpdateData = Bind(this, &UIMineLootingLog::UpdateRow);
    uiReuseScrollContainer->onResetData = uiReuseScrollContainer->onUpdateData;
}

void UIMineLootingLog::OnEnable() {
    if (enableTime - Now() <= 0)
        RequestLogList();
}

void UIMineLootingLog::RequestLogList() {
    // A defence log asked for at 100 s is next fetched when shown at 700 s or later, unless
    // ResetReqeustTime sets the mark back to 0.
    enableTime = Now() + (currentType == 0 ? kAttackLogPeriod : kDefenceLogPeriod);
    const Network::WebBody body{{"playerid", CurrentPlayer().dwPlayerID}, {"type", currentType}};
    Network::Leaderboard::instance()->Request(
        "getminelog", body,
        [self = Ref(this)](Network::WebOutcome outcome, const Network::WebReply& reply) {
            if (!self)
                return;
            std::vector<_MINE_LOG> entries;
            if (outcome == Network::WebOutcome::OK && reply && reply.Has("data"))
                entries = reply.Read<std::vector<_MINE_LOG>>("data").value_or(std::vector<_MINE_LOG>{});
            // A failed request or a reply without readable data arrives as an empty log, which
            // brings up `goMessage`.
            self->TakeLog(std::move(entries));
        },
        {{"data", kMostEntries}});
}

void UIMineLootingLog::TakeLog(std::vector<_MINE_LOG> entries) {
    listLog = std::move(entries);
    // Entries with equal times keep the order of the reply.
    StableSort(listLog, [](const _MINE_LOG& a, const _MINE_LOG& b) { return RegistTime(a) > RegistTime(b); });
    uiReuseScrollContainer->SetItemCount(static_cast<int32_t>(listLog.size()), 0);
    goMessage->SetActive(listLog.empty());
}

void UIMineLootingLog::UpdateRow(int32_t index, const Ref<SceneObject>& rowObject) {
    const Ref<UILootingInfoNode> row = rowObject ? rowObject->GetComponent<UILootingInfoNode>() : nullptr;
    if (row && InRange(index, listLog.size()))
        row->SetData(listLog[static_cast<size_t>(index)], currentType);
}
