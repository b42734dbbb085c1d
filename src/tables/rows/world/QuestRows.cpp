/*
 * Translates the texts of quests, achievements, titles, attendance boards and the contents guide,
 * and works out when an attendance board runs. Each text accessor passes the row's stored key to
 * `TableHelper::GetLocalization` again on every call.
 */
#include "tables/rows/world/QuestRows.h"

#include "tables/TableHelper.h"
#include "tables/rows/ScheduleTime.h"

std::string _TABLE_QUEST::QuestName() const {
    return TableHelper::GetLocalization(szQuestName);
}

std::string _TABLE_QUEST::QuestName2() const {
    return TableHelper::GetLocalization(szQuestName2);
}

std::string _TABLE_CRAFTQUEST::AchieveName01() const {
    return TableHelper::GetLocalization(szAchieveName01);
}

std::string _TABLE_CRAFTQUEST::AchieveName02() const {
    return TableHelper::GetLocalization(szAchieveName02);
}

std::string _TABLE_TITLE::TitleName() const {
    return TableHelper::GetLocalization(szTitleName);
}

std::string _TABLE_TITLE::TitleComment() const {
    return TableHelper::GetLocalization(szTitleDescription);
}

std::string _TABLE_ATTENDANCECALL::Title() const {
    return TableHelper::GetLocalization(szTitle);
}

std::string _TABLE_ATTENDANCECALL::Title_1() const {
    return TableHelper::GetLocalization(szTitle_1);
}

std::string _TABLE_ATTENDANCECALL::Title_2() const {
    return TableHelper::GetLocalization(szTitle_2);
}

std::string _TABLE_CONTENTS_GUIDE::Card() const {
    return TableHelper::GetLocalization(szCard);
}

std::string _TABLE_CONTENTS_GUIDE::Mission() const {
    return TableHelper::GetLocalization(szMission);
}

std::string _TABLE_CONTENTS_GUIDE_FILTER::Title() const {
    return TableHelper::GetLocalization(szTitle);
}

// A start date of 0 returns early and leaves both times as they were, even if an end date is set.
// Code that reads the times therefore has to check `dwStartDate` first, or it may take default or
// earlier values for a schedule.
void _TABLE_ATTENDANCECALL::UpdateDateTime() {
    if (dwStartDate == 0)
        return;
    FillScheduleTime(startTime, dwStartDate, dwStartTime);
    FillScheduleTime(endTime, dwEndDate, dwEndTime);
}
