#pragma once

#include "engine/Prelude.h"

class GuildMemberItemScroller;

// The officers' lists of the information tab: applicants, sub-masters and the hand-over. Each draws from the guild
// kept whenever it opens and after each request that succeeds.

/// The text of `key` about a member of the kept guild, whose name, as typed, fills its place.
std::string AboutMember(std::string_view key, int32_t playerID);

/// Those who applied, with accept and refuse.
class UIGuildMemberWaitList : public Component {
public:
    void OnOpen();
    void OnClose();
    void UpdateList();
    void Accept(int32_t playerID);
    void Refuse(int32_t playerID);

    /// Heard when the panel is hidden after a request.
    Callback<> onChange;
    bool bDirty = false;

    const Ref<GuildMemberItemScroller>& Scroller() const { return guildMemberItemScroller; }

private:
    void OnCreate() override;
    void OnDisable() override;

    Ref<GuildMemberItemScroller> guildMemberItemScroller;

    REFLECT(UIGuildMemberWaitList, Component, FIELDS(guildMemberItemScroller), OPERATIONS(OnOpen, OnClose));
};

/// The master names and dismisses sub-masters.
class UIGuildMemberAppoint : public Component {
public:
    void OnOpen();
    void OnClose();
    void UpdateList();
    void Appoint(int32_t playerID);
    void Dismiss(int32_t playerID);

    const Ref<GuildMemberItemScroller>& Scroller() const { return guildMemberItemScroller; }

private:
    void OnCreate() override;

    Ref<GuildMemberItemScroller> guildMemberItemScroller;

    REFLECT(UIGuildMemberAppoint, Component, FIELDS(guildMemberItemScroller), OPERATIONS(OnOpen, OnClose));
};

/// The master hands the guild over to another member.
class UIGuildMemberMandate : public Component {
public:
    void OnOpen();
    void OnClose();
    void UpdateList();
    void Mandate(int32_t playerID);

    const Ref<GuildMemberItemScroller>& Scroller() const { return guildMemberItemScroller; }

private:
    void OnCreate() override;

    Ref<GuildMemberItemScroller> guildMemberItemScroller;

    REFLECT(UIGuildMemberMandate, Component, FIELDS(guildMemberItemScroller), OPERATIONS(OnOpen, OnClose));
};
