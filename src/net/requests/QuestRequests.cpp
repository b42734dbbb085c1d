/*
 * Builds the requests for quests, missions, titles, attendance, daily rewards and events, and
 * passes them to SendRequest. No method keeps state or checks its arguments, so an id or index
 * reaches the packet as the caller gave it. Replies go straight to the caller's listener, except
 * in SendQuestTrigger, which supplies its own. Methods that take a DebugAction hand it on as the
 * third argument; the rest leave that argument to SendRequest.
 */
#include "net/PacketManager.h"
#include "protocol/packets/contents/DailyPackets.h"
#include "protocol/packets/contents/EventPackets.h"
#include "protocol/packets/contents/QuestPackets.h"
#include "protocol/packets/player/TitlePackets.h"

using namespace Zelqor::Packet;

namespace Network {

// Braced initialization rejects narrowing, so widening this parameter without the packet's field
// stops the build instead of cutting ids short.
void PacketManager::Send_QuestRegist(const ReplyListener<_PACKET_RESPONSE_QUEST_REGIST>& action, int32_t nQuestID) {
    SendRequest(action, _PACKET_REQUEST_QUEST_REGIST{.nQuestID = nQuestID});
}

// The id is unsigned here but signed in Send_QuestRegist. A negative id would convert silently at
// the call: -1 becomes 4294967295.
void PacketManager::Send_QuestReward(const ReplyListener<_PACKET_RESPONSE_QUEST_REWARD>& action, uint32_t nQuestID,
                                     int32_t nRewardAll) {
    SendRequest(action, _PACKET_REQUEST_QUEST_REWARD{.nQuestID = nQuestID, .nRewardAll = nRewardAll});
}

void PacketManager::Send_Request_Quest(const ReplyListener<_PACKET_RESPONSE_QUEST>& action, int32_t nQuestType,
                                       int32_t nQuestValue, int32_t nQuestCount) {
    SendRequest(action, _PACKET_REQUEST_QUEST{
                            .nQuestType = nQuestType, .nQuestValue = nQuestValue, .nQuestCount = nQuestCount});
}

// Reports quest progress for callers that have no use for the reply. The trigger becomes
// nQuestType by implicit conversion, which a scoped enum would not allow without a cast.
void PacketManager::SendQuestTrigger(Enum::eQUESTTRIGGER trigger, int32_t value, int32_t count) {
    // A plain function has an identity, so it is bound once however many reports are under way.
    const auto passCodeOn = +[](_PACKET_RESPONSE_QUEST& reply) { return reply.nReturnCode; };
    // The unary plus has made passCodeOn a function pointer, which works only while the lambda
    // captures nothing. It hands the reply's code back unchanged.
    Send_Request_Quest(passCodeOn, trigger, value, count);
}

// Takes a list of ids, so one request can claim several quests.
void PacketManager::Send_GuideQuestReward(const ReplyListener<_PACKET_RESPONSE_GUIDE_QUEST_REWARD>& action,
                                          const SharedList<uint32_t>& nQuestID, const DebugAction& actionDebug) {
    SendRequest(action, _PACKET_REQUEST_GUIDE_QUEST_REWARD{.nQuestID = nQuestID}, actionDebug);
}

// This and the two mission reward methods below each send a lone nType, so the packet type is all
// that tells the three requests apart.
void PacketManager::Send_SpecialMissionList(const ReplyListener<_PACKET_RESPONSE_SPECIAL_MISSION_LIST>& action,
                                            int32_t nType, const DebugAction& actionDebug) {
    SendRequest(action, _PACKET_REQUEST_SPECIAL_MISSION_LIST{.nType = nType}, actionDebug);
}

void PacketManager::Send_SpecialMissionAllReward(
    const ReplyListener<_PACKET_RESPONSE_SPECIAL_MISSION_ALL_REWARD>& action, int32_t nType,
    const DebugAction& actionDebug) {
    SendRequest(action, _PACKET_REQUEST_SPECIAL_MISSION_ALL_REWARD{.nType = nType}, actionDebug);
}

void PacketManager::Send_SpecialMissionBarReward(
    const ReplyListener<_PACKET_RESPONSE_SPECIAL_MISSION_BAR_REWARD>& action, int32_t type,
    const DebugAction& actionDebug) {
    SendRequest(action, _PACKET_REQUEST_SPECIAL_MISSION_BAR_REWARD{.nType = type}, actionDebug);
}

// Takes a single id, unlike Send_GuideQuestReward; the inner braces initialize the packet's field
// from that one value.
void PacketManager::Send_ArcanaQuestReward(const ReplyListener<_PACKET_RESPONSE_ARCANA_QUEST_REWARD>& action,
                                           int32_t nQuestID, const DebugAction& actionDebug) {
    SendRequest(action, _PACKET_REQUEST_ARCANA_QUEST_REWARD{.nQuestID = {nQuestID}}, actionDebug);
}

// The packet carries only the id, with no flag for on or off.
void PacketManager::Send_TitleActive(const ReplyListener<_PACKET_RESPONSE_TITLE_ACTIVE>& action, uint32_t titleID) {
    SendRequest(action, _PACKET_REQUEST_TITLE_ACITVE{.nTitleID = titleID});
}

// Id first, level second: the two integer types convert into each other, so swapped arguments
// would still compile.
void PacketManager::Send_TitleReward(const ReplyListener<_PACKET_RESPONSE_TITLE_REWARD>& action, uint32_t titleID,
                                     int32_t level) {
    SendRequest(action, _PACKET_REQUEST_TITLE_REWARD{.nTitleID = titleID, .nLevel = level});
}

// Here the second number is a slot, not a level as in Send_TitleReward, and the compiler cannot
// tell them apart.
void PacketManager::Send_TitleEquip(const ReplyListener<_PACKET_RESPONSE_TITLE_EQUIP>& action, uint32_t titleID,
                                    int32_t slot) {
    SendRequest(action, _PACKET_REQUEST_TITLE_EQUIP{.nTitleID = titleID, .nSlot = slot});
}

void PacketManager::Send_TitleLevelup(const ReplyListener<_PACKET_RESPONSE_TITLE_LEVELUP>& action, uint32_t titleID) {
    SendRequest(action, _PACKET_REQUEST_TITLE_LEVELUP{.nTitleID = titleID});
}

void PacketManager::Send_AttendReward(const ReplyListener<_PACKET_RESPONSE_ATTEND_REWARD>& action, int32_t dwID) {
    SendRequest(action, _PACKET_REQUEST_ATTEND_REWARD{.nAttendID = dwID});
}

// The request names no stage and no day, so the caller has nothing to choose.
void PacketManager::Send_DailystageReward(const ReplyListener<_PACKET_RESPONSE_DAILY_STAGE_REWARD>& action) {
    SendRequest(action, _PACKET_REQUEST_DAILY_STAGE_REWARD{});
}

// Claims the daily rush dungeon reward, in spite of the broader name; the daily stage reward has
// its own request above.
void PacketManager::Send_DailyReward(const ReplyListener<_PACKET_RESPONSE_DAILY_RUSH_DUNGEON_REWARD>& action) {
    SendRequest(action, _PACKET_REQUEST_DAILY_RUSH_DUNGEON_REWARD{});
}

void PacketManager::Send_ReqEventGacha(const ReplyListener<_PACKET_RESPONSE_EVENT_GACHA>& action, int32_t nEventID,
                                       int32_t nGachaIndex) {
    SendRequest(action, _PACKET_REQUEST_EVENT_GACHA{.nEventID = nEventID, .GachaIndex = nGachaIndex});
}

void PacketManager::Send_ReqEventInfo(const ReplyListener<_PACKET_RESPONSE_EVENT_INFO>& action) {
    SendRequest(action, _PACKET_REQUEST_EVENT_INFO{});
}

void PacketManager::Send_ReqDiceReward(const ReplyListener<_PACKET_RESPONSE_EVENT_DICE_REWARD>& action,
                                       int32_t nEventID, int32_t nRewardIndex) {
    // Written before the send, so the attempt is on record even if no reply comes.
    Log::Info("Send_ReqDiceReward    nEventID{0}   nRewardIndex{1}", nEventID, nRewardIndex);
    SendRequest(action, _PACKET_REQUEST_EVENT_DICE_REWARD{.nEventID = nEventID, .nRewardIndex = nRewardIndex});
}

// Takes the same pair of numbers as Send_ReqDiceReward but sends another packet, so an index meant
// for one method must not be given to the other.
void PacketManager::Send_ReqDiceConditionReward(
    const ReplyListener<_PACKET_RESPONSE_EVENT_DICE_CONDITION_REWARD>& action, int32_t nEventID, int32_t nRewardIndex) {
    SendRequest(action,
                _PACKET_REQUEST_EVENT_DICE_CONDITION_REWARD{.nEventID = nEventID, .nRewardIndex = nRewardIndex});
}

} // namespace Network
