/*
 * Describes the rows for quests, titles, attendance, events and the contents guide. Most are plain
 * data whose texts are localization keys, with accessors that return the translation. An
 * attendance board is the one row with derived state: its date and time numbers are loaded first,
 * and `UpdateDateTime` then turns them into `startTime` and `endTime`. Rows refer to one another
 * by id, so a board leads to its days and a title to the next one.
 */
#pragma once

#include "engine/Prelude.h"

struct _TABLE_QUEST {
    uint32_t dwID = 0;
    int32_t dwQuestType = 0; ///< An `eQUESTTYPE`.
    std::string szQuestName;
    std::string szQuestName2;
    // Type, condition and count belong together as one goal; the fields ending in `_2` hold a
    // second goal of the same form.
    int32_t dwQuestClearType_1 = 0; ///< An `eQUESTTRIGGER`.
    int32_t dwQuestCondition_1 = 0;
    int32_t dwQuestClearCount_1 = 0;
    int32_t dwQuestClearType_2 = 0; ///< An `eQUESTTRIGGER`.
    int32_t dwQuestCondition_2 = 0;
    int32_t dwQuestClearCount_2 = 0;
    // Each reward pairs an item with the count of the same suffix, so `dwQuestRewardCount_1` goes
    // with this one.
    int32_t dwQuestReward_1 = 0; ///< Into IG_item.
    int32_t dwQuestRewardCount_1 = 0;
    int32_t dwQuestReward_2 = 0;
    int32_t dwQuestRewardCount_2 = 0;
    int32_t dwRepeat = 0;
    uint32_t dwNextQuest = 0;
    int32_t dwQuestGroup = 0;
    int32_t dwQuestAlam = 0;
    std::string szShortcut;

    std::string QuestName() const;
    std::string QuestName2() const;

    RECORD(_TABLE_QUEST, FIELDS(dwID, dwQuestType, szQuestName, szQuestName2, dwQuestClearType_1, dwQuestCondition_1,
                                dwQuestClearCount_1, dwQuestClearType_2, dwQuestCondition_2, dwQuestClearCount_2,
                                dwQuestReward_1, dwQuestRewardCount_1, dwQuestReward_2, dwQuestRewardCount_2, dwRepeat,
                                dwNextQuest, dwQuestGroup, dwQuestAlam, szShortcut));
};

/// A workshop achievement.
struct _TABLE_CRAFTQUEST : _TABLE_QUEST {
    // These keys come on top of the two quest names inherited from `_TABLE_QUEST`, which stay
    // available through their own accessors.
    std::string szAchieveName01;
    std::string szAchieveName02;

    std::string AchieveName01() const;
    std::string AchieveName02() const;

    // Lists just the two added fields and names `_TABLE_QUEST` as the base, whose fields are
    // listed in its own record.
    DERIVED_RECORD(_TABLE_CRAFTQUEST, _TABLE_QUEST, FIELDS(szAchieveName01, szAchieveName02));
};

struct _TABLE_TITLE {
    uint32_t dwID = 0;
    int32_t dwServiceStep = 0;
    int32_t dwTitleType = 0;
    int32_t dwGrade = 0;
    std::string szTitleName;
    std::string szTitleDescription;
    int32_t dwGainConditionType = 0;
    int32_t dwConditionDetail = 0;
    int32_t dwConditionCount = 0;
    int32_t dwTitleGroup = 0;
    int32_t dwLevel = 0;
    int32_t dwReputationPoint = 0;
    int32_t dwRewardAbility = 0;
    int32_t dwAbilityValue = 0;
    int32_t dwRewardItem = 0;
    int32_t dwRewardCount = 0;
    uint32_t dwNextID = 0; ///< Into IG_title.

    std::string TitleName() const;
    // Translates `szTitleDescription`, despite the different name.
    std::string TitleComment() const;

    RECORD(_TABLE_TITLE,
           FIELDS(dwID, dwServiceStep, dwTitleType, dwGrade, szTitleName, szTitleDescription, dwGainConditionType,
                  dwConditionDetail, dwConditionCount, dwTitleGroup, dwLevel, dwReputationPoint, dwRewardAbility,
                  dwAbilityValue, dwRewardItem, dwRewardCount, dwNextID));
};

/// A day of an attendance board.
struct _TABLE_ATTENDANCE {
    uint32_t dwID = 0;
    int32_t dwAttendanceType = 0;
    std::string szAttendanceName;
    int32_t dwCompensationReward = 0;
    int32_t dwCompensationCount = 0;
    int32_t dwAttendanceNextID = 0;

    RECORD(_TABLE_ATTENDANCE, FIELDS(dwID, dwAttendanceType, szAttendanceName, dwCompensationReward,
                                     dwCompensationCount, dwAttendanceNextID));
};

/// An attendance board and when it runs.
struct _TABLE_ATTENDANCECALL {
    uint32_t dwID = 0;
    int32_t dwAttendanceType = 0;
    std::string szTitle;
    std::string szTitle_1;
    std::string szTitle_2;
    std::string szImage;
    // This field alone decides whether the board counts as scheduled; `UpdateDateTime` does not
    // test the other three. As an example of the format, 20300115 is 15 January 2030.
    int32_t dwStartDate = 0; ///< yyyyMMdd; 0 if the board is not scheduled.
    // Written as a plain number, so leading zeros vanish: 93000 stands for 09:30:00.
    int32_t dwStartTime = 0; ///< HHmmss
    int32_t dwEndDate = 0;
    int32_t dwEndTime = 0;
    int32_t dwAttendanceTime = 0;
    // With a first key of 101, the second day is 102 and the third 103, so the keys of one board
    // must stay consecutive.
    uint32_t dwStartID = 0; ///< The first day in IG_Attendance; the others have the next keys.

