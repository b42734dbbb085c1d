/*
 * Hooks the guild windows up to the pushes and queries that the network layer raises through
 * PushHooks. The handlers capture no window; those that work on one ask Opened() when they run and
 * do nothing if it is closed. Guild data takes the direct way into the kept copy through
 * SetGuildData().
 */
#include "engine/scene/SceneObject.h"
#include "flow/state/GameData.h"
#include "net/PushHooks.h"
#include "protocol/state/contents/GuildData.h"
#include "protocol/state/player/UserData.h"
#include "social/guild/InterGuildMember.h"
#include "social/guild/info/UIGuildMemberGuildDetail.h"
#include "social/guild/info/UIGuildMemberPanels.h"
#include "social/guild/lobby/InterGuildJoin.h"
#include "social/guild/ranking/UIGuildRanking.h"
#include "ui/badges/BadgeManager.h"

void ConnectGuild() {
    PushHooks::guildDataReceived.Connect([](const auto& guild) { InterGuildMember::SetGuildData(guild); });
    PushHooks::ownGuildMember.Connect([] { return InterGuildMember::MyGuildMemberData(); });
    // A change of the guild reopens the applicants' list, if the home window shows it.
    PushHooks::guildMembersChanged.Connect([] {
        const auto home = InterGuildMember::Opened();
        const auto tab = home ? home->GuildDetail() : Ref<UIGuildMemberGuildDetail>();
        // A list that exists but is hidden is left alone.
        if (const auto waiting = tab ? tab->WaitList() : Ref<UIGuildMemberWaitList>();
            waiting && waiting->Object()->ActiveInHierarchy())
            waiting->OnOpen();
    });
    PushHooks::guildApplicationsChanged.Connect([] { InterGuildJoin::OnApplicationsChanged(); });
    PushHooks::closeGuildJoinWindow.Connect([] {
        if (const auto lobby = InterGuildJoin::Opened())
            lobby->OnClose();
    });
    PushHooks::closeGuildMemberWindow.Connect([] {
        if (const auto home = InterGuildMember::Opened())
            home->OnClose();
    });
    // The home window draws the new day's guild, which is not kept, and last week's ranking is asked again.
    PushHooks::guildDayBegan.Connect([] {
        // InGuild() is true only with user data present, which the request below dereferences.
        if (!InterGuildMember::Opened() || !InterGuildMember::InGuild())
            return;
        InterGuildJoin::Send_GuildInfo(GameData::Inst()->UserData()->nGuildID(), [](const auto&) {
            // Looked up again, since the window may have closed before the reply.
            if (const auto home = InterGuildMember::Opened())
                home->UpdateData();
        });
        // The badge check waits for the answer, because the badge reads the player's own place
        // from rankWeek.
        UIGuildRanking::RequestTotalGuildPointRanking(true, UIGuildRanking::rankWeek, [] {
            BadgeManager::InstanceCheck("InterGuildMember.BadgeGuildRankingReward");
        });
    });
}
