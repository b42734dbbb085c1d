/*
 * Sends the list, apply and withdraw requests of a player without a guild, writes what the replies
 * change into the shared user data, and runs the lobby window with its two tabs. The callback of
 * an apply or withdraw request runs last and only on an accepted reply, so it finds the new guild
 * id and application list already in GameData. JoinRefused and KeepJoined serve the reply to
 * founding a guild as well as the one to applying.
 */
#include "social/guild/lobby/InterGuildJoin.h"

#include "core/GameUtils.h"
#include "engine/widgets/controls/Toggle.h"
#include "engine/widgets/graphics/Text.h"
#include "flow/state/GameData.h"
#include "net/PacketManager.h"
#include "protocol/ErrorCode.h"
#include "protocol/packets/contents/GuildPackets.h"
#include "protocol/state/DateTimePair.h"
#include "protocol/state/contents/GuildData.h"
#include "protocol/state/player/UserData.h"
#include "social/chat/InterChatting.h"
#include "social/guild/InterGuildMember.h"
#include "social/guild/lobby/GuildModify.h"
#include "social/guild/lobby/UIGuildJoinFound.h"
#include "social/guild/lobby/UIGuildJoinJoin.h"
#include "tables/TableHelper.h"
#include "ui/StoreReply.h"
#include "ui/badges/BadgeManager.h"
#include "ui/popups/MessageBox.h"

DEFINE_TYPE(InterGuildJoin);

using namespace Zelqor;
using namespace Zelqor::Struct;
using namespace Zelqor::Packet;

namespace {

/// A list that the server left out counts as empty.
SharedList<Shared<_GUILD_ID>> OrEmpty(const SharedList<Shared<_GUILD_ID>>& list) {
    return list ? list : SharedList<Shared<_GUILD_ID>>::Make();
}

} // namespace

// The requests of a player without a guild

bool InterGuildJoin::IsPenaltyTime(TimeSpan& remainTime) {
    // MinValue stands for no penalty: without user data or a leave time the difference is far
    // below zero, and the result is true.
    DateTime end = DateTime::MinValue();
    if (const auto& player = GameData::Inst()->UserData(); player && player->LastGuildTime)
        player->LastGuildTime->TryDateTime(end);
    // With an end of 12:00, a server time of 11:30 leaves 30 minutes and gives false, while 12:30
    // leaves minus 30 minutes and gives true. Exactly 12:00 leaves zero, which still counts as
    // penalty.
    remainTime = end - GameData::Inst()->GetServerDateTimeNow();
    return remainTime < TimeSpan();
}

void InterGuildJoin::Send_GuildList(int32_t nJoinType, Callback<const SharedList<Shared<_GUILD_BASE>>&> response) {
    const auto store = [response](const _PACKET_RESPONSE_GUILD_LIST& reply) { response(reply.GuildList); };
    Network::Packets().Send_GuildList(StoreReply(store), nJoinType);
}

void InterGuildJoin::Send_ApplyGuild(int32_t nGuildID, Callback<> response) {
    const auto handle = [response](const _PACKET_RESPONSE_APPLY_GUILD& reply) {
        if (JoinRefused(reply.nReturnCode))
            return;
        // KeepJoined uses the user data without a null test of its own, so the test has to come
        // before it.
        const auto& player = GameData::Inst()->UserData();
        if (!player)
            return;
        // The new list is in place before KeepJoined calls ChangeGuildIApplyCount.
        player->ApplyGuildList = OrEmpty(reply.ApplyGuildList);
        KeepJoined(reply.GuildData);
        response();
    };
    Network::Packets().Send_ApplyGuild(HandleReply(handle), nGuildID);
}

bool InterGuildJoin::JoinRefused(int32_t nReturnCode) {
    // Only codes above 0 are success; 0 itself is a refusal.
    if (nReturnCode > 0)
        return false;
    if (nReturnCode != ErrorCode::ERROR_INVALID_JOIN_GUILD_TIME)
        UIPlayerInfo::ErrorSign(1);
    return true;
}

