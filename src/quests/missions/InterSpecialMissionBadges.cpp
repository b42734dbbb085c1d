/*
 * Decides whether the special missions show a red dot: mission rows of the quest table are matched
 * with the player's quest records and day records, and the first claimable mission of an opened
 * day ends the search.
 */
#include "flow/state/GameData.h"
#include "protocol/state/contents/QuestData.h"
#include "protocol/state/player/UserData.h"
#include "quests/missions/InterSpecialMission.h"
#include "tables/TableManager.h"
#include "tables/rows/world/QuestRows.h"

DEFINE_TYPE(InterSpecialMission);

using namespace Zelqor::Enum;

bool InterSpecialMission::BadgeMission(const BadgeManager::Arguments& /*arguments*/) {
    const auto& player = *GameData::Inst()->UserData();
    // A day counts as opened once its record has a nonzero nDate; without such a record its
    // finished missions raise no dot.
    const auto opened = [&](int32_t day) {
        return std::ranges::any_of(player.SpecialMissionData, [&](const auto& record) {
            return record && record->nGroup == day && record->nDate != 0;
        });
    };
    for (const Shared<_TABLE_QUEST>& row : TableManager::instance().mTableQuest.Values()) {
        if (row->dwQuestType != QUESTTYPE_SPECIALMISSION)
            continue;
        const auto quest = std::ranges::find_if(
            player.QuestData, [&](const auto& record) { return record && record->nQuestID == row->dwID; });
        if (quest != player.QuestData.end() && (*quest)->nQuestState == QUESTSTATE_REWARD && opened(row->dwQuestGroup))
            return true;
    }
    return false;
}
