/*
 * Shows the daily or the repeat quests as a list of reused rows, with one button that claims the
 * whole tab. Opening picks a tab, and selecting one ends in the full UpdateData, which fills the
 * rows from the player's quest records; the overload for one quest touches just its row. Both
 * finish in CheckRewardAll, so the button follows the records. The list goes by the table row's
 * type, while the opening tab and the button go by the id range.
 */
#include "quests/popup/InterQuestPopup.h"

#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/ScrollView.h"
#include "engine/widgets/controls/Toggle.h"
#include "flow/state/GameData.h"
#include "net/PacketManager.h"
#include "protocol/Packets.h"
#include "protocol/state/contents/QuestData.h"
#include "protocol/state/player/UserData.h"
#include "quests/QuestIds.h"
#include "quests/popup/UIQuestPopupItem.h"
#include "tables/TableManager.h"
#include "tables/rows/world/QuestRows.h"

DEFINE_TYPE(InterQuestPopup);

using namespace Zelqor::Enum;

namespace {

/// The claim-all request's kind for a tab: all daily quests from the first, all repeat quests from the second.
constexpr int32_t kRewardAllDaily = 3;
constexpr int32_t kRewardAllRepeat = 2;

/// The tab that a quest id counts for; the tabs' own lists go by the row's type instead.
std::optional<int32_t> TabOfId(uint32_t questID) {
    // The bounds are inclusive and tested in ascending order, so an id of 0 also lands on the
    // first tab.
    if (questID <= QuestIds::kLastDaily)
        return 0;
    if (questID <= QuestIds::kLastRepeat)
        return 1;
    return std::nullopt;
}

const SharedList<Shared<Zelqor::Struct::_QUEST_DATA>>& Quests() {
    return GameData::Inst()->UserData()->QuestData;
}

} // namespace

// Arguments that do not parse as numbers are dropped; with none left the set is empty and no quest
// can match.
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

void InterQuestPopup::OnCreate() {
    // The template stays hidden; UpdateData switches each copy on after cloning it.
    baseQuestItem->Object()->SetActive(false);
}

void InterQuestPopup::OnOpen() {
    InterBase::OnOpen();
    std::array<bool, 2> marked{};
    for (const auto& quest : Quests())
        if (quest && quest->nQuestState == QUESTSTATE_REWARD)
            if (const std::optional<int32_t> tab = TabOfId(quest->nQuestID))
                marked[static_cast<size_t>(*tab)] = true;
    const int32_t wanted = marked[0] ? 0 : marked[1] ? 1 : 0;
    // The toggle's real state is read first, to learn whether a tab change is needed at all. When
    // the wanted tab is already on, the list is rebuilt directly.
    selectedTab = !tglTab.empty() && tglTab[0]->IsOn() ? 0 : 1;
    if (wanted == selectedTab || static_cast<size_t>(wanted) >= tglTab.size())
        UpdateData();
    else
        // Its change selects the tab and rebuilds.
        tglTab[static_cast<size_t>(wanted)]->SetIsOn(true);
}

// A toggle going off reports false and is ignored, so the tab that goes on is the one that
// rebuilds the list.
void InterQuestPopup::OnQuestTab0(bool bToggle) {
    if (bToggle)
        OnQuestTab(0);
}

void InterQuestPopup::OnQuestTab1(bool bToggle) {
    if (bToggle)
        OnQuestTab(1);
}

void InterQuestPopup::OnQuestTab(int32_t index) {
    selectedTab = index;
    UpdateData();
}

void InterQuestPopup::UpdateData() {
    scrollRect->SetScrollOffset(Vec2{});
    const Ref<SceneObject> content = scrollRect->Content()->Object();
    // Inactive rows are collected too, so those hidden by an earlier, shorter list are used again
    // instead of piling up.
    const std::vector<Ref<UIQuestPopupItem>> rows =
        content->GetComponentsInChildren<UIQuestPopupItem>(Inactive::Include);
    const int32_t listedType = selectedTab == 0 ? QUESTTYPE_DAILY : QUESTTYPE_REPEAT;
    std::vector<Ref<UIQuestPopupItem>> filled;
    for (const auto& quest : Quests()) {
        const Shared<_TABLE_QUEST> row = quest ? TableManager::instance().mTableQuest.Find(quest->nQuestID) : nullptr;
        if (!row || row->dwQuestType != listedType)
            continue;
        // With 3 rows present and 5 quests, the first 3 are reused and 2 are cloned; with 5 rows
        // and 3 quests, the last 2 are hidden below.
        const Ref<UIQuestPopupItem> item =
            filled.size() < rows.size() ? rows[filled.size()] : Instantiate(baseQuestItem, content);
        item->Object()->SetActive(true);
        item->SetData(quest, row);
        filled.push_back(item);
    }
    // The records come in no promised order, so the rows are sorted by quest id and then moved to
    // match among their siblings.
    std::ranges::sort(filled, [](const Ref<UIQuestPopupItem>& a, const Ref<UIQuestPopupItem>& b) {
        return a->QuestID() < b->QuestID();
    });
    for (size_t place = 0; place < filled.size(); ++place)
        filled[place]->Object()->SetSiblingIndex(static_cast<int32_t>(place));
    for (size_t unused = std::min(filled.size(), rows.size()); unused < rows.size(); ++unused)
        rows[unused]->Object()->SetActive(false);
    CheckRewardAll();
}

void InterQuestPopup::UpdateData(const Shared<Zelqor::Struct::_QUEST_DATA>& questData) {
    if (!questData)
        return;
    const Ref<SceneObject> content = scrollRect->Content()->Object();
    for (const Ref<UIQuestPopupItem>& item : content->GetComponentsInChildren<UIQuestPopupItem>(Inactive::Include))
        if (item->QuestID() == questData->nQuestID) {
            item->UpdateData(questData);
            break;
        }
    CheckRewardAll();
}

void InterQuestPopup::CheckRewardAll() {
    // This asks the player's records, not the rows on screen, so it gives the right answer
    // whatever the list shows.
    const bool any = std::ranges::any_of(Quests(), [this](const auto& quest) {
        return quest && quest->nQuestState == QUESTSTATE_REWARD && TabOfId(quest->nQuestID) == selectedTab;
    });
    btnRewardAll->SetInteractable(any);
}

// Sends quest id 0 with the tab's kind, 3 for daily or 2 for repeat, where a single claim sends
// its own id with kind 1.
void InterQuestPopup::OnClickRewardAll() {
    // The rows change by the pushes that come before the reply; a refusal shows its text and is not counted.
    Network::Packets().Send_QuestReward(
        [](const Zelqor::Packet::_PACKET_RESPONSE_QUEST_REWARD& reply) { return reply.nReturnCode; }, 0,
        selectedTab == 0 ? kRewardAllDaily : kRewardAllRepeat);
}
