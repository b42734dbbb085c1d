/*
 * Finds titles, quests and missions by id and overwrites quest records with newer data. Both
 * `Update()` versions change the record in place, so other holders of it see the change, and
 * return its index. They return -1, with nothing changed, if the id is not found or the new data
 * is null.
 */
#include "protocol/Extensions_Struct.h"
#include "protocol/state/contents/QuestData.h"
#include "protocol/state/player/RelicData.h"
#include "protocol/utilities/Search.h"

namespace Zelqor::Extensions_Struct {

using namespace Struct;

Shared<_TITLE_DATA> Find(const ListOf<_TITLE_DATA>& orig, uint32_t titleID) {
    return orig.Find(Having(&_TITLE_DATA::nTitleID, titleID));
}

Shared<_TITLE_QUEST_DATA> Find(const ListOf<_TITLE_QUEST_DATA>& orig, uint32_t titleID) {
    return orig.Find(Having(&_TITLE_QUEST_DATA::nTitleID, titleID));
}

Shared<_QUEST_DATA> Find(const ListOf<_QUEST_DATA>& orig, uint32_t questID) {
    return orig.Find(Having(&_QUEST_DATA::nQuestID, questID));
}

Shared<_GUIDE_QUEST_DATA> Find(const ListOf<_GUIDE_QUEST_DATA>& orig, uint32_t questID) {
    return orig.Find(Having(&_GUIDE_QUEST_DATA::nQuestID, questID));
}

Shared<_ARCANA_QUEST_DATA> Find(const ListOf<_ARCANA_QUEST_DATA>& orig, uint32_t questID) {
    return orig.Find(Having(&_ARCANA_QUEST_DATA::nQuestID, questID));
}

Shared<_RELICS2_MISSION> Find(const ListOf<_RELICS2_MISSION>& orig, uint32_t missionID) {
    return orig.Find(Having(&_RELICS2_MISSION::nMissionID, missionID));
}

int32_t FindRewardState(const ListOf<_GUIDE_QUEST_DATA>& orig, uint32_t questID) {
    const auto quest = Find(orig, questID);
    // -1 marks a quest that is not in the list.
    return quest ? ToInt(quest->nQuestState) : -1;
}

int32_t Update(const ListOf<_QUEST_DATA>& orig, uint32_t findID, const Shared<_QUEST_DATA>& newData) {
    const int32_t index = orig.FindIndex(Having(&_QUEST_DATA::nQuestID, findID));
    if (index < 0 || !newData)
        return -1;
    _QUEST_DATA& quest = *orig[index];
    quest.nQuestID = newData->nQuestID;
    quest.nQuestState = newData->nQuestState;
    // Counts beyond those in `newData` keep their values: with 3 held and 2 sent, the third stays.
    for (int32_t i = 0; i < newData->nCount.Count(); ++i)
        quest.nCount.TrySet(i, newData->nCount[i]);
    return index;
}

int32_t Update(const ListOf<_SPECIAL_MISSION_DATA>& orig, uint32_t findID,
               const Shared<_SPECIAL_MISSION_DATA>& newData) {
    const int32_t index = orig.FindIndex(Having(&_SPECIAL_MISSION_DATA::nQuestID, findID));
    if (index < 0 || !newData)
        return -1;
    _SPECIAL_MISSION_DATA& mission = *orig[index];
    // The assignment below overwrites the whole record, so the type it had is saved here and put
    // back.
    const int32_t type = mission.nType;
    mission = *newData;
    mission.nType = type;
    return index;
}

} // namespace Zelqor::Extensions_Struct
