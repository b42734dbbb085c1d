/*
 * Sends the guild requests and, on success, writes the reply into the kept guild, the player's own
 * member entry or the user data. Where a caller passes a response, it runs last, so it reads the
 * state already updated. Replies that carry a whole guild go through Keep() and so through
 * SetGuildData(), which sorts the members, renews the ranks and finds the own entry again. The
 * badge functions at the end send nothing and only read that same state, so a change to it needs a
 * badge check after it, not before.
 */
#include "battle/hud/InterInGame.h"
#include "core/GameUtils.h"
#include "engine/base/Log.h"
#include "flow/state/GameData.h"
#include "net/PacketManager.h"
#include "protocol/ErrorCode.h"
#include "protocol/Extensions_Packet.h"
#include "protocol/Extensions_Struct.h"
#include "protocol/enums/BattleEnums.h"
#include "protocol/packets/contents/GuildPackets.h"
#include "protocol/state/contents/DungeonData.h"
#include "protocol/state/contents/GuildData.h"
#include "protocol/state/player/UserData.h"
#include "social/chat/InterChatting.h"
#include "social/guild/InterGuildMember.h"
#include "social/guild/boss/UIGuildMemberBoss.h"
#include "social/guild/ranking/UIGuildRanking.h"
#include "ui/StoreReply.h"
#include "ui/UIPlayerInfo.h"

// The guild window's requests, each with the state its reply writes, and the guild's red dots.

using namespace Zelqor;
using namespace Zelqor::Enum;
using namespace Zelqor::Struct;
using namespace Zelqor::Packet;

namespace {

// Null until there is user data, so callers test it or ask InGuild() first.
const Shared<_USER_DATA>& Player() {
    return GameData::Inst()->UserData();
}

/// The guild of a reply, which every update copies. A reply that leaves the guild out leaves the kept one as it is.
void Keep(const Shared<_GUILD_DATA>& guild) {
    // Without the test a success that brings no guild would be handed to SetGuildData() as null.
    if (guild)
        InterGuildMember::SetGuildData(guild);
}

/// The listener that hands a success to `store` and counts a refusal, unless `uncounted` takes it.
auto ReplyTo(auto store, auto uncounted) {
    // A code of 0 is a refusal too, as only positive codes reach `store`. `uncounted` runs for
    // refusals alone, may do work of its own, and returns true to keep the error from being
    // counted.
    return HandleReply([store, uncounted](const auto& reply) {
        if (reply.nReturnCode > 0)
            store(reply);
        else if (!uncounted(reply))
            UIPlayerInfo::ErrorSign(1);
    });
}

} // namespace

void InterGuildMember::Send_LeaveGuild(int32_t nGuildID, Callback<> response) {
    const auto store = [response](const _PACKET_RESPONSE_LEAVE_GUILD&) {
        // The guild id goes first: from here on InGuild() is false, for the badge check and for
        // the response as well. The own member entry is not reset here, so code that reads it has
        // to ask InGuild() too.
        if (const auto& player = Player())
            player->SetnGuildID(0);
        GameData::Inst()->ChangeGuildIApplyCount();
        // The qualified name calls the base's Clear() on the kept object itself, so everyone who
        // holds that object sees the change.
        GuildData()->_GUILD_BASE::Clear();
        InterChatting::LastTicks(0);
        BadgeManager::InstanceCheck("InterChatting.BadgeNewGuildChat");
        response();
    };
    Network::Packets().Send_LeaveGuild(StoreReply(store), nGuildID);
}

void InterGuildMember::Send_ChangeGuildInfo(int32_t nJoinType, int32_t nJoinLevel, int32_t nFlag, int32_t nEmblem,
                                            const std::string& szGuildIntro, Callback<> response) {
    const auto store = [response](const _PACKET_RESPONSE_CHANGE_GUILD_INFO& reply) {
        Keep(reply.GuildData);
        response();
    };
    Network::Packets().Send_ChangeGuildInfo(StoreReply(store), nJoinType, nJoinLevel, nFlag, nEmblem, szGuildIntro);
}

