/*
 * Turns a time span into localised text, either the largest nonzero unit alone or that unit and
 * all smaller ones.
 */
#include "tables/TableHelper.h"

std::string TableHelper::GetStringTimeSpan(TimeSpan timeSpan, bool all, bool remain) {
    struct Unit {
        int32_t amount;
        std::string_view pattern;
        std::string_view wordKey;
        std::string_view remainingWordKey;
    };
    const Unit units[] = {{timeSpan.Days(), "{0}{1}", "UI_Event_String14", "UI_Event_String01"},
                          {timeSpan.Hours(), "{0:00}{1}", "UI_Event_String15", "UI_Event_String02"},
                          {timeSpan.Minutes(), "{0:00}{1}", "UI_Event_String16", "UI_Event_String12"},
                          {timeSpan.Seconds(), "{0:00}{1}", "UI_Event_String17", "UI_Event_String13"}};
    std::string text;
    for (const Unit& unit : units) {
        // Only leading zeros are skipped: with `all`, 1 hour and 5 seconds still shows its zero
        // minutes. A zero span gives an empty text.
        if (unit.amount <= 0 && text.empty())
            continue;
        text +=
            Format(unit.pattern, unit.amount, GetLocalization(remain && !all ? unit.remainingWordKey : unit.wordKey));
        if (!all)
            break;
    }
    return text;
}
