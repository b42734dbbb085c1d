#include "engine/base/StableSort.h"
#include "engine/time/Time.h"
#include "flow/state/GameData.h"
#include "net/PacketManager.h"
#include "protocol/Extensions_Struct.h"
#include "protocol/packets/contents/GuildPackets.h"
#include "protocol/state/contents/GuildData.h"
#include "protocol/state/player/UserData.h"
#include "social/guild/InterGuildMember.h"
#include "social/guild/lobby/InterGuildJoin.h"
#include "ui/StoreReply.h"
#include "ui/UIPlayerInfo.h"

// The one copy of the player's guild, and the request that fetches any guild.

using namespace Zelqor;
using namespace Zelqor::Struct;
using namespace Zelqor::Packet;

namespace {

struct GuildCache {
    Shared<_GUILD_DATA> guild = MakeShared<_GUILD_DATA>();
    Shared<_GUILD_MEMBER_DATA> own;
    int64_t ticks = 0;
    /// Fetches sent, and how many of them a reply had come to: every fetch waiting hears the next reply, which
    /// counts a refusal once.
    int64_t fetchesSent = 0, fetchesAnswered = 0;
};

GuildCache& Cache() {
    static GuildCache cache;
    return cache;
}

} // namespace

const Shared<_GUILD_DATA>& InterGuildMember::GuildData() {
    return Cache().guild;
}

const Shared<_GUILD_MEMBER_DATA>& InterGuildMember::MyGuildMemberData() {
    return Cache().own;
}

int64_t InterGuildMember::updateTicks() {
    return Cache().ticks;
}

bool InterGuildMember::InGuild() {
    const auto& player = GameData::Inst()->UserData();
    return player && player->nGuildID() != 0;
}

void InterGuildMember::SortMembers(const SharedList<Shared<_GUILD_MEMBER_DATA>>& members) {
    members.RemoveIf(std::logical_not());
    StableSort(members, [](const auto& x, const auto& y) { return x->CompareTo(*y) < 0; });
}

void InterGuildMember::SetGuildData(const Shared<_GUILD_DATA>& guild) {
    auto& cache = Cache();
    cache.guild->Copy(guild);
    SortMembers(cache.guild->GuildMember);
    Extensions_Struct::UpdateRank(cache.guild->GuildPointRank);
    // Before the log-in there is no one to look for, and the entry found last stays.
    if (const auto& player = GameData::Inst()->UserData()) {
        cache.own = Extensions_Struct::FindMember(cache.guild, player->dwPlayerID);
        if (cache.own)
            BadgeManager::InstanceCheck("InterGuildMember.BadgeLottery");
    }
    cache.ticks = Time::LocalNow().Ticks();
}

void InterGuildJoin::Send_GuildInfo(int32_t nGuildID, Callback<const Shared<_GUILD_DATA>&> response) {
    // Every listener waiting for this reply hears it, so one that asked for another guild lets it pass, and a
    // refusal is counted once, not once for each of them.
    const int64_t fetch = ++Cache().fetchesSent;
    const auto handle = [nGuildID, response, fetch](const _PACKET_RESPONSE_GUILD_INFO& reply) {
        auto& cache = Cache();
        const bool first = fetch > cache.fetchesAnswered;
        if (first)
            cache.fetchesAnswered = cache.fetchesSent;
        if (reply.nReturnCode <= 0) {
            if (first)
                UIPlayerInfo::ErrorSign(1);
            return;
        }
        if (!reply.GuildData || reply.GuildData->nGuildID != nGuildID)
            return;
        InterGuildMember::SortMembers(reply.GuildData->GuildMember);
        response(reply.GuildData);
    };
    Network::Packets().Send_GuildInfo(HandleReply(handle), nGuildID);
}
