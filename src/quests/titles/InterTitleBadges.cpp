/*
 * Decides whether a red dot is due for titles of the requested types. It scans the player's own
 * records rather than the window's list, so the answer needs no open window. Both checks share one
 * scan and differ only in their condition on the record.
 */
#include "flow/state/GameData.h"
#include "protocol/state/contents/QuestData.h"
#include "protocol/state/player/UserData.h"
#include "quests/titles/InterTitle.h"
#include "tables/TableManager.h"
#include "tables/rows/world/QuestRows.h"

using namespace Zelqor::Enum;

namespace {

/// The title types that the arguments name; one that is not a number stands for type 0.
std::set<int32_t> Types(const BadgeManager::Arguments& arguments) {
    std::set<int32_t> types;
    for (const std::string& argument : arguments)
        types.insert(Strings::Parse<int32_t>(argument).value_or(0));
    return types;
}

// The record is tested before its row is looked up, which spares most lookups when few titles
// match. Without arguments the set of types is empty and the result is false.
bool AnyTitle(const BadgeManager::Arguments& arguments, auto wanted) {
    const std::set<int32_t> types = Types(arguments);
    auto& titles = TableManager::instance().mTableTitle;
    return std::ranges::any_of(GameData::Inst()->UserData()->TitleData, [&](const auto& title) {
        if (!title || !wanted(*title))
            return false;
        const auto row = titles.Find(title->nTitleID);
        return row && types.contains(row->dwTitleType);
    });
}

} // namespace

bool InterTitle::BadgeCheckTitleActive(const BadgeManager::Arguments& arguments) {
    return AnyTitle(arguments, [](const auto& title) { return title.nState == TITLESTATE_REGIST; });
}

bool InterTitle::BadgeCheckMissionReward(const BadgeManager::Arguments& arguments) {
    return AnyTitle(arguments, [](const auto& title) {
        return title.nState != TITLESTATE_NONE &&
               std::ranges::find(title.nRewards, TITLE_QUESTSTATE_REWARD) != title.nRewards.end();
    });
}
