/*
 * Draws the kept guild, its member list and the buttons that the player's grade allows, then turns
 * each press into a panel, a confirmation or a request. UpdateData is where the paths meet: the
 * reply to a kick-out and the change callbacks of both officer panels lead back to it. The
 * player's own grade is read afresh from InterGuildMember whenever it is needed, so nothing here
 * has to be reset after a promotion. Callbacks that use the tab hold a Ref to it and test it
 * first, since a reply can come after the tab is gone.
 */
#include "social/guild/info/UIGuildMemberGuildDetail.h"

#include "core/GameUtils.h"
#include "engine/time/Task.h"
#include "engine/widgets/controls/Button.h"
#include "flow/state/GameData.h"
#include "protocol/Extensions_Struct.h"
#include "protocol/state/contents/GuildData.h"
#include "protocol/state/player/UserData.h"
#include "social/guild/GuildWidgets.h"
#include "social/guild/InterGuildMember.h"
#include "social/guild/info/UIGuildMemberManagement.h"
#include "social/guild/info/UIGuildMemberPanels.h"
#include "social/guild/lobby/UIGuildJoinJoin.h"
#include "tables/Localize.h"
#include "ui/panels/InterBase.h"
#include "ui/popups/MessageBox.h"

DEFINE_TYPE(UIGuildMemberGuildDetail);

using namespace Zelqor;
using namespace Zelqor::Enum;
using namespace Zelqor::Struct;

namespace {

// Without a record of the player the grade is 0, which picks the first row of tableButton and so
// hides the three buttons.
int32_t OwnGrade() {
    const auto& own = InterGuildMember::MyGuildMemberData();
    return own ? static_cast<int32_t>(own->eMemberGrade) : 0;
}

bool IsOfficer(int32_t grade) {
    return grade == eGUILD_MEMBER_GRADE_SUB_MASTER || grade == eGUILD_MEMBER_GRADE_MASTER;
}

/// A row's buffs need its layout, which comes in the next frame.
Task ShowBuffsLater(Ref<GuildMemberItem> row) {
    co_await NextFrame();
    // The row can be destroyed while the coroutine waits, so it is tested only after resuming.
    if (row)
        row->UpdateBuff();
}

} // namespace

void UIGuildMemberGuildDetail::OnCreate() {
    const auto& list = guildDetail->MemberList();
    list->onDrawData = [](const Ref<GuildMemberItem>& row, const Shared<_GUILD_MEMBER_DATA>& member, int32_t) {
        if (!InterGuildMember::MyGuildMemberData() || !row || !member)
            return;
        // Officers can remove plain members only: a sub-master's row has no kick-out button, even
        // for the master, and has to be dismissed first. This also keeps the button off an
        // officer's own row.
        GameUtils::SetActive(row->ButtonKickout(),
                             member->eMemberGrade == eGUILD_MEMBER_GRADE_NORMAL && IsOfficer(OwnGrade()));
        // A row drawn while the tab is hidden has no frame to wait for: it shows them at once.
        if (row->Object()->ActiveInHierarchy())
            row->StartTask(ShowBuffsLater(row));
        else
            row->UpdateBuff();
    };
    list->onClickKickout = [tab = Ref(this)](int32_t playerID) {
        if (tab)
            tab->AskKickout(playerID);
    };
    const auto update = [tab = Ref(this)] {
        if (tab)
            tab->UpdateData();
    };
    uiGuildMemberManagement->onChange = update;
    uiGuildMemberWaitList->onChange = update;
}

void UIGuildMemberGuildDetail::Clear() {
    guildDetail->Clear();
}

void UIGuildMemberGuildDetail::UpdateData() {
    guildDetail->SetData(InterGuildMember::GuildData());
    const int32_t grade = OwnGrade();
    // The grade is the row index: 3, a sub-master, gives {true, true, false}, so withdraw and
    // applicants show and management does not. A grade outside the table falls back to row 0, with
    // no buttons.
    const auto& shown = tableButton[InRange(grade, tableButton.size()) ? grade : 0];
    GameUtils::SetActive(buttonWithdraw, shown[0]);
    GameUtils::SetActive(buttonWaiting, shown[1]);
    GameUtils::SetActive(buttonManagement, shown[2]);
}

void UIGuildMemberGuildDetail::AskKickout(int32_t playerID) {
    // Tested again at the press, because the row may have been drawn before the player's grade
    // changed.
    if (!IsOfficer(OwnGrade()))
        return;
    MessageBox::Confirm(AboutMember("UI_Guild_expelled", playerID), [tab = Ref(this), playerID] {
        InterGuildMember::Send_KickoutGuildMember(playerID, [tab] {
            if (tab)
                tab->UpdateData();
        });
    });
}

void UIGuildMemberGuildDetail::OnWithdraw() {
    const auto& player = GameData::Inst()->UserData();
    const auto& guild = InterGuildMember::GuildData();
    const auto& own = InterGuildMember::MyGuildMemberData();
    if (!player || player->nGuildID() <= 0 || !guild || guild->nGuildID <= 0 || !own)
        return;
    const bool master = own->IsMaster();
    // A master with other members is sent to the hand-over and nothing is sent to leave. A master
    // alone in the guild passes on to the confirmation below with the first penalty text, and
    // everyone else gets the second.
    if (master && Extensions_Struct::GetMemberCount(guild) > 1) {
        // The guild needs a master: the mastership goes first.
        MessageBox::Confirm(Localize("UI_Guild_LeavePenalty4"), [tab = Ref(this)] {
            if (!tab)
                return;
            // The settings come first because the hand-over panel sits beneath them: it finds them
            // among its parents to report a changed grade.
            tab->OnManagement();
            tab->uiGuildMemberManagement->OnMandate();
        });
        return;
    }
    MessageBox::Confirm(Localize(master ? "UI_Guild_LeavePenalty1" : "UI_Guild_LeavePenalty2"),
                        [guildID = guild->nGuildID] {
                            // The guild's ID was copied when the dialog opened, so leaving does
                            // not depend on this tab. The window is looked up only at the reply,
                            // as it may have been closed meanwhile.
                            InterGuildMember::Send_LeaveGuild(guildID, [] {
                                if (const auto window = InterGuildMember::Opened())
                                    window->OnClose();
                            });
                        });
}

void UIGuildMemberGuildDetail::OnWaiting() {
    uiGuildMemberWaitList->OnOpen();
}

void UIGuildMemberGuildDetail::OnManagement() {
    uiGuildMemberManagement->OnOpen();
}

void UIGuildMemberGuildDetail::OnSearch() {
    // Loaded on first use and kept for later presses. Without an InterBase above the tab nothing
    // is loaded, and the press does nothing.
    if (!uiGuildJoinSearch)
        if (const auto owner = GetComponentInParent<InterBase>())
            uiGuildJoinSearch = owner->LoadUI<UIGuildJoinSearch>(UIGuildJoinSearch::kPath);
    if (uiGuildJoinSearch)
        uiGuildJoinSearch->OnOpen();
}
