/*
 * Runs three lists over the kept guild's members: applicants to accept or refuse, sub-masters to
 * appoint or dismiss, and the hand-over of the guild. Each panel filters the members by grade into
 * a new list for its scroller, and the scroller's buttons call back with a player ID. Requests go
 * through InterGuildMember, and their replies filter again or close the panel. The information tab
 * is not redrawn at once: the applicants' panel keeps its own dirty flag, while the other two mark
 * the settings panel above them, and each reports when hidden.
 */
#include "social/guild/info/UIGuildMemberPanels.h"

#include "core/GameUtils.h"
#include "engine/text/RichText.h"
#include "engine/widgets/controls/Button.h"
#include "protocol/Extensions_Struct.h"
#include "protocol/state/contents/GuildData.h"
#include "social/detail/InterPlayerDetail.h"
#include "social/guild/GuildWidgets.h"
#include "social/guild/InterGuildMember.h"
#include "social/guild/info/UIGuildMemberGuildDetail.h"
#include "social/guild/info/UIGuildMemberManagement.h"
#include "social/guild/lobby/GuildModify.h"
#include "tables/Localize.h"
#include "ui/badges/BadgeManager.h"
#include "ui/popups/InterAttention.h"
#include "ui/popups/MessageBox.h"

DEFINE_TYPE(UIGuildMemberWaitList);
DEFINE_TYPE(UIGuildMemberAppoint);
DEFINE_TYPE(UIGuildMemberMandate);

using namespace Zelqor;
using namespace Zelqor::Enum;
using namespace Zelqor::Struct;

namespace {

using Members = SharedList<Shared<_GUILD_MEMBER_DATA>>;

/// The kept guild's members whose grade `keep` takes, in the guild's order.
Members MembersOf(auto keep) {
    // A new list on each call, so a scroller can own its rows while the guild's member list stays
    // as it is. The member records themselves are shared, not copied. A guild must be kept when
    // this runs.
    auto rows = Members::Make();
    for (const auto& member : InterGuildMember::GuildData()->GuildMember)
        if (member && keep(member->eMemberGrade))
            rows.Add(member);
    return rows;
}

void ShowRows(const Ref<GuildMemberItemScroller>& list, Members rows) {
    // The rows must be replaced before the reload, which draws from them.
    list->list = std::move(rows);
    list->ReloadData(0);
}

void OpenPlayerDetail(int32_t playerID) {
    if (const auto sheet = UGUIManager::GetUI<InterPlayerDetail>())
        sheet->Open(playerID);
}

bool IsMaster() {
    const auto& own = InterGuildMember::MyGuildMemberData();
    return own && own->IsMaster();
}

// Leaves out applicants, who are not members yet, and the master, who can be neither appointed nor
// handed their own guild.
bool IsRankAndFile(eGUILD_MEMBER_GRADE grade) {
    return grade == eGUILD_MEMBER_GRADE_NORMAL || grade == eGUILD_MEMBER_GRADE_SUB_MASTER;
}

/// The grade changed: the information tab draws the guild again once the settings are put away.
template <class Panel>
void Changed(const Ref<Panel>& panel) {
    // A panel that is gone, or has no settings above it, is passed over quietly. Marking only
    // records the change; the settings call onChange when they are hidden.
    if (const auto settings = panel ? panel->template GetComponentInParent<UIGuildMemberManagement>() : nullptr)
        settings->MarkChanged();
}

} // namespace

std::string AboutMember(std::string_view key, int32_t playerID) {
    // The name is looked up on each call, from the guild as it is then. If the player is no longer
    // in it, the text is still built, with an empty name.
    const auto member = Extensions_Struct::FindMember(InterGuildMember::GuildData(), playerID);
    return Localize(key, RichText::Literal(member ? member->szNickName : std::string()));
}

// Applicants

void UIGuildMemberWaitList::OnCreate() {
    guildMemberItemScroller->onDetail = &OpenPlayerDetail;
    guildMemberItemScroller->onButton1 = [panel = Ref(this)](int32_t playerID) {
        if (panel)
            panel->Accept(playerID);
    };
    guildMemberItemScroller->onButton2 = [panel = Ref(this)](int32_t playerID) {
        if (panel)
            panel->Refuse(playerID);
    };
}

void UIGuildMemberWaitList::OnOpen() {
    Object()->SetActive(true);
    UpdateList();
    // OnDisable leaves the flag set, so opening has to clear it; otherwise a request from an
    // earlier visit would be reported again after a visit with none.
    bDirty = false;
}

void UIGuildMemberWaitList::OnDisable() {
    if (onChange && bDirty)
        onChange();
}

void UIGuildMemberWaitList::OnClose() {
    Object()->SetActive(false);
}

void UIGuildMemberWaitList::UpdateList() {
    ShowRows(guildMemberItemScroller, MembersOf([](auto grade) { return grade == eGUILD_MEMBER_GRADE_AWAITER; }));
}

void UIGuildMemberWaitList::Accept(int32_t playerID) {
    // Checked before asking, against the limit that GuildModify reads from its table. With a limit
    // of 30, a count of 29 goes on to the confirmation and 30 stops with the message.
    if (Extensions_Struct::GetMemberCount(InterGuildMember::GuildData()) >= GuildModify::MaxPeople) {
        MessageBox::Set(Localize("ERROR_MAX_GUILD_MEMBER"));
        return;
    }
    MessageBox::Confirm(Localize("UI_Guild_approval"), [panel = Ref(this), playerID] {
        if (!panel)
            return;
        // Set once the player confirms and before the reply, so a cancelled dialog marks nothing,
        // while a panel closed early still has the tab redraw.
        panel->bDirty = true;
        // The third argument is the answer: 1 accepts the applicant, and Refuse sends 0.
        InterGuildMember::Send_AllowGuildMember(InterGuildMember::GuildData()->nGuildID, playerID, 1, [panel] {
            if (panel)
                panel->UpdateList();
        });
    });
}

