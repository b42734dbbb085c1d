/*
 * Lays out the messages for the player's own account: nickname, profile, stats, rewards, mail and
 * coupons. They are plain data, and a request's kReplyId holds the id of the response that answers
 * it. The reward broadcast stands apart: it has neither a kReplyId nor a return code, since it
 * answers no request. Several replies bring back nothing but nReturnCode, so the effect of the
 * action has to reach the player by another message. Each struct's FIELDS list follows its
 * declarations, and the two have to be changed together.
 */
#pragma once

#include "engine/Prelude.h"
#include "protocol/PacketIds.h"
#include "protocol/enums/AccountEnums.h"
#include "protocol/packets/RewardItem.h"

namespace Zelqor::Packet {

struct _PACKET_REQUEST_CHANGE_NICKNAME {
    static constexpr int32_t kId = Protocol::_PACKET_REQUEST_CHANGE_NICKNAME_ID;
    static constexpr int32_t kReplyId = Protocol::_PACKET_RESPONSE_CHANGE_NICKNAME_ID;
    int32_t nID = kId;
    // Optional, so a missing name is a different state from an empty string. Test has_value()
    // before reading it, since dereferencing an empty optional is undefined behaviour.
    std::optional<std::string> szChangeName;
    RECORD(_PACKET_REQUEST_CHANGE_NICKNAME, FIELDS(nID, szChangeName));
};

struct _PACKET_RESPONSE_CHANGE_NICKNAME {
    static constexpr int32_t kId = Protocol::_PACKET_RESPONSE_CHANGE_NICKNAME_ID;
    int32_t nID = kId;
    int32_t nReturnCode = 0;
    // A plain string, unlike the optional in the request, so the reply always has a name to read,
    // though it is empty until one is set.
    std::string szNickName;
    int64_t Diamond = 0; ///< What is left.
    RECORD(_PACKET_RESPONSE_CHANGE_NICKNAME, FIELDS(nID, nReturnCode, szNickName, Diamond));
};

struct _PACKET_REQUEST_PC_INFO {
    static constexpr int32_t kId = Protocol::_PACKET_REQUSET_PC_INFO_ID;
    static constexpr int32_t kReplyId = Protocol::_PACKET_RESPONSE_PC_INFO_ID;
    int32_t nID = kId;
    // Takes no player id, in contrast to the ranking and profile requests, so it cannot ask for
    // the stats of somebody else.
    RECORD(_PACKET_REQUEST_PC_INFO, FIELDS(nID));
};

/// The player's stats, with the share of each game system.
struct _PACKET_RESPONSE_PC_INFO {
    static constexpr int32_t kId = Protocol::_PACKET_RESPONSE_PC_INFO_ID;
    int32_t nID = kId;
    int32_t nReturnCode = 0;
    SharedList<int64_t> llPoint;
    SharedList<int64_t> llAbility;
    SharedList<std::string> LastAbility;
    float fPenetRate = 0;
    float fHitRate = 0;
    int32_t nPenalty = 0;
    // First of sixteen lists, one for each game system, with the same element type as the totals
    // in llAbility. An added system needs a member here and an entry in FIELDS.
    SharedList<int64_t> ItemSystem;
    SharedList<int64_t> SkillSystem;
    SharedList<int64_t> GrowthSystem;
    SharedList<int64_t> BuffSystem;
    SharedList<int64_t> TitleSystem;
    SharedList<int64_t> RelicSystem;
    SharedList<int64_t> PvpSystem;
    SharedList<int64_t> MercenarySystem;
    SharedList<int64_t> FigureSystem;
    SharedList<int64_t> GoldCardSystem;
    SharedList<int64_t> BattleConjurantSystem;
    SharedList<int64_t> DungeonMasterSystem;
    // Separate from RelicSystem above: the two relic systems report their shares in different
    // lists, and neither includes the other by type.
    SharedList<int64_t> Relic2System;
    SharedList<int64_t> ArcanaSystem;
    SharedList<int64_t> GuardianCardSystem;
    SharedList<int64_t> PlunderSystem;
    // The sixteen system lists have one type, so two names in the wrong order would compile and
    // show one system's share under another. Keep this order equal to the declarations.
    RECORD(_PACKET_RESPONSE_PC_INFO,
           FIELDS(nID, nReturnCode, llPoint, llAbility, LastAbility, fPenetRate, fHitRate, nPenalty, ItemSystem,
                  SkillSystem, GrowthSystem, BuffSystem, TitleSystem, RelicSystem, PvpSystem, MercenarySystem,
                  FigureSystem, GoldCardSystem, BattleConjurantSystem, DungeonMasterSystem, Relic2System, ArcanaSystem,
                  GuardianCardSystem, PlunderSystem));
};

struct _PACKET_REQUEST_PLAYER_RANKING {
    static constexpr int32_t kId = Protocol::_PACKET_REQUEST_PLAYER_RANKING_ID;
    static constexpr int32_t kReplyId = Protocol::_PACKET_RESPONSE_PLAYER_RANKING_ID;
    int32_t nID = kId;
    int32_t dwPlayerID = 0;
    RECORD(_PACKET_REQUEST_PLAYER_RANKING, FIELDS(nID, dwPlayerID));
};

// Holds no ranking data, only the result code. Code that waits for this reply learns whether the
// request was accepted, not what the ranking is.
struct _PACKET_RESPONSE_PLAYER_RANKING {
    static constexpr int32_t kId = Protocol::_PACKET_RESPONSE_PLAYER_RANKING_ID;
    int32_t nID = kId;
    int32_t nReturnCode = 0;
    RECORD(_PACKET_RESPONSE_PLAYER_RANKING, FIELDS(nID, nReturnCode));
};

// Needs no request, so there is no reply id to pair it with. It carries the balances in llPoint as
// well as the separate gains, so a receiver can show the gain and store the total without adding
// them up.
struct _PACKET_BROADCAST_PLAYER_REWARD {
    static constexpr int32_t kId = Protocol::_PACKET_BROADCAST_PLAYER_REWARD_ID;
    int32_t nID = kId;
    // The braces give the enum its zero value, where leaving them out would leave it
    // indeterminate. The member has the same name as its type, so the type is written with its
    // Enum:: prefix.
    Enum::eUI eUI{};
    SharedList<int64_t> llPoint;
    SharedList<Shared<_REWARD_ITEM>> RewardPoint; ///< Gains, as is `RewardItem`.
    SharedList<Shared<_REWARD_ITEM>> RewardItem;
    int32_t nGapSecond = 0;
    // Gained amount and upper limit travel side by side as 32-bit values, apart from the 64-bit
    // balances in llPoint.
    int32_t nGainRuby = 0;
    int32_t nMaxRuby = 0;
    SharedList<int32_t> GuildBuff;
    RECORD(_PACKET_BROADCAST_PLAYER_REWARD,
           FIELDS(nID, eUI, llPoint, RewardPoint, RewardItem, nGapSecond, nGainRuby, nMaxRuby, GuildBuff));
};

struct _PACKET_REQUEST_RECV_MAIL {
    static constexpr int32_t kId = Protocol::_PACKET_REQUEST_RECV_MAIL_ID;
    static constexpr int32_t kReplyId = Protocol::_PACKET_RESPONSE_RECV_MAIL_ID;
    int32_t nID = kId;
    int32_t dwMailID = 0;
    // Listed in FIELDS like the other members, so it is part of the request's layout even though a
    // result code normally belongs to a reply.
    int32_t nReturnCode = 0; ///< Sent as 0.
    RECORD(_PACKET_REQUEST_RECV_MAIL, FIELDS(nID, dwMailID, nReturnCode));
};

// Does not repeat dwMailID, so a sender with more than one request under way has to keep track of
// which mail an answer is for.
struct _PACKET_RESPONSE_RECV_MAIL {
    static constexpr int32_t kId = Protocol::_PACKET_RESPONSE_RECV_MAIL_ID;
    int32_t nID = kId;
    int32_t nReturnCode = 0;
    RECORD(_PACKET_RESPONSE_RECV_MAIL, FIELDS(nID, nReturnCode));
};

/// Collects all mail.
struct _PACKET_REQUEST_RECV_MAILS {
    static constexpr int32_t kId = Protocol::_PACKET_REQUEST_RECV_MAILS_ID;
    static constexpr int32_t kReplyId = Protocol::_PACKET_RESPONSE_RECV_MAILS_ID;
    int32_t nID = kId;
    // Kept although the request is for all mail, which gives it the same members as the
    // single-mail request. Only the id separates the two.
    int32_t dwMailID = 0;
    int32_t nReturnCode = 0; ///< Sent as 0.
    RECORD(_PACKET_REQUEST_RECV_MAILS, FIELDS(nID, dwMailID, nReturnCode));
};

struct _PACKET_RESPONSE_RECV_MAILS {
    static constexpr int32_t kId = Protocol::_PACKET_RESPONSE_RECV_MAILS_ID;
    int32_t nID = kId;
    int32_t nReturnCode = 0;
    RECORD(_PACKET_RESPONSE_RECV_MAILS, FIELDS(nID, nReturnCode));
};

struct _PACKET_REQUEST_COUPON {
    static constexpr int32_t kId = Protocol::_PACKET_REQUEST_COUPON_ID;
    static constexpr int32_t kReplyId = Protocol::_PACKET_RESPONSE_COUPON_ID;
    int32_t nID = kId;
    // Optional for the same reason as the new nickname: no code at all can be told apart from an
    // empty one.
    std::optional<std::string> szCoupon;
    RECORD(_PACKET_REQUEST_COUPON, FIELDS(nID, szCoupon));
};

// Only says whether the coupon was taken. What it granted is not in this message.
struct _PACKET_RESPONSE_COUPON {
    static constexpr int32_t kId = Protocol::_PACKET_RESPONSE_COUPON_ID;
    int32_t nID = kId;
    int32_t nReturnCode = 0;
    RECORD(_PACKET_RESPONSE_COUPON, FIELDS(nID, nReturnCode));
};

struct _PACKET_REQUEST_CHANGE_PROFILE {
    static constexpr int32_t kId = Protocol::_PACKET_REQUEST_CHANGE_PROFILE_ID;
    static constexpr int32_t kReplyId = Protocol::_PACKET_RESPONSE_CHANGE_PROFILE_ID;
    int32_t nID = kId;
    int32_t nProfileID = 0;
    RECORD(_PACKET_REQUEST_CHANGE_PROFILE, FIELDS(nID, nProfileID));
};

struct _PACKET_RESPONSE_CHANGE_PROFILE {
    static constexpr int32_t kId = Protocol::_PACKET_RESPONSE_CHANGE_PROFILE_ID;
    int32_t nID = kId;
    int32_t nReturnCode = 0;
    // Repeats the chosen profile, so the receiver can apply the value from the reply and not the
    // one it had asked for.
    int32_t nProfileID = 0;
    RECORD(_PACKET_RESPONSE_CHANGE_PROFILE, FIELDS(nID, nReturnCode, nProfileID));
};

struct _PACKET_REQUEST_PROFILE {
    static constexpr int32_t kId = Protocol::_PACKET_REQUEST_PROFILE_ID;
    static constexpr int32_t kReplyId = Protocol::_PACKET_RESPONSE_PROFILE_ID;
    int32_t nID = kId;
    // Names the player to look up, which the request to change a profile does not need, as it
    // carries only the new profile id.
    int32_t dwPlayerID = 0;
    RECORD(_PACKET_REQUEST_PROFILE, FIELDS(nID, dwPlayerID));
};

// Has the same members as the reply to a profile change, so the id is what tells a lookup from a
// change. It does not repeat the player id.
struct _PACKET_RESPONSE_PROFILE {
    static constexpr int32_t kId = Protocol::_PACKET_RESPONSE_PROFILE_ID;
    int32_t nID = kId;
    int32_t nReturnCode = 0;
    int32_t nProfileID = 0;
    RECORD(_PACKET_RESPONSE_PROFILE, FIELDS(nID, nReturnCode, nProfileID));
};

/// Asks for the server's final stats.
struct _PACKET_REQUEST_GET_LAST_STRING {
    static constexpr int32_t kId = Protocol::_PACKET_REQUEST_GET_LAST_STRING_ID;
    static constexpr int32_t kReplyId = Protocol::_PACKET_RESPONSE_GET_LAST_STRING_ID;
    int32_t nID = kId;
    RECORD(_PACKET_REQUEST_GET_LAST_STRING, FIELDS(nID));
};

struct _PACKET_RESPONSE_GET_LAST_STRING {
    static constexpr int32_t kId = Protocol::_PACKET_RESPONSE_GET_LAST_STRING_ID;
    int32_t nID = kId;
    // Comes before nReturnCode, while the other replies here put the code straight after nID. Code
    // that reads fields by position must not assume the usual order.
    SharedList<std::string> LastAbility;
    int32_t nReturnCode = 0;
    RECORD(_PACKET_RESPONSE_GET_LAST_STRING, FIELDS(nID, LastAbility, nReturnCode));
};

} // namespace Zelqor::Packet