void InterGuildJoin::KeepJoined(const Shared<_GUILD_DATA>& guild) {
    const auto& player = GameData::Inst()->UserData();
    // A reply without a guild sets the id to 0, as when an application still waits for its answer.
    // The guild data kept by InterGuildMember is then left untouched.
    player->SetnGuildID(guild ? guild->nGuildID : 0);
    GameData::Inst()->ChangeGuildIApplyCount();
    if (player->nGuildID() != 0)
        InterGuildMember::SetGuildData(guild);
    InterChatting::LastTicks(0);
    BadgeManager::InstanceCheck("InterChatting.BadgeNewGuildChat");
}

void InterGuildJoin::Send_ApplyGuildCancle(int32_t nGuildID, Callback<> response) {
    const auto handle = [response](const _PACKET_RESPONSE_APPLY_GUILD_CANCLE& reply) {
        if (reply.nReturnCode <= 0) {
            // A development build shows a message for codes from -99 to 0; -100 and below end
            // without one. The callback runs in neither case.
            if (ZELQOR_DEVELOPMENT && reply.nReturnCode >= -99)
                MessageBox::Set({.title = "response failed", .alignment = TextAlign::Left});
            return;
        }
        const auto& player = GameData::Inst()->UserData();
        if (!player)
            return;
        player->ApplyGuildList = OrEmpty(reply.ApplyGuildList);
        GameData::Inst()->ChangeGuildIApplyCount();
        response();
    };
    Network::Packets().Send_ApplyGuildCancle(HandleReply(handle), nGuildID);
}

void InterGuildJoin::OnApplicationsChanged() {
    // Does nothing when no lobby is open, so a reply that arrives after the window has closed may
    // still call it.
    if (const auto lobby = Opened(); lobby && lobby->uiGuildJoinJoin && lobby->uiGuildJoinJoin->WaitList())
        lobby->uiGuildJoinJoin->WaitList()->UpdateList();
}

Ref<InterGuildJoin> InterGuildJoin::Opened() {
    return UGUIManager::GetOpened<InterGuildJoin>();
}

// The window

void InterGuildJoin::OnCreate() {
    GuildModify::SetTable();
    GameUtils::SetActive(uiGuildJoinJoin, false);
    GameUtils::SetActive(uiGuildJoinFound, false);
    textLog->SetText({});
}

// When the first toggle is missing or already on, no change of it can be counted on to call
// OnTabJoin, so the tab is activated directly.
void InterGuildJoin::OnOpen() {
    InterBase::OnOpen();
    // The join tab comes first; its toggle's handler shows it.
    if (!tabs.empty() && tabs[0] && !tabs[0]->IsOn())
        tabs[0]->SetIsOn(true);
    else
        GameUtils::SetActive(uiGuildJoinJoin, true);
    uiGuildJoinJoin->OnRefresh();
}

void InterGuildJoin::OnClose() {
    InterBase::OnClose();
    UGUIManager::RemoveUI<InterGuildJoin>();
}

void InterGuildJoin::SetBubble(int32_t type) {
    switch (type) {
    case 1: textBubble->SetText(TableHelper::GetLocalization("UI_Guild_Hello")); break;
    case 2: textBubble->SetText(TableHelper::GetLocalization("UI_Guild_Hello2")); break;
    default: textBubble->SetText({}); break;
    }
}

// Only the tab being turned on sets the greeting. On a switch one toggle goes off and the other
// on, and since the off call leaves the text alone, the order of the two calls does not matter.
void InterGuildJoin::OnTabJoin(bool bToggle) {
    GameUtils::SetActive(uiGuildJoinJoin, bToggle);
    if (bToggle)
        SetBubble(1);
}

void InterGuildJoin::OnTabFound(bool bToggle) {
    GameUtils::SetActive(uiGuildJoinFound, bToggle);
    if (bToggle)
        SetBubble(2);
}