void UIGuildMemberWaitList::Refuse(int32_t playerID) {
    // Refusing takes effect at the press, with no confirmation and no member limit to check.
    bDirty = true;
    InterGuildMember::Send_AllowGuildMember(InterGuildMember::GuildData()->nGuildID, playerID, 0, [panel = Ref(this)] {
        if (panel)
            panel->UpdateList();
    });
}

// Sub-masters

void UIGuildMemberAppoint::OnCreate() {
    guildMemberItemScroller->onDetail = &OpenPlayerDetail;
    guildMemberItemScroller->onDrawData = [](const Ref<GuildMemberItem>& row, const Shared<_GUILD_MEMBER_DATA>& member,
                                             int32_t) {
        if (!row || !member)
            return;
        // Each row shows exactly one of the two buttons: the first appoints a plain member, the
        // second dismisses a sub-master. The handlers below must keep the same pairing.
        const bool sub = member->eMemberGrade == eGUILD_MEMBER_GRADE_SUB_MASTER;
        GameUtils::SetActive(row->Button1(), !sub);
        GameUtils::SetActive(row->Button2(), sub);
    };
    guildMemberItemScroller->onButton1 = [panel = Ref(this)](int32_t playerID) {
        if (panel)
            panel->Appoint(playerID);
    };
    guildMemberItemScroller->onButton2 = [panel = Ref(this)](int32_t playerID) {
        if (panel)
            panel->Dismiss(playerID);
    };
}

void UIGuildMemberAppoint::OnOpen() {
    Object()->SetActive(true);
    UpdateList();
}

void UIGuildMemberAppoint::OnClose() {
    Object()->SetActive(false);
}

void UIGuildMemberAppoint::UpdateList() {
    // Both grades are listed, so a member stays in the list after being appointed or dismissed,
    // and only the button changes.
    ShowRows(guildMemberItemScroller, MembersOf(&IsRankAndFile));
}

void UIGuildMemberAppoint::Appoint(int32_t playerID) {
    if (!IsMaster())
        return;
    MessageBox::Confirm(AboutMember("UI_Guild_appointment2", playerID), [panel = Ref(this), playerID] {
        InterGuildMember::Send_ChangeGuildMemberGrade(playerID, eGUILD_MEMBER_GRADE_SUB_MASTER, [panel] {
            // Changed accepts a panel that is gone, so it needs no test; the list update does.
            Changed(panel);
            if (panel)
                panel->UpdateList();
        });
    });
}

void UIGuildMemberAppoint::Dismiss(int32_t playerID) {
    if (!IsMaster())
        return;
    MessageBox::Confirm(AboutMember("UI_Guild_dismissal2", playerID), [panel = Ref(this), playerID] {
        InterGuildMember::Send_ChangeGuildMemberGrade(playerID, eGUILD_MEMBER_GRADE_NORMAL, [panel] {
            Changed(panel);
            if (panel)
                panel->UpdateList();
        });
    });
}

// The hand-over

void UIGuildMemberMandate::OnCreate() {
    guildMemberItemScroller->onDetail = &OpenPlayerDetail;
    guildMemberItemScroller->onButton1 = [panel = Ref(this)](int32_t playerID) {
        if (panel)
            panel->Mandate(playerID);
    };
}

void UIGuildMemberMandate::OnOpen() {
    Object()->SetActive(true);
    UpdateList();
}

void UIGuildMemberMandate::OnClose() {
    Object()->SetActive(false);
}

void UIGuildMemberMandate::UpdateList() {
    // The same filter as for appointing: a plain member can receive the guild directly, without
    // being sub-master first.
    ShowRows(guildMemberItemScroller, MembersOf(&IsRankAndFile));
}

void UIGuildMemberMandate::Mandate(int32_t playerID) {
    if (!IsMaster())
        return;
    MessageBox::Confirm(AboutMember("UI_Guild_mandate2", playerID), [panel = Ref(this), playerID] {
        // The hand-over is an ordinary grade change that names the new master; no second request
        // is sent here for the former one.
        InterGuildMember::Send_ChangeGuildMemberGrade(playerID, eGUILD_MEMBER_GRADE_MASTER, [panel, playerID] {
            // Shown before any test of the panel, so the player hears of the hand-over even if the
            // panel is gone.
            InterAttention::Set(AboutMember("UI_Guild_mandate_done", playerID));
            // The former master no longer sees applicants; the guild's push asks only officers' dots again.
            BadgeManager::InstanceCheck("InterGuildMember.BadgeAwaiter");
            // Must come before the settings are closed below: hiding them is what reads the mark
            // and has the tab redraw, now with the buttons of the player's new grade.
            Changed(panel);
            if (panel)
                panel->OnClose();
            const auto window = InterGuildMember::Opened();
            // The former master may no longer use the settings, so they are closed too. The window
            // is looked up at this moment, and each step to the panel is tested, because any of
            // them may be gone.
            if (window && window->GuildDetail() && window->GuildDetail()->Management())
                window->GuildDetail()->Management()->OnClose();
        });
    });
}
