/*
 * Lets the master edit a copy of the guild's settings, which reaches the kept guild only through
 * the request sent by OnApply. Showing the panel refills the copy and the form, and hiding it
 * reports any grade changed by the panels beneath, which leave their mark in bDirty.
 */
#include "social/guild/info/UIGuildMemberManagement.h"

#include "engine/widgets/controls/Button.h"
#include "protocol/state/contents/GuildData.h"
#include "social/guild/InterGuildMember.h"
#include "social/guild/info/UIGuildMemberPanels.h"
#include "social/guild/lobby/GuildModify.h"
#include "tables/Localize.h"
#include "ui/hints/InterWhy.h"
#include "ui/popups/MessageBox.h"

DEFINE_TYPE(UIGuildMemberManagement);

using namespace Zelqor::Struct;

void UIGuildMemberManagement::OnOpen() {
    Object()->SetActive(true);
}

void UIGuildMemberManagement::OnEnable() {
    // Edits that were not applied are dropped: the form starts from the guild each time.
    auto& base = guildModify->guildBase;
    if (!base)
        base = MakeShared<_GUILD_BASE>();
    // A copy, not the kept guild itself, because the form writes each edit straight into this
    // record. It must be filled before SetData, which draws from it.
    base->Copy(InterGuildMember::GuildData());
    guildModify->SetData();
    bDirty = false;
}

void UIGuildMemberManagement::OnDisable() {
    // The flag is cleared before the callback runs, so one change is reported once even if the
    // callback shows or hides the panel again.
    if (std::exchange(bDirty, false) && onChange)
        onChange();
}

void UIGuildMemberManagement::OnApply() {
    const auto& base = *guildModify->guildBase;
    // The form has already stored the typed text in the record, so the fields need not be read
    // here. A banned word stops the request and leaves the panel open with its edits.
    if (TableHelper::IsBannedName(base.szGuildIntro)) {
        MessageBox::Set({.message = Localize("UI_Guild_BadWord"),
                         .callback = [field = guildModify->GetinputIntro()](bool) { InterWhy::Show(field); }});
        return;
    }
    // A guild keeps its name: it is shown, never sent.
    InterGuildMember::Send_ChangeGuildInfo(base.nJoinType, base.nJoinLevel, base.nFlag, base.nEmblem, base.szGuildIntro,
                                           [panel = Ref(this)] {
                                               if (!panel)
                                                   return;
                                               // Called directly, since saving does not set bDirty.
                                               // Closing reports again only if a grade was changed
                                               // as well.
                                               panel->onChange();
                                               panel->OnClose();
                                           });
}

void UIGuildMemberManagement::OnMandate() {
    uiGuildMemberMandate->OnOpen();
}

void UIGuildMemberManagement::OnAppoint() {
    uiGuildMemberAppoint->OnOpen();
}

void UIGuildMemberManagement::OnClose() {
    Object()->SetActive(false);
}
