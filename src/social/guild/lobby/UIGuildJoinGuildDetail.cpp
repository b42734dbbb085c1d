/*
 * Shows one guild in a popup and lets a player without a guild apply to it or withdraw. OnOpen
 * only clears the old state and asks for the guild; ShowGuild makes the popup visible, remembers
 * the guild's id, join level and join type, and asks separately for the ranks. OnRequest and
 * OnCancle work from these remembered values and send their requests through InterGuildJoin.
 * Replies may come after the popup has closed or changed guild, so the callbacks hold a reference
 * and copy the id they were started with.
 */
#include "social/guild/lobby/UIGuildJoinGuildDetail.h"

#include "core/GameUtils.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/graphics/Text.h"
#include "flow/state/GameData.h"
#include "net/web/Leaderboard.h"
#include "protocol/Extensions_Struct.h"
#include "protocol/state/contents/GuildData.h"
#include "protocol/state/player/UserData.h"
#include "social/guild/GuildWidgets.h"
#include "social/guild/InterGuildMember.h"
#include "social/guild/lobby/InterGuildJoin.h"
#include "tables/Localize.h"
#include "ui/popups/InterAttention.h"
#include "ui/popups/InterWait.h"
#include "ui/popups/MessageBox.h"

DEFINE_TYPE(UIGuildJoinGuildDetail);

using namespace Zelqor;
using namespace Zelqor::Struct;

namespace {

std::string RankText(int32_t rank) {
    return rank != 0 ? Localize("UI_Rangking7", rank) : std::string("-");
}

} // namespace

void UIGuildJoinGuildDetail::OnOpen(int32_t guildID) {
    // ShowGuild leaves both buttons alone for a player who is in a guild, so they stay hidden only
    // because they are hidden here.
    GameUtils::SetActive(btnRequest, false);
    GameUtils::SetActive(btnCancle, false);
    // The dashes keep the previous guild's ranks from showing, and they stay if the rank request
    // fails.
    textCurRanking->SetText("-");
    textPreRanking->SetText("-");
    InterGuildJoin::Send_GuildInfo(guildID, [popup = Ref(this)](const Shared<_GUILD_DATA>& guild) {
        if (popup)
            popup->ShowGuild(guild);
    });
}

void UIGuildJoinGuildDetail::ShowGuild(const Shared<_GUILD_DATA>& guild) {
    Object()->SetActive(true);
    // The id is stored before the rank request, whose callback compares against it. If guild 7 is
    // shown and then guild 9, the late answer for 7 no longer matches and is dropped.
    nGuildID = guild->nGuildID;
    nJoinLevel = guild->nJoinLevel;
    nJoinType = guild->nJoinType;
    if (!InterGuildMember::InGuild()) {
        const auto& player = GameData::Inst()->UserData();
        // Exactly one of the two buttons shows: withdraw if this guild is among the player's
        // applications, request if not.
        const bool applied = player && Extensions_Struct::Contains(player->ApplyGuildList, nGuildID);
        GameUtils::SetActive(btnCancle, applied);
        GameUtils::SetActive(btnRequest, !applied);
    }
    guildDetail->SetData(guild);
    RequestGetGuildRank(nGuildID, [popup = Ref(this), shown = nGuildID](int32_t current, int32_t last) {
        // The popup may have moved on to another guild meanwhile.
        if (!popup || popup->nGuildID != shown)
            return;
        popup->textCurRanking->SetText(RankText(current));
        popup->textPreRanking->SetText(RankText(last));
    });
}

void UIGuildJoinGuildDetail::RequestGetGuildRank(int32_t guildID, Callback<int32_t, int32_t> response) {
    InterWait::Show(true, false, InterWait::kDefaultTime);
    Network::Leaderboard::instance()->Request("getguildrank", {{"guildid", guildID}},
                                              [response](Network::WebOutcome outcome, const Network::WebReply& reply) {
                                                  // The wait display goes away before the outcome is
                                                  // tested, so a failed request does not leave it on
                                                  // screen.
                                                  InterWait::Show(false);
                                                  if (outcome != Network::WebOutcome::OK)
                                                      return;
                                                  response(reply.Int("ncurranking"), reply.Int("nlastranking"));
                                              });
}

void UIGuildJoinGuildDetail::OnRequest() {
    TimeSpan remain;
    if (!InterGuildJoin::IsPenaltyTime(remain)) {
        MessageBox::Set(Localize("UI_Guild_LeavePenalty3", TableHelper::GetStringTimeSpan(remain, true)));
        return;
    }
    const auto& player = GameData::Inst()->UserData();
    if (!player)
        return;
    // The join level is a minimum: with a level of 300, 299 points are refused and 300 pass.
    if (player->llPoint.At(0) < nJoinLevel) {
        MessageBox::Set(Localize("UI_Guild_Cannotjoinlevel"));
        return;
    }
    // Guild id and join type are copied at the press, so a popup that moves on to another guild
    // while the question is open does not change where the application goes.
    const auto apply = [popup = Ref(this), guildID = nGuildID, approval = nJoinType == 1] {
        InterGuildJoin::Send_ApplyGuild(guildID, [popup, approval] {
            if (popup)
                popup->OnClose();
            if (approval) {
                // The guild answers later: the application waits among the player's own.
                InterAttention::Set(Localize("UI_Guild_applied"));
                return;
            }
            // KeepJoined has stored the reply's guild by now, so InGuild tells whether the player
            // was taken at once.
            if (!InterGuildMember::InGuild()) {
                // The guild changed its conditions meanwhile, and took an application instead.
                MessageBox::Set(Localize("UI_Guild_changeconditions"));
                return;
            }
            if (const auto lobby = InterGuildJoin::Opened())
                lobby->OnClose();
            UGUIManager::Open<InterGuildMember>();
        });
    };
    // Join type 1 needs the guild's approval and asks the player to confirm first; any other type
    // sends the application straight away.
    if (nJoinType == 1) {
        MessageBox::Set({.message = Localize("UI_Guild_Application"),
                         .callback =
                             [apply](bool ok) {
                                 if (ok)
                                     apply();
                             },
                         .state = MessageBox::BS_OKCANCEL});
        return;
    }
    apply();
}

void UIGuildJoinGuildDetail::OnCancle() {
    // The withdraw button is active only for a pending application, so a call without one ends
    // here.
    if (!btnCancle || !btnCancle->Object()->ActiveSelf())
        return;
    MessageBox::Set({.message = Localize("UI_Guild_cancelApplication"),
                     .callback =
                         [popup = Ref(this), guildID = nGuildID](bool ok) {
                             if (!ok)
                                 return;
                             if (const auto& player = GameData::Inst()->UserData())
                                 --player->applyGuildListCount;
                             // Runs only when the withdrawal was accepted, with the player's list
                             // already replaced. The lobby's waiting list is redrawn even if this
                             // popup is gone.
                             InterGuildJoin::Send_ApplyGuildCancle(guildID, [popup] {
                                 InterGuildJoin::OnApplicationsChanged();
                                 if (popup)
                                     popup->OnClose();
                             });
                         },
                     .state = MessageBox::BS_OKCANCEL});
}

void UIGuildJoinGuildDetail::OnClose() {
    Object()->SetActive(false);
}
