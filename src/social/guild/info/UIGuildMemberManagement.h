#pragma once

#include "engine/Prelude.h"

class Button;
class GuildModify;
class UIGuildMemberAppoint;
class UIGuildMemberMandate;

/// The master's settings of the guild: the form without the name, and the ways to the sub-masters and the hand-over.
class UIGuildMemberManagement : public Component {
public:
    void OnOpen();
    void OnApply();
    void OnMandate();
    void OnAppoint();
    void OnClose();
    /// A member's grade changed from within: the tab hears of it once the panel is hidden.
    void MarkChanged() { bDirty = true; }

    /// Heard after the settings were saved, and when the panel is hidden after a grade changed.
    Callback<> onChange;

    const Ref<GuildModify>& Form() const { return guildModify; }
    const Ref<UIGuildMemberMandate>& Mandate() const { return uiGuildMemberMandate; }
    const Ref<UIGuildMemberAppoint>& Appoint() const { return uiGuildMemberAppoint; }

private:
    void OnEnable() override;
    void OnDisable() override;

    Ref<GuildModify> guildModify;
    Ref<Button> button;
    Ref<UIGuildMemberMandate> uiGuildMemberMandate;
    Ref<UIGuildMemberAppoint> uiGuildMemberAppoint;
    bool bDirty = false;

    REFLECT(UIGuildMemberManagement, Component, FIELDS(guildModify, button, uiGuildMemberMandate, uiGuildMemberAppoint),
            OPERATIONS(OnOpen, OnApply, OnMandate, OnAppoint, OnClose));
};
