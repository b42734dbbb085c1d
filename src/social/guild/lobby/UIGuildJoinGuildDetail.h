#pragma once

#include "engine/Prelude.h"
#include "protocol/Forward.h"

#include <cstdint>

class Button;
class GuildDetail;
class Text;

/// The popup of one guild: its summary, members and ranks, and for a player without a guild the buttons to apply or
/// to withdraw an application. The lobby, the search and the guild ranking open it for any guild.
class UIGuildJoinGuildDetail : public Component {
public:
    /// Shows itself once the guild has come; nothing when the request fails.
    void OnOpen(int32_t guildID);
    /// Shows a guild that has come: the popup, its summary and the buttons that fit, and asks for its ranks.
    void ShowGuild(const Shared<Zelqor::Struct::_GUILD_DATA>& guild);
    void OnRequest();
    /// Withdraws the pending application to the guild shown.
    void OnCancle();
    void OnClose();

    /// The guild's current and last week's rank on the server's guild ranking, each 0 when unranked. No answer
    /// when the request fails.
    static void RequestGetGuildRank(int32_t nGuildID, Callback<int32_t, int32_t> response);

    int32_t nGuildID = 0;
    int32_t nJoinLevel = 0;
    int32_t nJoinType = 0;

private:
    Ref<GuildDetail> guildDetail;
    Ref<Button> btnRequest;
    Ref<Button> btnCancle;
    Ref<Text> textCurRanking;
    Ref<Text> textPreRanking;

    REFLECT(UIGuildJoinGuildDetail, Component,
            FIELDS(guildDetail, btnRequest, btnCancle, textCurRanking, textPreRanking),
            OPERATIONS(OnRequest, OnCancle, OnClose));
};
