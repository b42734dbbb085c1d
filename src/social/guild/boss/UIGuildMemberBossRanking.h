#pragma once

#include "engine/Prelude.h"
#include "net/web/SessionService.h"
#include "social/guild/boss/UIGuildMemberBoss.h"
#include "ui/panels/IClose.h"

#include <vector>

class GuildMemberItem;
class Text;
class UIReuseScrollContainer;

/// The rows of the server's boss damage ranking, on the recycling list beside it.
class GuildBossRankItemScroller : public Component {
public:
    void ReloadData(float scrollPositionFactor);

    std::vector<BossRankingData> list;
    float heightCell = 0;
    Callback<int32_t> onDetail;

private:
    void OnCreate() override;
    void OnRow(int32_t index, const Ref<SceneObject>& row);

    Ref<SceneObject> baseGuildMemberItem;
    Ref<Text> textEmpty;
    Ref<UIReuseScrollContainer> scroller;

    REFLECT(GuildBossRankItemScroller, Component, FIELDS(baseGuildMemberItem, textEmpty));
};

/// The popup of the server's guild boss damage ranking.
class UIGuildMemberBossRanking : public Component, public IClose {
public:
    /// Asks for the ranking, and shows itself when it has come.
    void OnOpen();
    void OnClose() override;
    void RequestRanking(Callback<> response);
    /// The ranking's answer.
    void OnRanking(Network::WebOutcome outcome, const Network::WebReply& reply, const Callback<>& response);

    int32_t lastSeqID = 0;

    const Ref<GuildMemberItem>& MyItem() const { return guildMemberItemMy; }
    const Ref<GuildBossRankItemScroller>& List() const { return guildMemberItemScrollerRanking; }

private:
    void OnCreate() override;

    Ref<GuildMemberItem> guildMemberItemMy;
    Ref<GuildBossRankItemScroller> guildMemberItemScrollerRanking;
    BossRankingData own;

    REFLECT(UIGuildMemberBossRanking, Component, FIELDS(guildMemberItemMy, guildMemberItemScrollerRanking),
            OPERATIONS(OnClose));
};
