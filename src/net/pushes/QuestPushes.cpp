/*
 * Brings the player's quest, title, guide quest, arcana quest and relic mission records up to date
 * from the server's pushes. A handler looks up the record by the pushed ID, overwrites its state
 * and counts, and then tells the interface through PushHooks, the badge checks or both. The
 * records are written first because most of those calls run at once and may read them. If the
 * player or the record is missing, the push is dropped and still counts as handled, and no record
 * is ever added here. The two reward pushes change nothing.
 */
#include "net/pushes/PushSupport.h"
#include "protocol/Extensions_Struct.h"
#include "protocol/packets/contents/QuestPackets.h"
#include "protocol/packets/player/RelicPackets.h"
#include "protocol/packets/player/TitlePackets.h"
#include "tables/TableManager.h"
#include "tables/rows/world/QuestRows.h"
#include "ui/badges/BadgeManager.h"

using namespace Zelqor;
using namespace Zelqor::Enum;
using namespace Zelqor::Packet;

namespace Network {
namespace {

void UpdateProgress(Struct::_QUEST_DATA& quest, const _PACKET_SEND_QUEST_UPDATE& update) {
    quest.nQuestState = update.nQuestState;
    // Copies as many counts as the shorter side holds: three pushed counts fill two places in a
    // record of two, while a record of four keeps its last count as it was.
    std::copy_n(update.nMission.begin(), std::min(update.nMission.size(), quest.nCount.size()), quest.nCount.begin());
}

// The player holds one main quest record that moves along the chain. A completed quest is not
// stored as complete: the record takes the next quest's ID instead, and keeps the old state and
// counts until the next push, which must carry the new ID to find it.
void UpdateMainQuest(const Shared<Struct::_QUEST_DATA>& quest, const Shared<_TABLE_QUEST>& row,
                     const _PACKET_SEND_QUEST_UPDATE& update) {
    if (update.nQuestState != QUESTSTATE_COMPLETE) {
        UpdateProgress(*quest, update);
        PushHooks::mainQuestChanged(quest, row);
        return;
    }
    // The next quest's progress follows in a push of its own.
    quest->nQuestID = row->dwNextQuest;
    // Zero means that the chain has ended. No further push will announce a change, so the hook is
    // called here, and its listeners must accept two nulls.
    if (quest->nQuestID == 0)
        PushHooks::mainQuestChanged(nullptr, nullptr);
}

// Takes the check from the title's type in the table. An ID that the table lacks, or a title of
// another type, asks for no check.
void CheckTitleBadge(uint32_t titleID) {
    const auto row = TableManager::instance().mTableTitle.Find(titleID);
    if (!row)
        return;
    if (row->dwTitleType == TITLE_QUESTTYPE_COST_QUEST)
        BadgeManager::InstanceCheckMethodName("UIGoldCardExpansion.BadgeCheckCondition");
    else if (row->dwTitleType == TITLE_QUESTTYPE_COMMON || row->dwTitleType == TITLE_QUESTTYPE_ACHIEVEMENTS)
        BadgeManager::InstanceCheck(Format("InterTitle.BadgeCheckTitleActive.{0}", row->dwTitleType));
}

} // namespace

int32_t PacketManager::Recv_QUEST_UPDATE(_PACKET_SEND_QUEST_UPDATE& data) {
    const auto player = Player();
    const auto row = TableManager::instance().mTableQuest.Find(data.nQuestID);
    // Null if the player, the table row or the record is missing, so the one test below also makes
    // `player` and `row` safe to use after it.
    const auto quest = player && row ? Extensions_Struct::Find(player->QuestData, data.nQuestID) : nullptr;
    if (!quest)
        return kHandled;
    if (row->dwQuestType == QUESTTYPE_DAILY || row->dwQuestType == QUESTTYPE_REPEAT) {
        UpdateProgress(*quest, data);
        PushHooks::questChanged(quest);
        BadgeManager::InstanceCheck(Format("InterQuestPopup.BadgeCheckReward.{0}", row->dwQuestType));
    } else if (row->dwQuestType == QUESTTYPE_NEXT) {
        UpdateMainQuest(quest, row, data);
    }
    return kHandled;
}

int32_t PacketManager::Recv_QUEST_REWARD(_PACKET_SEND_QUEST_REWARD& /*data*/) {
    return kHandled;
}

int32_t PacketManager::Recv_TITLE_QUEST_UPDATE(_PACKET_SEND_TITLE_QUEST_UPDATE& data) {
    const auto player = Player();
    const auto title = player ? Extensions_Struct::Find(player->TitleData, data.nTitleID) : nullptr;
    if (!title)
        return kHandled;
    // Stores the new state and keeps the old one for the comparison below. A push that only moves
    // the count from 3 to 4 leaves the state equal, and so skips the badge check.
    const eTITLESTATE oldState = std::exchange(title->nState, data.nTitleState);
    // The count sits in a list apart from the title's state. A title without an entry there still
    // gets its new state and its hook.
    if (const auto mission = Extensions_Struct::Find(player->TitleQuestData, data.nTitleID))
        mission->nCount = data.nMission;
    PushHooks::titleChanged(title);
    if (oldState != data.nTitleState)
        CheckTitleBadge(data.nTitleID);
    return kHandled;
}

int32_t PacketManager::Recv_TITLE_REWARD(_PACKET_SEND_TITLE_REWARD& /*data*/) {
    return kHandled;
}

int32_t PacketManager::Recv_GuideQuestUpdate(_PACKET_SEND_GUIDE_QUEST_UPDATE& data) {
    const auto player = Player();
    if (const auto quest = player ? Extensions_Struct::Find(player->GuideQuestData, data.nQuestID) : nullptr) {
        quest->nQuestState = data.nQuestState;
        quest->nCount = data.nCount;
        // The record changes at once and only the hook waits, so five pushes within a second end
        // in one call that finds all five changes in place.
        RaiseNextSecond<PushHooks::guideQuestsChanged>();
    }
    return kHandled;
}

int32_t PacketManager::Recv_ArcanaQuestUpdate(_PACKET_SEND_ARCANA_QUEST_UPDATE& data) {
    const auto player = Player();
    if (const auto quest = player ? Extensions_Struct::Find(player->ArcanaQuestData, data.nQuestID) : nullptr) {
        quest->nQuestState = data.nQuestState;
        quest->nCount = data.nMission;
        RaiseNextSecond<PushHooks::arcanaQuestsChanged>();
    }
    return kHandled;
}

int32_t PacketManager::Recv_Relic2MissionUpdate(_PACKET_SEND_RELIC2_MISSION_UPDATE& data) {
    const auto player = Player();
    if (const auto mission = player ? Extensions_Struct::Find(player->Relic2MissionData, data.nMissionID) : nullptr) {
        mission->nMissionState = data.nMissionState;
        mission->nCount = data.nCount;
        // Unlike the guide and arcana quests, a mission is announced at once and by its ID, so a
        // listener has to look up the record itself.
        PushHooks::relic2MissionChanged(data.nMissionID);
        BadgeManager::InstanceCheck("UIRelics02Mission.BadgeCheckRelics02MissionReward");
    }
    return kHandled;
}

} // namespace Network