void InterGuildMember::Send_AllowGuildMember(int32_t nGuildID, int32_t nAllowPlayerID, int32_t nAllow,
                                             Callback<> response) {
    const auto store = [response](const _PACKET_RESPONSE_ALLOW_GUILD_MEMBER& reply) {
        Keep(reply.GuildData);
        response();
    };
    // Another officer answered first: the guild as it is now, if it is still ours, and no more.
    const auto taken = [](const _PACKET_RESPONSE_ALLOW_GUILD_MEMBER& reply) {
        if (reply.nReturnCode != ErrorCode::ERROR_AREADY_APPLY_GUILD)
            return false;
        GuildData()->Update(reply.GuildData);
        // The refusal is dealt with, so ReplyTo() counts no error. The caller's response does not
        // run in this case.
        return true;
    };
    Network::Packets().Send_AllowGuildMember(ReplyTo(store, taken), nGuildID, nAllowPlayerID, nAllow);
}

void InterGuildMember::Send_KickoutGuildMember(int32_t nKickOutPlayerID, Callback<> response) {
    // Nothing from the reply is stored: when the response runs, this function has not taken the
    // member out of the kept guild.
    const auto store = [response](const _PACKET_RESPONSE_KICKOUT_GUILD_MEMBER&) { response(); };
    Network::Packets().Send_KickoutGuildMember(StoreReply(store), nKickOutPlayerID);
}

void InterGuildMember::Send_ChangeGuildMemberGrade(int32_t nChangePlayerID, eGUILD_MEMBER_GRADE eMemberGrade,
                                                   Callback<> response) {
    const auto store = [nChangePlayerID, eMemberGrade, response](const _PACKET_RESPONSE_CHANGE_GUILD_MEMBER_GRADE&) {
        // The grade that was asked for is written, not one from the reply. The entry found belongs
        // to the kept guild, so rows sharing it see the new grade; a member who has left meanwhile
        // is skipped.
        if (const auto member = Extensions_Struct::FindMember(GuildData(), nChangePlayerID))
            member->eMemberGrade = eMemberGrade;
        response();
    };
    const auto tooMany = [](const _PACKET_RESPONSE_CHANGE_GUILD_MEMBER_GRADE& reply) {
        // Having too many sub-masters is an ordinary refusal: it is not counted as an error, and
        // the response does not run.
        return reply.nReturnCode == ErrorCode::ERROR_MAX_GUILD_SUB_MASTER;
    };
    Network::Packets().Send_ChangeGuildMemberGrade(ReplyTo(store, tooMany), nChangePlayerID,
                                                   static_cast<int32_t>(eMemberGrade));
}

bool InterGuildMember::Send_GetGuildDia(Callback<> response) {
    // One draw at a time. False means that nothing was sent and that this response will never run,
    // so a caller must not wait for it.
    if (Network::Packets().IsAwaiting<_PACKET_REQUEST_GET_GUILD_DIA>())
        return false;
    const auto store = [response](const _PACKET_RESPONSE_GET_GUILD_DIA& reply) {
        Log::Info("The guild lottery gave {0} diamonds", reply.nGetDia);
        // An index other than 0 marks the draw as taken, which turns BadgeLottery() off.
        if (const auto& own = MyGuildMemberData())
            own->nPickIndex = reply.nPickIndex;
        bool changed = false;
        // `changed` is a local captured by reference, so this relies on UpdatePoint() calling back
        // before it returns. However many points change, the display is refreshed once.
        Extensions_Packet::UpdatePoint(Player(), reply.llPoint, [&changed](const auto&) { changed = true; });
        if (changed)
            InterInGame::RefreshPoints();
        response();
    };
    Network::Packets().Send_GetGuildDia(StoreReply(store));
    return true;
}

