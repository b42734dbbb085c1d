/*
 * Runs the guild window: it opens on a tab, fills the panels from the shared guild copy and
 * redraws them when asked. Both openings request the guild first, and the reply passes through
 * TakeOpeningGuild, which stores it before any panel reads it. After that, each tab handler shows
 * or hides its own panel and draws it when switched on. UpdateData refreshes the panels already on
 * show, without changing tabs.
 */
#include "social/guild/InterGuildMember.h"

#include "engine/widgets/controls/Toggle.h"
#include "flow/state/GameData.h"
#include "protocol/state/contents/GuildData.h"
#include "protocol/state/player/UserData.h"
#include "social/guild/boss/UIGuildMemberBoss.h"
#include "social/guild/dungeon/UIGuildMemberDungeon.h"
#include "social/guild/info/UIGuildMemberGuildDetail.h"
#include "social/guild/lobby/GuildModify.h"
#include "social/guild/lobby/InterGuildJoin.h"
#include "social/guild/lottery/UIGuildMemberDiamondPick.h"
#include "social/guild/ranking/UIGuildMemberRanking.h"
#include "social/guild/ranking/UIGuildRanking.h"
#include "social/guild/shop/UIGuildMemberShop.h"
#include "tables/TableHelper.h"
#include "ui/popups/InterAttention.h"

using namespace Zelqor::Struct;

DEFINE_TYPE(InterGuildMember);

namespace {

// A null panel is skipped.
void ShowPanel(const Ref<Component>& panel, bool on) {
    if (panel)
        panel->Object()->SetActive(on);
}

bool Shown(const Ref<Component>& panel) {
    return panel && panel->Object()->ActiveSelf();
}

// Gives 0 when there is no player record yet, so callers treat that case like being outside a
// guild.
int32_t OwnGuildID() {
    const auto& player = GameData::Inst()->UserData();
    return player ? player->nGuildID() : 0;
}

} // namespace

bool InterGuildMember::OwnGuildMark(std::string& guildName, int32_t& guildFlag, int32_t& guildEmblem) {
    if (!InGuild()) {
        // An expulsion leaves the copy of the guild as it was.
        guildName.clear();
        guildFlag = 0;
        guildEmblem = 0;
        return true;
    }
    // The copy can belong to another guild or still be empty, so its id must match the player
    // record before its name and marks are used. On a mismatch the three outputs stay unwritten.
    const auto& guild = GuildData();
    if (guild->nGuildID != OwnGuildID())
        return false;
    guildName = guild->szGuildName;
    guildFlag = guild->nFlag;
    guildEmblem = guild->nEmblem;
    return true;
}

Ref<InterGuildMember> InterGuildMember::Opened() {
    return UGUIManager::GetOpened<InterGuildMember>();
}

void InterGuildMember::OnCreate() {
    GuildModify::SetTable();
    ShowPanel(uiGuildMemberGuildDetail, false);
    ShowPanel(uiGuildMemberDiamondPick, false);
    ShowPanel(uiGuildMemberDungeon, false);
    ShowPanel(uiGuildMemberBoss, false);
    ShowPanel(uiGuildMemberRanking, false);
    ShowPanel(uiGuildMemberShop, false);
    ShowPanel(uiGuildRanking, false);
}

// SetGuildData must come first, because both panels are redrawn straight after it.
void InterGuildMember::TakeOpeningGuild(const Shared<_GUILD_DATA>& guild) {
    SetGuildData(guild);
    uiGuildMemberGuildDetail->UpdateData();
    uiGuildMemberDiamondPick->UpdateData();
}

void InterGuildMember::OnOpen() {
    const int32_t guildID = OwnGuildID();
    if (guildID == 0)
        return;
    InterBase::OnOpen();
    // The information tab, whichever tab the last opening left on: the window is made anew each time.
    if (!tabs.empty() && !tabs[0]->IsOn())
        tabs[0]->SetIsOnSilently(true);
    ShowPanel(uiGuildMemberGuildDetail, true);
    uiGuildMemberGuildDetail->Clear();

    InterGuildJoin::Send_GuildInfo(guildID, [self = Ref(this)](const Shared<_GUILD_DATA>& guild) {
        // The window may have been closed and removed by the time the reply arrives.
        if (!self)
            return;
        self->TakeOpeningGuild(guild);
        const auto& own = MyGuildMemberData();
        if (!own)
            return;
        const DateTime today = GameData::Inst()->GetServerDateTimeNow().Date();
        // Date() drops the time of day, so attendance goes out once per calendar day: a last login
        // yesterday at 23:50 is before today's 00:00 and sends it, while one today at 00:10 is
        // not.
        if (today > own->GetLoginDate())
            Send_GuildAttend([] { InterAttention::Set(TableHelper::GetLocalization("UI_Guild_Attendance"), true); });
    });
}