    std::string Title() const;
    std::string Title_1() const;
    std::string Title_2() const;

    /// Works out `startTime` and `endTime` if the board is scheduled.
    void UpdateDateTime();

    // Both times are derived, which is why they are missing from the record's fields. Until
    // `UpdateDateTime` has run on a scheduled board they hold only their default values.
    DateTime startTime;
    DateTime endTime;

    RECORD(_TABLE_ATTENDANCECALL, FIELDS(dwID, dwAttendanceType, szTitle, szTitle_1, szTitle_2, szImage, dwStartDate,
                                         dwStartTime, dwEndDate, dwEndTime, dwAttendanceTime, dwStartID));
};

// Keeps its dates and times as the raw numbers. Unlike `_TABLE_ATTENDANCECALL`, it has no
// `DateTime` members and no method to fill them, so code that compares it with the clock has to
// convert them itself.
struct _TABLE_EVENT_SCHEDULE {
    uint32_t dwID = 0;
    int32_t dwEventType = 0;
    std::string szTitle;
    std::string szImage;
    int32_t dwStartDate = 0;
    int32_t dwStartTime = 0;
    int32_t dwEndDate = 0;
    int32_t dwEndTime = 0;
    int32_t dwEventTime = 0;
    int32_t dwDropItem = 0;
    int32_t dwItemCount = 0;
    int32_t dwItemRate = 0;

    RECORD(_TABLE_EVENT_SCHEDULE, FIELDS(dwID, dwEventType, szTitle, szImage, dwStartDate, dwStartTime, dwEndDate,
                                         dwEndTime, dwEventTime, dwDropItem, dwItemCount, dwItemRate));
};

/// An item on an event's board.
struct _TABLE_EVENT_ITEM {
    uint32_t dwID = 0;
    int32_t dwSchedule = 0;
    int32_t dwGroup = 0;
    std::string szShowResult;
    int32_t dwRewardItem = 0;
    int32_t dwItemCount = 0;
    int32_t dwLimitCount = 0;
    int32_t dwCondition = 0;

    RECORD(_TABLE_EVENT_ITEM,
           FIELDS(dwID, dwSchedule, dwGroup, szShowResult, dwRewardItem, dwItemCount, dwLimitCount, dwCondition));
};

/// A card of the contents guide.
struct _TABLE_CONTENTS_GUIDE {
    uint32_t dwID = 0;
    int32_t dwTabGroup = 0;
    int32_t dwCardGroup = 0;
    // A localization key, like `szMission`; show the results of `Card` and `Mission` instead.
    std::string szCard;
    std::string szMission;
    int32_t dwFilterKey = 0;
    SharedList<int32_t> dwRewardItemIndex;
    // Values are 64 bits wide while the item ids beside them are 32, so the two lists have
    // different element types.
    SharedList<int64_t> dwRewardItemValue;
    int32_t dwCardCondition = 0; ///< An `eQUESTTRIGGER`.
    // A list, so one card can carry several values for its single trigger type.
    SharedList<int32_t> dwCardConditionValue;
    int32_t dwIcon = 0;

    std::string Card() const;
    std::string Mission() const;

    // Identifies a card group by tab and group together, so group 3 of tab 1 and group 3 of tab 2
    // stay apart. Pairs compare by their first member and then the second, so a sorted container
    // puts (1, 9) before (2, 1) and keeps the groups of a tab side by side.
    std::pair<int32_t, int32_t> GroupKey() const { return {dwTabGroup, dwCardGroup}; }

    RECORD(_TABLE_CONTENTS_GUIDE,
           FIELDS(dwID, dwTabGroup, dwCardGroup, szCard, szMission, dwFilterKey, dwRewardItemIndex, dwRewardItemValue,
                  dwCardCondition, dwCardConditionValue, dwIcon));
};

/// A filter tab of the contents guide.
struct _TABLE_CONTENTS_GUIDE_FILTER {
    uint32_t dwID = 0;
    int32_t dwTab = 0;
    int32_t dwVisible = 0;
    std::string szTitle;

    std::string Title() const;

    RECORD(_TABLE_CONTENTS_GUIDE_FILTER, FIELDS(dwID, dwTab, dwVisible, szTitle));
};

// Carries an item reward and a point reward side by side, each as a type or id with its own count.
struct _TABLE_SPECIALMISSION_REWARD {
    uint32_t dwID = 0;
    int32_t dwType = 0;
    int32_t dwDate = 0;
    int32_t dwReward = 0;
    int32_t dwRewardCount = 0;
    int32_t dwPointType = 0;
    int32_t dwPointCount = 0;
    int32_t dwAddIcon = 0;

    RECORD(_TABLE_SPECIALMISSION_REWARD,
           FIELDS(dwID, dwType, dwDate, dwReward, dwRewardCount, dwPointType, dwPointCount, dwAddIcon));
};
