/*
 * Renders three quest records as short text lines, with their number lists joined by commas
 * through one shared helper.
 */
#include "protocol/state/contents/QuestData.h"

namespace Zelqor::Struct {
namespace {

template <class Number>
std::string JoinNumbers(const SharedList<Number>& numbers) {
    std::vector<std::string> texts;
    // The loop variable turns each element into an int32_t, so a list of state enums prints as
    // numbers, such as 1,0,2.
    for (const int32_t number : numbers)
        texts.push_back(std::to_string(number));
    return Strings::Join(texts, ",");
}

} // namespace

std::string _ARCANA_QUEST_DATA::ToString() const {
    return Format("{0} state:{1} mission:{2}", nQuestID, ToInt(nQuestState), JoinNumbers(nCount));
}

std::string _TITLE_DATA::ToString() const {
    return Format("{0}: LV:{1}, {2}, QS:{3}", nTitleID, nLevel, nState, JoinNumbers(nRewards));
}

std::string _TITLE_QUEST_DATA::ToString() const {
    return Format("{0}: QS:{1}, C:{2}", nTitleID, ToInt(nQuestState), nCount);
}

} // namespace Zelqor::Struct