void InterGuildMember::OnOpen(int32_t tab) {
    const int32_t guildID = OwnGuildID();
    if (guildID == 0 || tab < 0 || tab >= TabCount)
        return;
    uiGuildMemberGuildDetail->Clear();
    InterGuildJoin::Send_GuildInfo(guildID, [self = Ref(this), tab](const Shared<_GUILD_DATA>& guild) {
        // The earlier check bounds the argument by TabCount; this one bounds it by the toggles
        // actually present, which may be fewer.
        if (!self || static_cast<size_t>(tab) >= self->tabs.size())
            return;
        self->TakeOpeningGuild(guild);
        // On, off and on again, so that the tab draws itself once the window shows, even if it was on already.
        const Ref<Toggle>& toggle = self->tabs[static_cast<size_t>(tab)];
        toggle->SetIsOn(true);
        toggle->SetIsOn(false);
        // The base opening waits for the reply here, whereas the overload without a tab opens at
        // once and fills in later.
        self->InterBase::OnOpen();
        toggle->SetIsOn(true);
    });
}

void InterGuildMember::OnClose() {
    InterBase::OnClose();
    UGUIManager::RemoveUI<InterGuildMember>();
}

// The information panel is redrawn even while hidden; the others can wait, since their tab
// handlers redraw them when switched on.
void InterGuildMember::UpdateData() {
    uiGuildMemberGuildDetail->UpdateData();
    if (Shown(uiGuildMemberDiamondPick))
        uiGuildMemberDiamondPick->UpdateData();
    if (Shown(uiGuildMemberDungeon))
        uiGuildMemberDungeon->UpdateData();
    if (Shown(uiGuildMemberBoss)) {
        uiGuildMemberBoss->UpdateData();
        // Done only on a refresh, not when OnTab3 shows the panel.
        uiGuildMemberBoss->OffDamageReward();
    }
    if (Shown(uiGuildMemberRanking))
        uiGuildMemberRanking->UpdateData();
    if (Shown(uiGuildMemberShop))
        uiGuildMemberShop->UpdateData();
    if (Shown(uiGuildRanking))
        uiGuildRanking->UpdateData();
}

// The tabs

void InterGuildMember::OnTab0(bool bToggle) {
    ShowPanel(uiGuildMemberGuildDetail, bToggle);
    if (bToggle)
        uiGuildMemberGuildDetail->UpdateData();
}

void InterGuildMember::OnTab1(bool bToggle) {
    ShowPanel(uiGuildMemberDiamondPick, bToggle);
    if (bToggle)
        uiGuildMemberDiamondPick->UpdateData();
}

void InterGuildMember::OnTab2(bool bToggle) {
    ShowPanel(uiGuildMemberDungeon, bToggle);
    if (bToggle)
        uiGuildMemberDungeon->UpdateData();
}

void InterGuildMember::OnTab3(bool bToggle) {
    ShowPanel(uiGuildMemberBoss, bToggle);
    if (bToggle)
        uiGuildMemberBoss->UpdateData();
}

void InterGuildMember::OnTab4(bool bToggle) {
    // This one draws before it shows.
    if (bToggle)
        uiGuildMemberRanking->UpdateData();
    ShowPanel(uiGuildMemberRanking, bToggle);
}

void InterGuildMember::OnTab5(bool bToggle) {
    ShowPanel(uiGuildMemberShop, bToggle);
    if (bToggle)
        uiGuildMemberShop->UpdateData();
}

void InterGuildMember::OnTab6(bool bToggle) {
    ShowPanel(uiGuildRanking, bToggle);
    if (bToggle) {
        uiGuildRanking->UpdateData();
        // The season result belongs to switching this tab on; UpdateData redraws the ranking
        // without showing it again.
        uiGuildRanking->ShowSeasonResult();
    }
}
