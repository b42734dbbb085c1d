/*
 * Keeps the player's guild membership, applications and guild data in step with the server.
 * Joining takes two pushes: Recv_GuildPlayerInfo stores the guild ID and starts a wait, and the
 * data from Recv_GuildInfo lets the welcome message appear. Leaving is handled within
 * Recv_GuildPlayerInfo.
 */
#include "net/pushes/PushSupport.h"
#include "protocol/packets/contents/GuildPackets.h"
#include "tables/TableHelper.h"
#include "ui/badges/BadgeManager.h"
#include "ui/panels/UGUIManager.h"
#include "ui/popups/MessageBox.h"

using namespace Zelqor;
using namespace Zelqor::Enum;
using namespace Zelqor::Packet;

namespace Network {
namespace {

/// The guild's data follows the news of joining, in a push of its own.
Task AnnounceAdmission() {
    while (!PushHooks::ownGuildMember())
        co_await NextFrame();
    // Members of another grade get no message, since the text is about an approved application.
    if (PushHooks::ownGuildMember()->eMemberGrade == eGUILD_MEMBER_GRADE_NORMAL)
        MessageBox::Set(TableHelper::GetLocalization("UI_Guild_approvalJoin2"));
}

void AnnounceDeparture(int32_t reason) {
    if (reason == eGUILD_MEMBER_INFO_CHANGE_KICKOUT)
        MessageBox::Set(TableHelper::GetLocalization("UI_Guild_expelled2"));
    PushHooks::guildChatEnded();
    BadgeManager::InstanceCheck("InterChatting.BadgeNewGuildChat");
}

} // namespace

int32_t PacketManager::Recv_GuildInfo(_PACKET_SEND_GUILD_INFO& data) {
    if (!data.GuildData)
        return kHandled;
    PushHooks::guildDataReceived(data.GuildData);
    const auto player = Player();
    if (!player)
        return kHandled;
    player->SetnGuildID(data.GuildData->nGuildID);
    // With guild ID 0 the player belongs to no guild, so there are no members to announce.
    if (player->nGuildID() == 0)
        return kHandled;
    PushHooks::guildMembersChanged();
    if (const auto own = PushHooks::ownGuildMember(); own && own->IsAuthority())
        BadgeManager::InstanceCheck("InterGuildMember.BadgeAwaiter");
    return kHandled;
}

int32_t PacketManager::Recv_ApplyGuildList(_PACKET_SEND_APPLY_GUILD_LIST& data) {
    if (const auto player = Player()) {
        player->ApplyGuildList = data.ApplyGuildList;
        PushHooks::guildApplicationsChanged();
    }
    return kHandled;
}

int32_t PacketManager::Recv_GuildPlayerInfo(_PACKET_SEND_GUILD_PLAYER_INFO& data) {
    const auto player = Player();
    if (!player)
        return kHandled;
    // The old ID must be read before it is overwritten: 42 to 0 is a departure, 0 to 0 is not.
    if (player->nGuildID() != 0 && data.nGuildID == 0)
        AnnounceDeparture(data.nType);
    player->SetnGuildID(data.nGuildID);
    // An existing time is changed in place, so whoever shares that object sees the new value. A
    // record without one takes over the pushed object, and a push without one leaves the old time
    // alone.
    if (data.LastGuildTime && player->LastGuildTime)
        *player->LastGuildTime = *data.LastGuildTime;
    else if (data.LastGuildTime)
        player->LastGuildTime = data.LastGuildTime;
    player->ApplyGuildList = data.ApplyGuildList;

    PushHooks::guildApplicationsChanged();
    if (data.nGuildID == 0) {
        PushHooks::closeGuildMemberWindow();
    } else if (UGUIManager::IsOpened("InterGuildJoin")) {
        PushHooks::closeGuildJoinWindow();
        // The wait spans frames, so it runs as a task of the UI manager while this handler returns
        // at once.
        UGUIManager::Inst()->StartTask(AnnounceAdmission());
    }
    return kHandled;
}

} // namespace Network
