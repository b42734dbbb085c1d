#pragma once

#include "engine/Prelude.h"
#include "protocol/Forward.h"

class Button;
class InputField;
class GuildItemScroller;
class InterBase;
class Toggle;
class UIGuildJoinGuildDetail;
class UIGuildJoinSearch;
class UIGuildJoinWaitList;

/// The lobby's join tab: the server's guilds, all or those that take applicants at once, with the ways on to the
/// search, the player's applications and each guild's popup.
class UIGuildJoinJoin : public Component {
public:
    /// The last list that came, for the whole run; null before the first.
    static inline SharedList<Shared<Zelqor::Struct::_GUILD_BASE>> GuildList;

    void OnRefresh();
    void OnFilterFreeOnly(bool bToggle);
    void UpdateList();
    void OnWaitList();
    void OnSearch();
    /// The ranking button has no use in the lobby.
    void OnRanking() {}
    void OpenGuildDetail(int32_t guildID);

    const Ref<UIGuildJoinWaitList>& WaitList() const { return uiGuildJoinWaitList; }
    const Ref<GuildItemScroller>& Scroller() const { return guildItemScroller; }

private:
    void OnCreate() override;
    Ref<InterBase> Owner() const;

    Ref<GuildItemScroller> guildItemScroller;
    Ref<Button> btnRanking;
    Ref<Button> btnRefresh;
    Ref<Button> btnWaitList;
    Ref<Button> btnSearch;
    Ref<Toggle> toggleFreeOnly;
    Ref<UIGuildJoinWaitList> uiGuildJoinWaitList;
    Ref<UIGuildJoinSearch> uiGuildJoinSearch;
    Ref<UIGuildJoinGuildDetail> uiGuildJoinGuildDetail;

    REFLECT(UIGuildJoinJoin, Component,
            FIELDS(guildItemScroller, btnRefresh, btnWaitList, btnSearch, toggleFreeOnly, uiGuildJoinWaitList),
            OPTIONAL_FIELDS(btnRanking), OPERATIONS(OnRefresh, OnFilterFreeOnly, OnWaitList, OnSearch, OnRanking));
};

/// Finds guilds by name. The lobby and the home window's information tab each load one.
class UIGuildJoinSearch : public Component {
public:
    static constexpr std::string_view kPath = "Datas/UI/ScriptPrefab/Window/UIGuildJoinSearch";

    void OnOpen();
    void OnSearch();
    void OnClose();
    /// Guilds whose names hold `szGuildName`. A refusal is neither counted nor answered.
    static void Send_SearchGuild(const std::string& szGuildName,
                                 Callback<const SharedList<Shared<Zelqor::Struct::_GUILD_BASE>>&> response);

    const Ref<GuildItemScroller>& Scroller() const { return guildItemScroller; }

private:
    void OnCreate() override;
    void ShowRows(const SharedList<Shared<Zelqor::Struct::_GUILD_BASE>>& list);

    Ref<InputField> inputName;
    Ref<Button> btnSearch;
    Ref<GuildItemScroller> guildItemScroller;
    Ref<UIGuildJoinGuildDetail> uiGuildJoinGuildDetail;

    REFLECT(UIGuildJoinSearch, Component, FIELDS(inputName, btnSearch, guildItemScroller),
            OPERATIONS(OnOpen, OnSearch, OnClose));
};

/// The player's pending applications, each with a button that withdraws it.
class UIGuildJoinWaitList : public Component {
public:
    void OnOpen();
    void OnClose();
    /// Only while shown. A list that shrank below the count last seen means a guild said no, which is told once.
    void UpdateList();

    const Ref<GuildItemScroller>& Scroller() const { return guildItemScroller; }

private:
    void OnCreate() override;
    void AskCancel(int32_t guildID);

    Ref<GuildItemScroller> guildItemScroller;
    Ref<UIGuildJoinGuildDetail> uiGuildJoinGuildDetail;

    REFLECT(UIGuildJoinWaitList, Component, FIELDS(guildItemScroller), OPERATIONS(OnOpen, OnClose));
};
