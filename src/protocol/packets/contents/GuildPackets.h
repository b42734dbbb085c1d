/*
 * Declares the messages for the guild life cycle: founding, searching, applying, admitting,
 * changing grades, leaving, and the guild's rewards, buffs, boss damage and ranking. Requests
 * mostly carry small ids and settings, while many replies return a whole _GUILD_DATA record, so a
 * receiver can replace its copy instead of patching it. Applications form a second strand, in
 * which several messages carry the list of guilds applied to. Some messages are sent without a
 * request, to deliver the same guild or application data.
 */
#pragma once

#include "engine/Prelude.h"
#include "protocol/PacketIds.h"
#include "protocol/state/DateTimePair.h"
#include "protocol/state/contents/GuildData.h"
#include "protocol/state/player/TimedData.h"
#include "protocol/state/player/UserData.h"

namespace Zelqor::Packet {

struct _PACKET_REQUEST_GUILD_BUFF_APPLY {
    static constexpr int32_t kId = Protocol::_PACKET_REQUEST_GUILD_BUFF_APPLY_ID;
    static constexpr int32_t kReplyId = Protocol::_PACKET_RESPONSE_GUILD_BUFF_APPLY_ID;
    int32_t nID = kId;
    int32_t nGuildID = 0;
    // The buff is chosen by a shop id, not a buff id. The resulting buffs come back in the reply's
    // BuffData.
    int32_t nShopID = 0;
    RECORD(_PACKET_REQUEST_GUILD_BUFF_APPLY, FIELDS(nID, nGuildID, nShopID));
};

struct _PACKET_RESPONSE_GUILD_BUFF_APPLY {
    static constexpr int32_t kId = Protocol::_PACKET_RESPONSE_GUILD_BUFF_APPLY_ID;
    int32_t nID = kId;
    int32_t nReturnCode = 0;
    // Applying a buff returns points, guild, buffs and abilities together, so a receiver should
    // update them as one step to avoid showing new buffs beside old abilities.
    SharedList<int64_t> llPoint;
    Shared<Struct::_GUILD_DATA> GuildData;
    SharedList<Shared<Struct::_BUFF_DATA>> BuffData;
    SharedList<int64_t> llAbility;
    // Ability values appear here as strings, while llAbility holds 64-bit integers. The two lists
    // need different parsing and can't be swapped.
    SharedList<std::string> LastAbility;
    float fPenetRate = 0;
    float fHitRate = 0;
    int32_t nPenalty = 0;
    RECORD(_PACKET_RESPONSE_GUILD_BUFF_APPLY, FIELDS(nID, nReturnCode, llPoint, GuildData, BuffData, llAbility,
                                                     LastAbility, fPenetRate, fHitRate, nPenalty));
};

struct _PACKET_REQUEST_GUILD_LIST {
    static constexpr int32_t kId = Protocol::_PACKET_REQUEST_GUILD_LIST_ID;
    // The constant is spelled RESPONE while the struct says RESPONSE, so a text search for the
    // struct name won't find it. The same spelling recurs in several ids below.
    static constexpr int32_t kReplyId = Protocol::_PACKET_RESPONE_GUILD_LIST_ID;
    int32_t nID = kId;
    int32_t nJoinType = 0;
    RECORD(_PACKET_REQUEST_GUILD_LIST, FIELDS(nID, nJoinType));
};

struct _PACKET_RESPONSE_GUILD_LIST {
    static constexpr int32_t kId = Protocol::_PACKET_RESPONE_GUILD_LIST_ID;
    int32_t nID = kId;
    int32_t nReturnCode = 0;
    // Repeats the join type from the request, so a late reply can be matched to the filter it was
    // made for.
    int32_t nJoinType = 0;
    SharedList<Shared<Struct::_GUILD_BASE>> GuildList;
    RECORD(_PACKET_RESPONSE_GUILD_LIST, FIELDS(nID, nReturnCode, nJoinType, GuildList));
};

struct _PACKET_REQUEST_GET_GUILD_DIA {
    static constexpr int32_t kId = Protocol::_PACKET_REQUEST_GET_GUILD_DIA_ID;
    static constexpr int32_t kReplyId = Protocol::_PACKET_RESPONE_GET_GUILD_DIA_ID;
    int32_t nID = kId;
    RECORD(_PACKET_REQUEST_GET_GUILD_DIA, FIELDS(nID));
};

struct _PACKET_RESPONSE_GET_GUILD_DIA {
    static constexpr int32_t kId = Protocol::_PACKET_RESPONE_GET_GUILD_DIA_ID;
    int32_t nID = kId;
    int32_t nReturnCode = 0;
    SharedList<int64_t> llPoint;
    // The amount gained in this claim is separate from llPoint, so a receiver that adds it to a
    // balance already taken from llPoint could count it twice.
    int64_t nGetDia = 0;
    int32_t nPickIndex = 0;
    RECORD(_PACKET_RESPONSE_GET_GUILD_DIA, FIELDS(nID, nReturnCode, llPoint, nGetDia, nPickIndex));
};

struct _PACKET_REQUEST_REGIST_GUILD {
    static constexpr int32_t kId = Protocol::_PACKET_REQUEST_REGIST_GUILD_ID;
    static constexpr int32_t kReplyId = Protocol::_PACKET_RESPONSE_REGIST_GUILD_ID;
    int32_t nID = kId;
    int32_t nPlayerID = 0;
    // The three texts are optional, so each can be absent independently. The numeric settings have
    // no such state: leaving one out sends 0.
    std::optional<std::string> szNickName;
    std::optional<std::string> szGuildName;
    std::optional<std::string> szGuildIntro;
    int32_t nJoinType = 0;
    int32_t nJoinLevel = 0;
    int32_t nFlag = 0;
    int32_t nEmblem = 0;
    RECORD(_PACKET_REQUEST_REGIST_GUILD,
           FIELDS(nID, nPlayerID, szNickName, szGuildName, szGuildIntro, nJoinType, nJoinLevel, nFlag, nEmblem));
};

struct _PACKET_RESPONSE_REGIST_GUILD {
    static constexpr int32_t kId = Protocol::_PACKET_RESPONSE_REGIST_GUILD_ID;
    int32_t nID = kId;
    int32_t nReturnCode = 0;
    Shared<Struct::_GUILD_DATA> GuildData;
    SharedList<int64_t> llPoint;
    RECORD(_PACKET_RESPONSE_REGIST_GUILD, FIELDS(nID, nReturnCode, GuildData, llPoint));
};

// Carries all the settings at once with no marker for "unchanged". To alter only the emblem, a
// sender must also fill in the current join type, level and flag, or they go out as 0. Only the
// introduction text can be left absent.
struct _PACKET_REQUEST_CHANGE_GUILD_INFO {
    static constexpr int32_t kId = Protocol::_PACKET_REQUEST_CHANGE_GUILD_INFO_ID;
    static constexpr int32_t kReplyId = Protocol::_PACKET_RESPONSE_CHANGE_GUILD_INFO_ID;
    int32_t nID = kId;
    int32_t nJoinType = 0;
    int32_t nJoinLevel = 0;
    int32_t nFlag = 0;
    int32_t nEmblem = 0;
    std::optional<std::string> szGuildIntro;
    RECORD(_PACKET_REQUEST_CHANGE_GUILD_INFO, FIELDS(nID, nJoinType, nJoinLevel, nFlag, nEmblem, szGuildIntro));
};

struct _PACKET_RESPONSE_CHANGE_GUILD_INFO {
    static constexpr int32_t kId = Protocol::_PACKET_RESPONSE_CHANGE_GUILD_INFO_ID;
    int32_t nID = kId;
    int32_t nReturnCode = 0;
    Shared<Struct::_GUILD_DATA> GuildData;
    RECORD(_PACKET_RESPONSE_CHANGE_GUILD_INFO, FIELDS(nID, nReturnCode, GuildData));
};

struct _PACKET_REQUEST_KICKOUT_GUILD_MEMBER {
    static constexpr int32_t kId = Protocol::_PACKET_REQUEST_KICKOUT_GUILD_MEMBER_ID;
    static constexpr int32_t kReplyId = Protocol::_PACKET_RESPONSE_KICKOUT_GUILD_MEMBER_ID;
    int32_t nID = kId;
    // Only the target player is named. The guild isn't in the message, so the receiver has to
    // determine it by other means.
    int32_t nKickOutPlayerID = 0;
    RECORD(_PACKET_REQUEST_KICKOUT_GUILD_MEMBER, FIELDS(nID, nKickOutPlayerID));
};

struct _PACKET_RESPONSE_KICKOUT_GUILD_MEMBER {
    static constexpr int32_t kId = Protocol::_PACKET_RESPONSE_KICKOUT_GUILD_MEMBER_ID;
    int32_t nID = kId;
    int32_t nReturnCode = 0;
    Shared<Struct::_GUILD_DATA> GuildData;
    RECORD(_PACKET_RESPONSE_KICKOUT_GUILD_MEMBER, FIELDS(nID, nReturnCode, GuildData));
};

// Like the kick request, this one names no guild, only the member and the new grade.
struct _PACKET_REQUEST_CHANGE_GUILD_MEMBER_GRADE {
    static constexpr int32_t kId = Protocol::_PACKET_REQUEST_CHANGE_GUILD_MEMBER_GRADE_ID;
    static constexpr int32_t kReplyId = Protocol::_PACKET_RESPONE_CHANGE_GUILD_MEMBER_GRADE_ID;
    int32_t nID = kId;
    int32_t nChangePlayerID = 0;
    int32_t eMemberGrade = 0; ///< An `eGUILD_MEMBER_GRADE`.
    RECORD(_PACKET_REQUEST_CHANGE_GUILD_MEMBER_GRADE, FIELDS(nID, nChangePlayerID, eMemberGrade));
};

struct _PACKET_RESPONSE_CHANGE_GUILD_MEMBER_GRADE {
    static constexpr int32_t kId = Protocol::_PACKET_RESPONE_CHANGE_GUILD_MEMBER_GRADE_ID;
    int32_t nID = kId;
    int32_t nReturnCode = 0;
    Shared<Struct::_GUILD_DATA> GuildData;
    RECORD(_PACKET_RESPONSE_CHANGE_GUILD_MEMBER_GRADE, FIELDS(nID, nReturnCode, GuildData));
};

// Delivers the application list without being asked and has no return code. The apply and cancel
// replies carry the same list type, so all three can feed one stored list.
struct _PACKET_SEND_APPLY_GUILD_LIST {
    static constexpr int32_t kId = Protocol::_PACKET_SEND_APPLY_GUILD_LIST_ID;
    int32_t nID = kId;
    SharedList<Shared<Struct::_GUILD_ID>> ApplyGuildList;
    RECORD(_PACKET_SEND_APPLY_GUILD_LIST, FIELDS(nID, ApplyGuildList));
};

struct _PACKET_REQUEST_APPLY_GUILD {
    static constexpr int32_t kId = Protocol::_PACKET_REQUEST_APPLY_GUILD_ID;
    static constexpr int32_t kReplyId = Protocol::_PACKET_RESPONSE_APPLY_GUILD_ID;
    int32_t nID = kId;
    int32_t nGuildID = 0;
    RECORD(_PACKET_REQUEST_APPLY_GUILD, FIELDS(nID, nGuildID));
};

struct _PACKET_RESPONSE_APPLY_GUILD {
    static constexpr int32_t kId = Protocol::_PACKET_RESPONSE_APPLY_GUILD_ID;
    int32_t nID = kId;
    int32_t nReturnCode = 0;
    // Repeats the guild id from the request, which ties the return code to one application when
    // several are under way.
    int32_t nGuildID = 0;
    SharedList<Shared<Struct::_GUILD_ID>> ApplyGuildList;
    // The reply has room for a full guild record as well as the application list. The cancel reply
    // has only the list.
    Shared<Struct::_GUILD_DATA> GuildData;
    SharedList<int64_t> llPoint;
    RECORD(_PACKET_RESPONSE_APPLY_GUILD, FIELDS(nID, nReturnCode, nGuildID, ApplyGuildList, GuildData, llPoint));
};

struct _PACKET_REQUEST_LEAVE_GUILD {
    static constexpr int32_t kId = Protocol::_PACKET_REQUEST_LEAVE_GUILD_ID;
    static constexpr int32_t kReplyId = Protocol::_PACKET_RESPONSE_LEAVE_GUILD_ID;
    int32_t nID = kId;
    int32_t nGuildID = 0;
    RECORD(_PACKET_REQUEST_LEAVE_GUILD, FIELDS(nID, nGuildID));
};

struct _PACKET_RESPONSE_LEAVE_GUILD {
    static constexpr int32_t kId = Protocol::_PACKET_RESPONSE_LEAVE_GUILD_ID;
    int32_t nID = kId;
    // The return code is the whole answer. No guild record or application list follows, so a
    // receiver must clear its own guild state on the strength of this value alone.
    int32_t nReturnCode = 0;
    RECORD(_PACKET_RESPONSE_LEAVE_GUILD, FIELDS(nID, nReturnCode));
};

struct _PACKET_REQUEST_GUILD_INFO {
    static constexpr int32_t kId = Protocol::_PACKET_REQUEST_GUILD_INFO_ID;
    static constexpr int32_t kReplyId = Protocol::_PACKET_RESPONE_GUILD_INFO_ID;
    int32_t nID = kId;
    // Asks about a guild by id, so the record in the reply may describe a guild other than the
    // player's own. Check this before overwriting stored data.
    int32_t nGuildID = 0;
    RECORD(_PACKET_REQUEST_GUILD_INFO, FIELDS(nID, nGuildID));
};

struct _PACKET_RESPONSE_GUILD_INFO {
    static constexpr int32_t kId = Protocol::_PACKET_RESPONE_GUILD_INFO_ID;
    int32_t nID = kId;
    int32_t nReturnCode = 0;
    Shared<Struct::_GUILD_DATA> GuildData;
    RECORD(_PACKET_RESPONSE_GUILD_INFO, FIELDS(nID, nReturnCode, GuildData));
};

// Has the same guild record as _PACKET_RESPONSE_GUILD_INFO but no return code, since no request
// precedes it.
struct _PACKET_SEND_GUILD_INFO {
    static constexpr int32_t kId = Protocol::_PACKET_SEND_GUILD_INFO_ID;
    int32_t nID = kId;
    Shared<Struct::_GUILD_DATA> GuildData;
    RECORD(_PACKET_SEND_GUILD_INFO, FIELDS(nID, GuildData));
};

// nAllow defaults to 0, which means rejection. A sender that forgets to set it turns the applicant
// away instead of leaving the question open.
struct _PACKET_REQUEST_ALLOW_GUILD_MEMBER {
    static constexpr int32_t kId = Protocol::_PACKET_REQUEST_ALLOW_GUILD_MEMBER_ID;
    static constexpr int32_t kReplyId = Protocol::_PACKET_RESPONE_ALLOW_GUILD_MEMBER_ID;
    int32_t nID = kId;
    int32_t nGuildID = 0;
    int32_t nAllowPlayerID = 0;
    int32_t nAllow = 0; ///< 1 admits the applicant, 0 rejects.
    RECORD(_PACKET_REQUEST_ALLOW_GUILD_MEMBER, FIELDS(nID, nGuildID, nAllowPlayerID, nAllow));
};

struct _PACKET_RESPONSE_ALLOW_GUILD_MEMBER {
    static constexpr int32_t kId = Protocol::_PACKET_RESPONE_ALLOW_GUILD_MEMBER_ID;
    int32_t nID = kId;
    int32_t nReturnCode = 0;
    Shared<Struct::_GUILD_DATA> GuildData;
    RECORD(_PACKET_RESPONSE_ALLOW_GUILD_MEMBER, FIELDS(nID, nReturnCode, GuildData));
};

// CANCLE is the spelling in the struct names and in both id constants, so it has to be typed that
// way in code and searches.
struct _PACKET_REQUEST_APPLY_GUILD_CANCLE {
    static constexpr int32_t kId = Protocol::_PACKET_REQUEST_APPLY_GUILD_CANCLE_ID;
    static constexpr int32_t kReplyId = Protocol::_PACKET_RESPONE_APPLY_GUILD_CANCLE_ID;
    int32_t nID = kId;
    int32_t nGuildID = 0;
    RECORD(_PACKET_REQUEST_APPLY_GUILD_CANCLE, FIELDS(nID, nGuildID));
};

struct _PACKET_RESPONSE_APPLY_GUILD_CANCLE {
    static constexpr int32_t kId = Protocol::_PACKET_RESPONE_APPLY_GUILD_CANCLE_ID;
    int32_t nID = kId;
    int32_t nReturnCode = 0;
    // Returns the list and not just the cancelled id, so the receiver can replace its copy without
    // removing the entry itself.
    SharedList<Shared<Struct::_GUILD_ID>> ApplyGuildList;
    RECORD(_PACKET_RESPONSE_APPLY_GUILD_CANCLE, FIELDS(nID, nReturnCode, ApplyGuildList));
};

struct _PACKET_SEND_GUILD_PLAYER_INFO {
    static constexpr int32_t kId = Protocol::_PACKET_SEND_GUILD_PLAYER_INFO_ID;
    int32_t nID = kId;
    int32_t nReturnCode = 0;
    // A plain int32_t with no enum named here, so the type puts no limits on the value.
    int32_t nType = 0;
    int32_t nGuildID = 0;
    // A single shared record, while the daily messages hold _DATETIME in a list. Code written for
    // those lists can't take this member as it is.
    Shared<Struct::_DATETIME> LastGuildTime;
    SharedList<Shared<Struct::_GUILD_ID>> ApplyGuildList;
    RECORD(_PACKET_SEND_GUILD_PLAYER_INFO, FIELDS(nID, nReturnCode, nType, nGuildID, LastGuildTime, ApplyGuildList));
};

struct _PACKET_REQUEST_SEARCH_GUILD {
    static constexpr int32_t kId = Protocol::_PACKET_REQUEST_SEARCH_GUILD_ID;
    static constexpr int32_t kReplyId = Protocol::_PACKET_RESPONE_SEARCH_GUILD_ID;
    int32_t nID = kId;
    // A search without a name and a search for an empty name are different states here, so the
    // receiver has to decide on both.
    std::optional<std::string> szGuildName;
    RECORD(_PACKET_REQUEST_SEARCH_GUILD, FIELDS(nID, szGuildName));
};

struct _PACKET_RESPONSE_SEARCH_GUILD {
    static constexpr int32_t kId = Protocol::_PACKET_RESPONE_SEARCH_GUILD_ID;
    int32_t nID = kId;
    int32_t nReturnCode = 0;
    // Uses the same _GUILD_BASE entries as the guild list reply, so the same display code can
    // serve both. This reply has no nJoinType to match against.
    SharedList<Shared<Struct::_GUILD_BASE>> GuildList;
    RECORD(_PACKET_RESPONSE_SEARCH_GUILD, FIELDS(nID, nReturnCode, GuildList));
};

struct _PACKET_REQUEST_GUILD_ATTEND {
    static constexpr int32_t kId = Protocol::_PACKET_REQUEST_GUILD_ATTEND_ID;
    static constexpr int32_t kReplyId = Protocol::_PACKET_RESPONSE_GUILD_ATTEND_ID;
    int32_t nID = kId;
    RECORD(_PACKET_REQUEST_GUILD_ATTEND, FIELDS(nID));
};

// Shares its members with the founding and week reward replies: return code, guild record and
// points. Only the id separates them.
struct _PACKET_RESPONSE_GUILD_ATTEND {
    static constexpr int32_t kId = Protocol::_PACKET_RESPONSE_GUILD_ATTEND_ID;
    int32_t nID = kId;
    int32_t nReturnCode = 0;
    Shared<Struct::_GUILD_DATA> GuildData;
    SharedList<int64_t> llPoint;
    RECORD(_PACKET_RESPONSE_GUILD_ATTEND, FIELDS(nID, nReturnCode, GuildData, llPoint));
};

struct _PACKET_REQUEST_GUILD_WEEK_REWARD {
    static constexpr int32_t kId = Protocol::_PACKET_REQUEST_GUILD_WEEK_REWARD_ID;
    // The constant has no GUILD in its name, unlike the struct it belongs to. The response below
    // uses the same one, and the two must stay equal for the reply to be matched.
    static constexpr int32_t kReplyId = Protocol::_PACKET_RESPONSE_WEEK_REWARD_ID;
    int32_t nID = kId;
    RECORD(_PACKET_REQUEST_GUILD_WEEK_REWARD, FIELDS(nID));
};

struct _PACKET_RESPONSE_GUILD_WEEK_REWARD {
    static constexpr int32_t kId = Protocol::_PACKET_RESPONSE_WEEK_REWARD_ID;
    int32_t nID = kId;
    int32_t nReturnCode = 0;
    Shared<Struct::_GUILD_DATA> GuildData;
    SharedList<int64_t> llPoint;
    RECORD(_PACKET_RESPONSE_GUILD_WEEK_REWARD, FIELDS(nID, nReturnCode, GuildData, llPoint));
};

struct _PACKET_REQUEST_DAILY_GUILD_DUNGEON_REWARD {
    static constexpr int32_t kId = Protocol::_PACKET_REQUEST_DAILY_GUILD_DUNGEON_REWARD_ID;
    static constexpr int32_t kReplyId = Protocol::_PACKET_RESPONSE_DAILY_GUILD_DUNGEON_REWARD_ID;
    int32_t nID = kId;
    RECORD(_PACKET_REQUEST_DAILY_GUILD_DUNGEON_REWARD, FIELDS(nID));
};

struct _PACKET_RESPONSE_DAILY_GUILD_DUNGEON_REWARD {
    static constexpr int32_t kId = Protocol::_PACKET_RESPONSE_DAILY_GUILD_DUNGEON_REWARD_ID;
    int32_t nID = kId;
    int32_t nReturnCode = 0;
    // The daily info broadcast holds a counter with the same name, so a stored copy has to follow
    // both messages.
    int32_t nDailyGuildDungeonReward = 0;
    RECORD(_PACKET_RESPONSE_DAILY_GUILD_DUNGEON_REWARD, FIELDS(nID, nReturnCode, nDailyGuildDungeonReward));
};

/// The damage is `dbDamage` times 1000 to the power of `nDamageUnit`.
struct _PACKET_REQUEST_GUILD_BOSS_DAMAGE {
    static constexpr int32_t kId = Protocol::_PACKET_REQUEST_GUILD_BOSS_DAMAGE_ID;
    static constexpr int32_t kReplyId = Protocol::_PACKET_RESPONSE_GUILD_BOSS_DAMAGE_ID;
    int32_t nID = kId;
    // With dbDamage 2.5 and nDamageUnit 2, the damage is 2.5 times 1000 times 1000, or 2500000.
    // The same damage can be written in several ways: 1500 with unit 0 equals 1.5 with unit 1.
    // Bring both sides to the same unit before comparing or adding.
    double dbDamage = 0;
    // Unit 0 leaves the number as it is, because 1000 to the power of 0 is 1. The type also allows
    // negative units, which would shrink the value, and very large ones: 1000 to the power of 103
    // already exceeds what a double can hold.
    int32_t nDamageUnit = 0;
    RECORD(_PACKET_REQUEST_GUILD_BOSS_DAMAGE, FIELDS(nID, dbDamage, nDamageUnit));
};

struct _PACKET_RESPONSE_GUILD_BOSS_DAMAGE {
    static constexpr int32_t kId = Protocol::_PACKET_RESPONSE_GUILD_BOSS_DAMAGE_ID;
    int32_t nID = kId;
    int32_t nReturnCode = 0;
    Shared<Struct::_GUILD_DATA> GuildData;
    SharedList<int64_t> llPoint;
    // Number and unit are split in the reply too. Store and update the two together, since a new
    // number beside an old unit would be wrong by factors of 1000.
    double dbGuildBossDamage = 0;
    int32_t nGuildBossUnit = 0;
    RECORD(_PACKET_RESPONSE_GUILD_BOSS_DAMAGE,
           FIELDS(nID, nReturnCode, GuildData, llPoint, dbGuildBossDamage, nGuildBossUnit));
};

struct _PACKET_REQUEST_GUILD_BOSS_DAMAGE_REWARD {
    static constexpr int32_t kId = Protocol::_PACKET_REQUEST_GUILD_BOSS_DAMAGE_REWARD_ID;
    static constexpr int32_t kReplyId = Protocol::_PACKET_RESPONSE_GUILD_BOSS_DAMAGE_REWARD_ID;
    int32_t nID = kId;
    int32_t nIndex = 0;
    // An int32_t sent along with nIndex in every request, with 0 as its default. Nothing in the
    // struct stops both from being set, so the receiver decides which one takes precedence.
    int32_t nAllReward = 0;
    RECORD(_PACKET_REQUEST_GUILD_BOSS_DAMAGE_REWARD, FIELDS(nID, nIndex, nAllReward));
};

struct _PACKET_RESPONSE_GUILD_BOSS_DAMAGE_REWARD {
    static constexpr int32_t kId = Protocol::_PACKET_RESPONSE_GUILD_BOSS_DAMAGE_REWARD_ID;
    int32_t nID = kId;
    int32_t nReturnCode = 0;
    // Returns a list of reward entries but neither a guild record nor points, unlike the boss
    // damage reply.
    SharedList<Shared<Struct::_BOSSDAMAGE_REWARD>> BossDamageReward;
    RECORD(_PACKET_RESPONSE_GUILD_BOSS_DAMAGE_REWARD, FIELDS(nID, nReturnCode, BossDamageReward));
};

struct _PACKET_REQUEST_WEEK_GUILD_RANKING_POINT_REWARD {
    static constexpr int32_t kId = Protocol::_PACKET_REQUEST_WEEK_GUILD_RANKING_POINT_REWARD_ID;
    static constexpr int32_t kReplyId = Protocol::_PACKET_RESPONSE_WEEK_GUILD_RANKING_POINT_REWARD_ID;
    int32_t nID = kId;
    RECORD(_PACKET_REQUEST_WEEK_GUILD_RANKING_POINT_REWARD, FIELDS(nID));
};

struct _PACKET_RESPONSE_WEEK_GUILD_RANKING_POINT_REWARD {
    static constexpr int32_t kId = Protocol::_PACKET_RESPONSE_WEEK_GUILD_RANKING_POINT_REWARD_ID;
    int32_t nID = kId;
    int32_t nReturnCode = 0;
    // Also present in the daily info broadcast under the same name, so both messages can update
    // the stored value.
    int32_t nWeekGuildPointRankingReward = 0;
    int32_t nRanking = 0;
    RECORD(_PACKET_RESPONSE_WEEK_GUILD_RANKING_POINT_REWARD,
           FIELDS(nID, nReturnCode, nWeekGuildPointRankingReward, nRanking));
};

struct _PACKET_REQUEST_GUILD_TOTAL_POINT_RANKING {
    static constexpr int32_t kId = Protocol::_PACKET_REQUEST_GUILD_TOTAL_POINT_RANKING_ID;
    static constexpr int32_t kReplyId = Protocol::_PACKET_RESPONSE_GUILD_TOTAL_POINT_RANKING_ID;
    int32_t nID = kId;
    RECORD(_PACKET_REQUEST_GUILD_TOTAL_POINT_RANKING, FIELDS(nID));
};

struct _PACKET_RESPONSE_GUILD_TOTAL_POINT_RANKING {
    static constexpr int32_t kId = Protocol::_PACKET_RESPONSE_GUILD_TOTAL_POINT_RANKING_ID;
    int32_t nID = kId;
    // This reply has no nReturnCode, so a handler can't use the common success check and has to
    // read nRankingOpen and the two ranks directly.
    int32_t nRankingOpen = 0;
    int32_t nRanking = 0;
    // The current and the last rank both default to 0, so an unset rank can't be told from a rank
    // sent as 0.
    int32_t nLastRanking = 0;
    RECORD(_PACKET_RESPONSE_GUILD_TOTAL_POINT_RANKING, FIELDS(nID, nRankingOpen, nRanking, nLastRanking));
};

} // namespace Zelqor::Packet
