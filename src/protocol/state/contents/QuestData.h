/*
 * Plain data for quests, missions, titles and rewards, kept as ids, states and counters that start
 * at zero. No record here holds or derives from another, so a title and its quest progress are
 * tied only by an equal nTitleID. Each record names its fields once more in its RECORD line, which
 * has to be kept in step with the members.
 */
#pragma once

#include "engine/Prelude.h"
#include "protocol/enums/QuestEnums.h"

namespace Zelqor::Struct {

// Has the same fields as _ARCANA_QUEST_DATA but its own state enum, so code for one does not
// accept the other by accident.
struct _QUEST_DATA {
    uint32_t nQuestID = 0;
    Enum::eQUESTSTATE nQuestState{};
    SharedList<int32_t> nCount; ///< Progress on each condition.
    RECORD(_QUEST_DATA, FIELDS(nQuestID, nQuestState, nCount));
};

/// A quest of the contents guide.
struct _GUIDE_QUEST_DATA {
    uint32_t nQuestID = 0;
    Enum::eGUIDEQUESTSTATE nQuestState{};
    int32_t nCount = 0;
    RECORD(_GUIDE_QUEST_DATA, FIELDS(nQuestID, nQuestState, nCount));
};

/// An achievement of the base.
struct _ARCANA_QUEST_DATA {
    uint32_t nQuestID = 0;
    Enum::eARCANAQUESTSTATE nQuestState{};
    SharedList<int32_t> nCount; ///< Progress on each condition.

    std::string ToString() const;

    RECORD(_ARCANA_QUEST_DATA, FIELDS(nQuestID, nQuestState, nCount));
};

struct _SPECIAL_MISSION_DATA {
    uint32_t nQuestID = 0;
    int32_t nGroup = 0; ///< The day that it belongs to.
    int32_t nType = 0;
    int32_t nCount = 0;
    int32_t nDate = 0; ///< 0 when there is none.
    int32_t nTime = 0;
    RECORD(_SPECIAL_MISSION_DATA, FIELDS(nQuestID, nGroup, nType, nCount, nDate, nTime));
};

// The title's own state and the states of its rewards use different enums, so values of nState and
// nRewards must not be compared with each other.
struct _TITLE_DATA {
    uint32_t nTitleID = 0;
    int32_t nLevel = 0;
    Enum::eTITLESTATE nState{};
    SharedList<Enum::eTITLEQUESTSTATE> nRewards; ///< One for each level.

    std::string ToString() const;

    RECORD(_TITLE_DATA, FIELDS(nTitleID, nLevel, nState, nRewards));
};

// Progress is a single number here, not a list as in _QUEST_DATA.
struct _TITLE_QUEST_DATA {
    uint32_t nTitleID = 0;
    Enum::eTITLEQUESTSTATE nQuestState{};
    int32_t nCount = 0;

    std::string ToString() const;

    RECORD(_TITLE_QUEST_DATA, FIELDS(nTitleID, nQuestState, nCount));
};

struct _TUTORIAL_DATA {
    int32_t nQuestType = 0;
    int32_t nClearType = 0;
    int32_t nCount = 0;
    RECORD(_TUTORIAL_DATA, FIELDS(nQuestType, nClearType, nCount));
};

struct _QUEST_MISSION {
    Enum::eQUESTTRIGGER eTrigger{};
    int32_t nValue = 0;
    int32_t nCount = 0;
    RECORD(_QUEST_MISSION, FIELDS(eTrigger, nValue, nCount));
};

struct _QUEST_REWARD {
    int32_t nRewardID = 0;
    int32_t nCount = 0;
    RECORD(_QUEST_REWARD, FIELDS(nRewardID, nCount));
};

} // namespace Zelqor::Struct
