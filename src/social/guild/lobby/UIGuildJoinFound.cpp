/*
 * Runs the founding of a guild from the form to the new guild's window. While the tab is enabled,
 * a repeating check lets the button follow the name in the form's guildBase. A press goes through
 * OnFound, which tests name, penalty and banned words locally and then asks the web server about
 * the name; only a good answer leads to Found and the founding request. An accepted reply stores
 * the guild first, and then the lobby gives way to the member window.
 */
#include "social/guild/lobby/UIGuildJoinFound.h"

#include "battle/hud/InterInGame.h"
#include "engine/base/text/Utf.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/InputField.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"
#include "flow/state/GameData.h"
#include "net/PacketManager.h"
#include "net/web/Leaderboard.h"
#include "protocol/Extensions_Packet.h"
#include "protocol/packets/contents/GuildPackets.h"
#include "protocol/state/contents/GuildData.h"
#include "protocol/state/player/UserData.h"
#include "social/guild/InterGuildMember.h"
#include "social/guild/lobby/GuildModify.h"
#include "social/guild/lobby/InterGuildJoin.h"
#include "tables/Localize.h"
#include "ui/StoreReply.h"
#include "ui/hints/InterWhy.h"
#include "ui/popups/MessageBox.h"

DEFINE_TYPE(UIGuildJoinFound);

using namespace Zelqor;
using namespace Zelqor::Struct;
using namespace Zelqor::Packet;

namespace {

constexpr int32_t kFirstFlag = 101;
constexpr int32_t kFirstEmblem = 201;

/// Tells of a banned word, and then points at the field that holds it.
void TellBadWord(Ref<UIRect> field) {
    // The pointer appears once the message is answered, whichever answer it is.
    MessageBox::Set({.message = Localize("UI_Guild_BadWord"), .callback = [field](bool) { InterWhy::Show(field); }});
}

} // namespace

bool UIGuildJoinFound::IsNameReady(std::string_view name) {
    // An empty name counts as blank, since all_of is true for an empty range. Only the ASCII
    // blanks are tested.
    const bool blank =
        std::all_of(name.begin(), name.end(), [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); });
    // Blanks count toward the length: "a" is too short, but " a" has two characters, is not all
    // blank, and passes.
    return !blank && Utf::Length16(name) >= 2;
}

void UIGuildJoinFound::OnEnable() {
    TableHelper::GetShopPriceInfo(kFoundShopID, 0, iconCost, textCost, button);
    // A reference to the form's own field, so a base made here becomes the one the form edits.
    auto& base = guildModify->guildBase;
    if (!base)
        base = MakeShared<_GUILD_BASE>();
    // Each time the tab is enabled the form starts over with the default flag and emblem, and
    // SetData must follow to bring these values into the fields.
    base->Clear();
    base->nFlag = kFirstFlag;
    base->nEmblem = kFirstEmblem;
    guildModify->SetData();
    // The button stays off until the first check, one second later; after that the name is tested
    // every half second.
    button->SetInteractable(false);
    InvokeRepeating("Invok_ButtonCheck", 1, 0.5f);
}

void UIGuildJoinFound::OnDisable() {
    CancelInvoke("Invok_ButtonCheck");
}

void UIGuildJoinFound::Invok_ButtonCheck() {
    button->SetInteractable(IsNameReady(guildModify->guildBase->szGuildName));
}

void UIGuildJoinFound::OnFound() {
    const auto& base = guildModify->guildBase;
    // The name is tested again because the button can lag up to half a second behind the typing.
    if (InterGuildMember::InGuild() || !base || !IsNameReady(base->szGuildName))
        return;
    TimeSpan remain;
    if (!InterGuildJoin::IsPenaltyTime(remain)) {
        MessageBox::Set(Localize("UI_Guild_LeavePenalty3", TableHelper::GetStringTimeSpan(remain, true)));
        return;
    }
    if (TableHelper::IsBannedName(base->szGuildName))
        return TellBadWord(guildModify->GetinputName());
    if (TableHelper::IsBannedName(base->szGuildIntro))
        return TellBadWord(guildModify->GetinputIntro());
    // The answer comes later, when the tab may be gone, so the callback holds a reference and
    // tests it. A failed request ends without a message; any return code other than 1 is told as
    // an invalid name.
    const auto checked = [tab = Ref(this)](Network::WebOutcome outcome, const Network::WebReply& reply) {
        if (outcome != Network::WebOutcome::OK)
            return;
        if (reply.ReturnCode() != 1) {
            MessageBox::Set(Localize("ERROR_INVALID_GUILDNAME"));
            return;
        }
        if (tab)
            tab->Found();
    };
    Network::Leaderboard::instance()->Request(
        "checknickname", {{"playerid", GameData::Inst()->playerID}, {"nickname", base->szGuildName}}, checked);
}

void UIGuildJoinFound::Found() {
    const auto& player = GameData::Inst()->UserData();
    if (!player)
        return;
    const auto& base = *guildModify->guildBase;
    Send_RegistGuild(player->dwPlayerID, player->szNickName, base.szGuildName, base.szGuildIntro, base.nJoinType,
                     base.nJoinLevel, base.nFlag, base.nEmblem, [] {
                         // The lobby is looked up again when the reply arrives, as the player may
                         // have closed it meanwhile. The member window opens either way.
                         if (const auto lobby = InterGuildJoin::Opened())
                             lobby->OnClose();
                         UGUIManager::Open<InterGuildMember>();
                     });
}

void UIGuildJoinFound::Send_RegistGuild(int32_t nPlayerID, const std::string& szNickName,
                                        const std::string& szGuildName, const std::string& szGuildIntro,
                                        int32_t nJoinType, int32_t nJoinLevel, int32_t nFlag, int32_t nEmblem,
                                        Callback<> response) {
    const auto handle = [response](const _PACKET_RESPONSE_REGIST_GUILD& reply) {
        if (InterGuildJoin::JoinRefused(reply.nReturnCode))
            return;
        const auto& player = GameData::Inst()->UserData();
        if (!player)
            return;
        InterGuildJoin::KeepJoined(reply.GuildData);
        bool changed = false;
        // The callback writes to a local variable by reference, so it must run before UpdatePoint
        // returns; the test that follows relies on this too.
        Extensions_Packet::UpdatePoint(player, reply.llPoint,
                                       [&changed](const SharedList<int64_t>&) { changed = true; });
        if (changed)
            InterInGame::RefreshPoints();
        response();
    };
    Network::Packets().Send_RegistGuild(HandleReply(handle), nPlayerID, szNickName, szGuildName, szGuildIntro,
                                        nJoinType, nJoinLevel, nFlag, nEmblem);
}
