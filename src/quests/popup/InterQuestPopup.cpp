#include "quests/popup/InterQuestPopup.h"

#include "flow/state/GameData.h"
#include "protocol/state/contents/QuestData.h"
#include "protocol/state/player/UserData.h"
#include "quests/QuestIds.h"

DEFINE_TYPE(InterQuestPopup);

using namespace Zelqor::Enum;

bool InterQuestPopup::BadgeCheckReward(const BadgeManager::Arguments& arguments) {
    std::set<int32_t> types;
    for (const std::string& argument : arguments)
        if (const std::optional<int32_t> type = Strings::Parse<int32_t>(argument))
            types.insert(*type);
    for (const auto& quest : GameData::Inst()->UserData()->QuestData) {
        if (!quest || quest->nQuestState != QUESTSTATE_REWARD)
            continue;
        // Unlike the tabs, the red dot counts no quest 0 as daily.
        const int32_t type = quest->nQuestID == 0 ? 0 : QuestIds::TypeOf(quest->nQuestID);
        if (type != 0 && types.contains(type))
            return true;
    }
    return false;
}