void InterGuildMember::Send_GuildAttend(Callback<> response) {
    const auto store = [response](const _PACKET_RESPONSE_GUILD_ATTEND& reply) {
        Keep(reply.GuildData);
        response();
    };
    Network::Packets().Send_GuildAttend(StoreReply(store));
}

void InterGuildMember::Send_GuildBossDamage(double damage) {
    const auto store = [](const _PACKET_RESPONSE_GUILD_BOSS_DAMAGE& reply) {
        // The damage and its unit belong together and are stored as a pair, ahead of the badge
        // check below.
        if (const auto& player = Player()) {
            player->dbGuildBossDamage = reply.dbGuildBossDamage;
            player->nGuildBossUnit = reply.nGuildBossUnit;
        }
        Keep(reply.GuildData);
        BadgeManager::InstanceCheck("InterGuildMember.BadgeBossReward");
    };
    // The damage travels as a mantissa and a unit instead of one large number.
    const auto [mantissa, unit] = GameUtils::GetSplitNumber(damage);
    Network::Packets().Send_GuildBossDamage(StoreReply(store), mantissa, unit);
}

// Red dots

bool InterGuildMember::BadgeAwaiter(const BadgeManager::Arguments& /*arguments*/) {
    const auto& own = MyGuildMemberData();
    // The null test of `own` has to stand before IsAuthority(). Only members with authority see
    // the dot, and only while someone is waiting.
    return InGuild() && own && own->IsAuthority() && Extensions_Struct::GetAwaiterCount(GuildData()) > 0;
}

bool InterGuildMember::BadgeLottery(const BadgeManager::Arguments& /*arguments*/) {
    const auto& own = MyGuildMemberData();
    // The guild must have spent at least 100 diamonds, so 99 gives no dot, and the member must not
    // have drawn yet.
    if (!InGuild() || !own || !own->IsMember() || GuildData()->nSumUseDia < 100 || own->nPickIndex != 0)
        return false;
    // Measured by the server's clock, and strictly more than a day: a member who joined exactly 24
    // hours ago has no dot yet.
    return GameData::Inst()->GetServerDateTimeNow() - own->GetJoinTime() > TimeSpan::FromHours(24);
}

bool InterGuildMember::BadgeDungeonReward(const BadgeManager::Arguments& /*arguments*/) {
    const auto& player = Player();
    // InGuild() must be asked first, as it is what rules out a null player for the second test.
    if (!InGuild() || player->nDailyGuildDungeonReward != 0)
        return false;
    // One guild dungeon record with a positive id is enough.
    for (const auto& dungeon : player->DungeonData)
        if (dungeon && dungeon->nType == ZONETYPE_GUILD_DUNGEON && dungeon->nDungeonID > 0)
            return true;
    return false;
}

bool InterGuildMember::BadgeBossReward(const BadgeManager::Arguments& /*arguments*/) {
    return InGuild() && UIGuildMemberBoss::IsReward();
}

bool InterGuildMember::BadgeRankingReward(const BadgeManager::Arguments& /*arguments*/) {
    const auto& own = MyGuildMemberData();
    if (!InGuild() || !own || own->nWeekRankingReward != 0)
        return false;
    const int32_t playerID = Player()->dwPlayerID;
    // Being in the list at all earns the dot; the place in it does not matter.
    for (const auto& rank : GuildData()->GuildPointRank)
        if (rank && rank->nPlayerID == playerID)
            return true;
    return false;
}

bool InterGuildMember::BadgeGuildRankingReward(const BadgeManager::Arguments& /*arguments*/) {
    // rankWeek is 0 for the own place until a ranking has given one, so there is no dot before
    // that. InGuild() comes first because Player() is dereferenced last.
    return InGuild() && UIGuildRanking::rankWeek.my.nRanking != 0 && Player()->nWeekGuildPointRankingReward == 0;
}

bool InterGuildMember::BadgeShop(const BadgeManager::Arguments& /*arguments*/) {
    return false;
}
