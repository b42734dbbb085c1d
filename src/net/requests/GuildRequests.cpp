/*
 * Packs guild operations into request structs and passes them with a typed listener to
 * SendRequest: listing and searching, founding and editing, membership, attendance, boss damage,
 * rewards and ranking. Several requests have no fields at all and are sent as an empty struct, so
 * the request type alone tells what is wanted. The DebugAction, where a method takes one, is
 * handed through unchanged; the guild list and the total point ranking have none. Methods do not
 * consult each other or remember a guild ID, so the caller must supply the ID wherever a signature
 * asks for it.
 */
#include "net/PacketManager.h"
#include "protocol/packets/contents/GuildPackets.h"

using namespace Zelqor::Packet;

namespace Network {

// nJoinType is the only filter value in this request. Finding a guild by name goes through
// Send_SearchGuild instead.
void PacketManager::Send_GuildList(const ReplyListener<_PACKET_RESPONSE_GUILD_LIST>& action, int32_t nJoinType) {
    SendRequest(action, _PACKET_REQUEST_GUILD_LIST{.nJoinType = nJoinType});
}

void PacketManager::Send_GetGuildDia(const ReplyListener<_PACKET_RESPONSE_GET_GUILD_DIA>& action,
                                     const DebugAction& actionDebug) {
    // The empty braces value-initialize the request. If a field is later added to this struct, the
    // line still compiles and sends that field's default, so the parameter list has to be extended
    // by hand.
    SendRequest(action, _PACKET_REQUEST_GET_GUILD_DIA{}, actionDebug);
}

// Four integers follow the three strings, and three strings of the same type stand side by side;
// the compiler cannot notice an exchange within either group. Nickname, guild name and intro are
// forwarded as given, with no length or emptiness test at this point.
void PacketManager::Send_RegistGuild(const ReplyListener<_PACKET_RESPONSE_REGIST_GUILD>& action, int32_t nPlayerID,
                                     const std::string& szNickName, const std::string& szGuildName,
                                     const std::string& szGuildIntro, int32_t nJoinType, int32_t nJoinLevel,
                                     int32_t nFlag, int32_t nEmblem, const DebugAction& actionDebug) {
    // Naming the fields ties each argument to its meaning, which matters with so many equal types.
    // Standard C++ wants the designators in declaration order, so a reordering of the struct must
    // be repeated here.
    SendRequest(action,
                _PACKET_REQUEST_REGIST_GUILD{.nPlayerID = nPlayerID,
                                             .szNickName = szNickName,
                                             .szGuildName = szGuildName,
                                             .szGuildIntro = szGuildIntro,
                                             .nJoinType = nJoinType,
                                             .nJoinLevel = nJoinLevel,
                                             .nFlag = nFlag,
                                             .nEmblem = nEmblem},
                actionDebug);
}

// Sends the complete set of five settings, not a difference. A caller who wants to alter only
// nEmblem still has to pass the current join type, join level, flag and intro. The request names
// no guild, unlike those that carry nGuildID.
void PacketManager::Send_ChangeGuildInfo(const ReplyListener<_PACKET_RESPONSE_CHANGE_GUILD_INFO>& action,
                                         int32_t nJoinType, int32_t nJoinLevel, int32_t nFlag, int32_t nEmblem,
                                         const std::string& szGuildIntro, const DebugAction& actionDebug) {
    SendRequest(action,
                _PACKET_REQUEST_CHANGE_GUILD_INFO{.nJoinType = nJoinType,
                                                  .nJoinLevel = nJoinLevel,
                                                  .nFlag = nFlag,
                                                  .nEmblem = nEmblem,
                                                  .szGuildIntro = szGuildIntro},
                actionDebug);
}

void PacketManager::Send_KickoutGuildMember(const ReplyListener<_PACKET_RESPONSE_KICKOUT_GUILD_MEMBER>& action,
                                            int32_t nKickOutPlayerID, const DebugAction& actionDebug) {
    SendRequest(action, _PACKET_REQUEST_KICKOUT_GUILD_MEMBER{.nKickOutPlayerID = nKickOutPlayerID}, actionDebug);
}

// The grade arrives as int32_t although its name starts like an enum, so callers holding a scoped
// enum must cast. With nChangePlayerID 1001 and eMemberGrade 2, exchanging the two would compile
// and ask for player 2 and grade 1001.
void PacketManager::Send_ChangeGuildMemberGrade(const ReplyListener<_PACKET_RESPONSE_CHANGE_GUILD_MEMBER_GRADE>& action,
                                                int32_t nChangePlayerID, int32_t eMemberGrade,
                                                const DebugAction& actionDebug) {
    SendRequest(
        action,
        _PACKET_REQUEST_CHANGE_GUILD_MEMBER_GRADE{.nChangePlayerID = nChangePlayerID, .eMemberGrade = eMemberGrade},
        actionDebug);
}

void PacketManager::Send_ApplyGuild(const ReplyListener<_PACKET_RESPONSE_APPLY_GUILD>& action, int32_t nGuildID,
                                    const DebugAction& actionDebug) {
    SendRequest(action, _PACKET_REQUEST_APPLY_GUILD{.nGuildID = nGuildID}, actionDebug);
}

void PacketManager::Send_LeaveGuild(const ReplyListener<_PACKET_RESPONSE_LEAVE_GUILD>& action, int32_t nGuildID,
                                    const DebugAction& actionDebug) {
    SendRequest(action, _PACKET_REQUEST_LEAVE_GUILD{.nGuildID = nGuildID}, actionDebug);
}

void PacketManager::Send_GuildInfo(const ReplyListener<_PACKET_RESPONSE_GUILD_INFO>& action, int32_t nGuildID,
                                   const DebugAction& actionDebug) {
    SendRequest(action, _PACKET_REQUEST_GUILD_INFO{.nGuildID = nGuildID}, actionDebug);
}

// The decision travels in nAllow and this method does not branch on it, so accepting and declining
// differ by the value passed and not by the method called. The player is named separately from the
// guild.
void PacketManager::Send_AllowGuildMember(const ReplyListener<_PACKET_RESPONSE_ALLOW_GUILD_MEMBER>& action,
                                          int32_t nGuildID, int32_t nAllowPlayerID, int32_t nAllow,
                                          const DebugAction& actionDebug) {
    SendRequest(
        action,
        _PACKET_REQUEST_ALLOW_GUILD_MEMBER{.nGuildID = nGuildID, .nAllowPlayerID = nAllowPlayerID, .nAllow = nAllow},
        actionDebug);
}

// Takes the same nGuildID form as Send_ApplyGuild but uses its own request and reply types, so the
// listener of an application cannot simply be reused for its cancellation.
void PacketManager::Send_ApplyGuildCancle(const ReplyListener<_PACKET_RESPONSE_APPLY_GUILD_CANCLE>& action,
                                          int32_t nGuildID, const DebugAction& actionDebug) {
    SendRequest(action, _PACKET_REQUEST_APPLY_GUILD_CANCLE{.nGuildID = nGuildID}, actionDebug);
}

// The name is placed in the request without trimming or case changes, so any normalising must
// happen before the call. An empty string is forwarded as well.
void PacketManager::Send_SearchGuild(const ReplyListener<_PACKET_RESPONSE_SEARCH_GUILD>& action,
                                     const std::string& szGuildName, const DebugAction& actionDebug) {
    SendRequest(action, _PACKET_REQUEST_SEARCH_GUILD{.szGuildName = szGuildName}, actionDebug);
}

void PacketManager::Send_GuildAttend(const ReplyListener<_PACKET_RESPONSE_GUILD_ATTEND>& action,
                                     const DebugAction& actionDebug) {
    SendRequest(action, _PACKET_REQUEST_GUILD_ATTEND{}, actionDebug);
}

void PacketManager::Send_GuildWeekReward(const ReplyListener<_PACKET_RESPONSE_GUILD_WEEK_REWARD>& action,
                                         const DebugAction& actionDebug) {
    SendRequest(action, _PACKET_REQUEST_GUILD_WEEK_REWARD{}, actionDebug);
}

void PacketManager::Send_DailyGuildDungeonReward(
    const ReplyListener<_PACKET_RESPONSE_DAILY_GUILD_DUNGEON_REWARD>& action, const DebugAction& actionDebug) {
    SendRequest(action, _PACKET_REQUEST_DAILY_GUILD_DUNGEON_REWARD{}, actionDebug);
}

// Damage is split into a double and an integer unit, and the two are not combined here. A call
// with dbDamage 12.5 and nDamageUnit 3 sends 12.5 and 3 as separate fields. Callers must therefore
// scale the value to the unit beforehand, and change both together.
void PacketManager::Send_GuildBossDamage(const ReplyListener<_PACKET_RESPONSE_GUILD_BOSS_DAMAGE>& action,
                                         double dbDamage, int32_t nDamageUnit, const DebugAction& actionDebug) {
    SendRequest(action, _PACKET_REQUEST_GUILD_BOSS_DAMAGE{.dbDamage = dbDamage, .nDamageUnit = nDamageUnit},
                actionDebug);
}

// Both nIndex and nAllReward are sent every time; a value in nAllReward does not make this method
// drop or reset nIndex, so callers should set both deliberately.
void PacketManager::Send_GuildBossDamageReward(const ReplyListener<_PACKET_RESPONSE_GUILD_BOSS_DAMAGE_REWARD>& action,
                                               int32_t nIndex, int32_t nAllReward, const DebugAction& actionDebug) {
    SendRequest(action, _PACKET_REQUEST_GUILD_BOSS_DAMAGE_REWARD{.nIndex = nIndex, .nAllReward = nAllReward},
                actionDebug);
}

void PacketManager::Send_WeekGuildRankingPointReward(
    const ReplyListener<_PACKET_RESPONSE_WEEK_GUILD_RANKING_POINT_REWARD>& action, const DebugAction& actionDebug) {
    SendRequest(action, _PACKET_REQUEST_WEEK_GUILD_RANKING_POINT_REWARD{}, actionDebug);
}

void PacketManager::Send_GuildTotalPointRanking(
    const ReplyListener<_PACKET_RESPONSE_GUILD_TOTAL_POINT_RANKING>& action) {
    SendRequest(action, _PACKET_REQUEST_GUILD_TOTAL_POINT_RANKING{});
}

} // namespace Network
