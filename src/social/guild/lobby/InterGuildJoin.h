#pragma once

#include "engine/base/DateTime.h"
#include "protocol/Forward.h"
#include "ui/panels/InterBase.h"

class Text;
class Toggle;
class UIGuildJoinFound;
class UIGuildJoinJoin;

/// The guild lobby, where a player without a guild lists, searches and applies to guilds, or founds one. It also
/// keeps the guild requests of a player without a guild and the test of the leave penalty.
class InterGuildJoin : public InterBase {
public:
    /// Fills `remainTime` with what is left of the leave penalty, and is true when none is: the player may apply and
    /// found.
    static bool IsPenaltyTime(TimeSpan& remainTime);
    /// Any guild, the player's own or another; the reply's members come sorted into the member list's order. The
    /// guild is not kept: the caller decides. A reply about another guild than the one asked for is left alone.
    static void Send_GuildInfo(int32_t nGuildID, Callback<const Shared<Zelqor::Struct::_GUILD_DATA>&> response = {});
    /// `nJoinType` 0: only guilds that take applicants at once; 1: all.
    static void Send_GuildList(int32_t nJoinType,
                               Callback<const SharedList<Shared<Zelqor::Struct::_GUILD_BASE>>&> response = {});
    /// A guild that takes applicants at once answers with the guild, and the player is in it.
    static void Send_ApplyGuild(int32_t nGuildID, Callback<> response = {});
    static void Send_ApplyGuildCancle(int32_t nGuildID, Callback<> response = {});

    /// Whether an application's or a founding's reply was refused; the refusal is counted unless it is the leave
    /// penalty, whose text says enough.
    static bool JoinRefused(int32_t nReturnCode);
    /// After a free join or a founding: the player is in the guild of the reply (in none without it), the guild is
    /// kept, and its chat starts anew.
    static void KeepJoined(const Shared<Zelqor::Struct::_GUILD_DATA>& guild);

    void OnOpen() override;
    void OnClose() override;
    /// 1 and 2 are the two greetings; anything else empties the bubble.
    void SetBubble(int32_t type);
    void OnTabJoin(bool bToggle);
    void OnTabFound(bool bToggle);

    /// The player's applications changed: the open lobby's waiting list is drawn again.
    static void OnApplicationsChanged();

    /// The open lobby, or null.
    static Ref<InterGuildJoin> Opened();

    const Ref<UIGuildJoinJoin>& JoinTab() const { return uiGuildJoinJoin; }
    const Ref<UIGuildJoinFound>& FoundTab() const { return uiGuildJoinFound; }

private:
    void OnCreate() override;

    std::vector<Ref<Toggle>> tabs;
    Ref<Text> textBubble;
    Ref<Text> textLog;
    Ref<UIGuildJoinJoin> uiGuildJoinJoin;
    Ref<UIGuildJoinFound> uiGuildJoinFound;

    REFLECT(InterGuildJoin, InterBase, FIELDS(tabs, textBubble, textLog, uiGuildJoinJoin, uiGuildJoinFound),
            OPERATIONS(SetBubble, OnTabJoin, OnTabFound));
};
