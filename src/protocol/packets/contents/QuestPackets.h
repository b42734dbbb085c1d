/*
 * Carries quest registration, progress and rewards for four kinds of quest: normal, guide, special
 * mission and arcana. Progress is pushed by the messages with SEND in their name, which have no
 * kReplyId, while rewards are claimed through a request whose kReplyId is the kId of its response.
 * The kinds look alike but differ in their state enumerations and in the signedness of their quest
 * ids, so values need care when they move from one message to another.
 */
#pragma once

#include "engine/Prelude.h"
#include "protocol/PacketIds.h"
#include "protocol/enums/QuestEnums.h"
#include "protocol/state/contents/QuestData.h"

namespace Zelqor::Packet {

struct _PACKET_REQUEST_QUEST_REGIST {
    static constexpr int32_t kId = Protocol::_PACKET_REQUEST_QUEST_REGIST_ID;
    static constexpr int32_t kReplyId = Protocol::_PACKET_RESPONSE_QUEST_REGIST_ID;
    int32_t nID = kId;
    int32_t nQuestID = 0;
    RECORD(_PACKET_REQUEST_QUEST_REGIST, FIELDS(nID, nQuestID));
};

// Has no nReturnCode, unlike the other responses in this header, so its arrival is all it can tell
// the requester.
struct _PACKET_RESPONSE_QUEST_REGIST {
    static constexpr int32_t kId = Protocol::_PACKET_RESPONSE_QUEST_REGIST_ID;
    int32_t nID = kId;
    RECORD(_PACKET_RESPONSE_QUEST_REGIST, FIELDS(nID));
};

struct _PACKET_SEND_QUEST_UPDATE {
    static constexpr int32_t kId = Protocol::_PACKET_SEND_QUEST_UPDATE_ID;
    int32_t nID = kId;
    uint32_t nQuestID = 0;
    Enum::eQUESTSTATE nQuestState{};
    // A list, so one update can give several mission values for the same quest.
    SharedList<int32_t> nMission;
    RECORD(_PACKET_SEND_QUEST_UPDATE, FIELDS(nID, nQuestID, nQuestState, nMission));
};

// Has the shape of _PACKET_SEND_QUEST_UPDATE, but nQuestID is signed here and the last two members
// are named questState and mission. Code written for one doesn't compile for the other unchanged.
struct _PACKET_SEND_QUEST_REWARD {
    static constexpr int32_t kId = Protocol::_PACKET_SEND_QUEST_REWARD_ID;
    int32_t nID = kId;
    int32_t nQuestID = 0;
    Enum::eQUESTSTATE questState{};
    SharedList<int32_t> mission;
    RECORD(_PACKET_SEND_QUEST_REWARD, FIELDS(nID, nQuestID, questState, mission));
};

struct _PACKET_REQUEST_QUEST_REWARD {
    static constexpr int32_t kId = Protocol::_PACKET_REQUEST_QUEST_REWARD_ID;
    static constexpr int32_t kReplyId = Protocol::_PACKET_RESPONSE_QUEST_REWARD_ID;
    int32_t nID = kId;
    uint32_t nQuestID = 0;
    // An int32_t rather than a bool, and 0 unless the sender sets it.
    int32_t nRewardAll = 0;
    RECORD(_PACKET_REQUEST_QUEST_REWARD, FIELDS(nID, nQuestID, nRewardAll));
};

struct _PACKET_RESPONSE_QUEST_REWARD {
    static constexpr int32_t kId = Protocol::_PACKET_RESPONSE_QUEST_REWARD_ID;
    int32_t nID = kId;
    int32_t nReturnCode = 0;
    RECORD(_PACKET_RESPONSE_QUEST_REWARD, FIELDS(nID, nReturnCode));
};

/// Reports a quest trigger that only the client sees.
struct _PACKET_REQUEST_QUEST {
    static constexpr int32_t kId = Protocol::_PACKET_REQUEST_QUEST_ID;
    static constexpr int32_t kReplyId = Protocol::_PACKET_RESPONSE_QUEST_ID;
    int32_t nID = kId;
    // Stored as an int32_t, so an enumerator may need a cast on the way in, and a number outside
    // the enumeration compiles as well.
    int32_t nQuestType = 0; ///< An `eQUESTTRIGGER`.
    int32_t nQuestValue = 0;
    int32_t nQuestCount = 0;
    RECORD(_PACKET_REQUEST_QUEST, FIELDS(nID, nQuestType, nQuestValue, nQuestCount));
};

struct _PACKET_RESPONSE_QUEST {
    static constexpr int32_t kId = Protocol::_PACKET_RESPONSE_QUEST_ID;
    int32_t nID = kId;
    int32_t nReturnCode = 0;
    RECORD(_PACKET_RESPONSE_QUEST, FIELDS(nID, nReturnCode));
};

// Guide quests report one nCount where normal quests report a list of mission values, and they use
// their own state type.
struct _PACKET_SEND_GUIDE_QUEST_UPDATE {
    static constexpr int32_t kId = Protocol::_PACKET_SEND_GUIDE_QUEST_UPDATE_ID;
    int32_t nID = kId;
    uint32_t nQuestID = 0;
    Enum::eGUIDEQUESTSTATE nQuestState{};
    int32_t nCount = 0;
    RECORD(_PACKET_SEND_GUIDE_QUEST_UPDATE, FIELDS(nID, nQuestID, nQuestState, nCount));
};

struct _PACKET_REQUEST_GUIDE_QUEST_REWARD {
    static constexpr int32_t kId = Protocol::_PACKET_REQUEST_GUIDE_QUEST_REWARD_ID;
    static constexpr int32_t kReplyId = Protocol::_PACKET_RESPONSE_GUIDE_QUEST_REWARD_ID;
    int32_t nID = kId;
    // Several guide quests can be claimed in one request, but the response has a single
    // nReturnCode and no ids, so it doesn't say which quest a failure belongs to.
    SharedList<uint32_t> nQuestID;
    RECORD(_PACKET_REQUEST_GUIDE_QUEST_REWARD, FIELDS(nID, nQuestID));
};

struct _PACKET_RESPONSE_GUIDE_QUEST_REWARD {
    static constexpr int32_t kId = Protocol::_PACKET_RESPONSE_GUIDE_QUEST_REWARD_ID;
    int32_t nID = kId;
    int32_t nReturnCode = 0;
    RECORD(_PACKET_RESPONSE_GUIDE_QUEST_REWARD, FIELDS(nID, nReturnCode));
};

struct _PACKET_REQUEST_SPECIAL_MISSION_LIST {
    static constexpr int32_t kId = Protocol::_PACKET_REQUEST_SPECIAL_MISSION_LIST_ID;
    static constexpr int32_t kReplyId = Protocol::_PACKET_RESPONSE_SPECIAL_MISSION_LIST_ID;
    int32_t nID = kId;
    // The three special mission requests all carry nType, and none of their responses repeats it.
    // The requester has to remember which type an answer belongs to.
    int32_t nType = 0;
    RECORD(_PACKET_REQUEST_SPECIAL_MISSION_LIST, FIELDS(nID, nType));
};

// Brings levels, mission data, quests and points together, so a screen can be filled from one
// answer. The two reward responses below return far less.
struct _PACKET_RESPONSE_SPECIAL_MISSION_LIST {
    static constexpr int32_t kId = Protocol::_PACKET_RESPONSE_SPECIAL_MISSION_LIST_ID;
    int32_t nID = kId;
    int32_t nReturnCode = 0;
    SharedList<int32_t> nSpecialMissionLevel;
    Shared<Struct::_SPECIAL_MISSION_DATA> SpecialMissionData;
    SharedList<Shared<Struct::_QUEST_DATA>> QuestData;
    SharedList<int64_t> llPoint;
    RECORD(_PACKET_RESPONSE_SPECIAL_MISSION_LIST,
           FIELDS(nID, nReturnCode, nSpecialMissionLevel, SpecialMissionData, QuestData, llPoint));
};

struct _PACKET_REQUEST_SPECIAL_MISSION_ALL_REWARD {
    static constexpr int32_t kId = Protocol::_PACKET_REQUEST_SPECIAL_MISSION_ALL_REWARD_ID;
    static constexpr int32_t kReplyId = Protocol::_PACKET_RESPONSE_SPECIAL_MISSION_ALL_REWARD_ID;
    int32_t nID = kId;
    int32_t nType = 0;
    RECORD(_PACKET_REQUEST_SPECIAL_MISSION_ALL_REWARD, FIELDS(nID, nType));
};

// Reports only the outcome, so changed levels or quests aren't visible from this answer.
struct _PACKET_RESPONSE_SPECIAL_MISSION_ALL_REWARD {
    static constexpr int32_t kId = Protocol::_PACKET_RESPONSE_SPECIAL_MISSION_ALL_REWARD_ID;
    int32_t nID = kId;
    int32_t nReturnCode = 0;
    RECORD(_PACKET_RESPONSE_SPECIAL_MISSION_ALL_REWARD, FIELDS(nID, nReturnCode));
};

struct _PACKET_REQUEST_SPECIAL_MISSION_BAR_REWARD {
    static constexpr int32_t kId = Protocol::_PACKET_REQUEST_SPECIAL_MISSION_BAR_REWARD_ID;
    static constexpr int32_t kReplyId = Protocol::_PACKET_RESPONSE_SPECIAL_MISSION_BAR_REWARD_ID;
    int32_t nID = kId;
    int32_t nType = 0;
    RECORD(_PACKET_REQUEST_SPECIAL_MISSION_BAR_REWARD, FIELDS(nID, nType));
};

struct _PACKET_RESPONSE_SPECIAL_MISSION_BAR_REWARD {
    static constexpr int32_t kId = Protocol::_PACKET_RESPONSE_SPECIAL_MISSION_BAR_REWARD_ID;
    int32_t nID = kId;
    int32_t nReturnCode = 0;
    // Same name and type as in the list response, so the levels can be updated after a bar reward
    // without asking for the list again.
    SharedList<int32_t> nSpecialMissionLevel;
    RECORD(_PACKET_RESPONSE_SPECIAL_MISSION_BAR_REWARD, FIELDS(nID, nReturnCode, nSpecialMissionLevel));
};

// Matches _PACKET_SEND_QUEST_UPDATE field for field except for the state type, which keeps arcana
// states from being mixed with normal ones.
struct _PACKET_SEND_ARCANA_QUEST_UPDATE {
    static constexpr int32_t kId = Protocol::_PACKET_SEND_ARCANA_QUEST_UPDATE_ID;
    int32_t nID = kId;
    uint32_t nQuestID = 0;
    Enum::eARCANAQUESTSTATE nQuestState{};
    SharedList<int32_t> nMission;
    RECORD(_PACKET_SEND_ARCANA_QUEST_UPDATE, FIELDS(nID, nQuestID, nQuestState, nMission));
};

struct _PACKET_REQUEST_ARCANA_QUEST_REWARD {
    static constexpr int32_t kId = Protocol::_PACKET_REQUEST_ARCANA_QUEST_REWARD_ID;
    static constexpr int32_t kReplyId = Protocol::_PACKET_RESPONSE_ARCANA_QUEST_REWARD_ID;
    int32_t nID = kId;
    // Signed, while the arcana update above sends its nQuestID unsigned. Ids up to 2147483647 pass
    // over unchanged; a larger one such as 3000000000 would turn into -1294967296.
    SharedList<int32_t> nQuestID;
    RECORD(_PACKET_REQUEST_ARCANA_QUEST_REWARD, FIELDS(nID, nQuestID));
};

struct _PACKET_RESPONSE_ARCANA_QUEST_REWARD {
    static constexpr int32_t kId = Protocol::_PACKET_RESPONSE_ARCANA_QUEST_REWARD_ID;
    int32_t nID = kId;
    int32_t nReturnCode = 0;
    // These five ability fields, from llAbility to nPenalty, also appear with the same names and
    // types in _PACKET_RESPONSE_GET_AD_BUFF. A change to the set has to be made in both.
    SharedList<int64_t> llAbility;
    SharedList<std::string> LastAbility;
    float fPenetRate = 0;
    float fHitRate = 0;
    int32_t nPenalty = 0;
    RECORD(_PACKET_RESPONSE_ARCANA_QUEST_REWARD,
           FIELDS(nID, nReturnCode, llAbility, LastAbility, fPenetRate, fHitRate, nPenalty));
};

} // namespace Zelqor::Packet
