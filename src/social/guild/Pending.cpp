// TEMPORARY, never merged: stand-ins that let each guild branch link before the others land. Whoever builds a
// class deletes its block here in the same commit (a duplicate definition will not link). The file goes away when
// the branches are merged.

#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/Toggle.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"
#include "protocol/state/contents/GuildData.h"
#include "social/guild/GuildWidgets.h"
#include "social/guild/InterGuildMember.h"
#include "social/guild/boss/UIGuildMemberBoss.h"
#include "social/guild/dungeon/UIGuildMemberDungeon.h"
#include "social/guild/info/UIGuildMemberGuildDetail.h"
#include "social/guild/lobby/GuildModify.h"
#include "social/guild/lobby/InterGuildJoin.h"
#include "social/guild/lottery/UIGuildMemberDiamondPick.h"
#include "social/guild/ranking/UIGuildMemberRanking.h"
#include "social/guild/ranking/UIGuildRanking.h"
#include "social/guild/shop/UIGuildMemberShop.h"
#include "ui/UILevelInfo.h"
#include "ui/lists/UIReuseScrollContainer.h"

using namespace Zelqor::Struct;

// --- home: InterGuildMember (window, requests, red dots) ---
DEFINE_TYPE(InterGuildMember);
void InterGuildMember::Send_LeaveGuild(int32_t, Callback<>) {}
void InterGuildMember::Send_ChangeGuildInfo(int32_t, int32_t, int32_t, int32_t, const std::string&, Callback<>) {}
void InterGuildMember::Send_AllowGuildMember(int32_t, int32_t, int32_t, Callback<>) {}
void InterGuildMember::Send_KickoutGuildMember(int32_t, Callback<>) {}
void InterGuildMember::Send_ChangeGuildMemberGrade(int32_t, Zelqor::Enum::eGUILD_MEMBER_GRADE, Callback<>) {}
bool InterGuildMember::Send_GetGuildDia(Callback<>) {
    return false;
}
void InterGuildMember::Send_GuildAttend(Callback<>) {}
void InterGuildMember::Send_GuildBossDamage(double) {}
bool InterGuildMember::BadgeAwaiter(const BadgeManager::Arguments&) {
    return false;
}
bool InterGuildMember::BadgeLottery(const BadgeManager::Arguments&) {
    return false;
}
bool InterGuildMember::BadgeDungeonReward(const BadgeManager::Arguments&) {
    return false;
}
bool InterGuildMember::BadgeBossReward(const BadgeManager::Arguments&) {
    return false;
}
bool InterGuildMember::BadgeRankingReward(const BadgeManager::Arguments&) {
    return false;
}
bool InterGuildMember::BadgeGuildRankingReward(const BadgeManager::Arguments&) {
    return false;
}
bool InterGuildMember::BadgeShop(const BadgeManager::Arguments&) {
    return false;
}
void InterGuildMember::OnOpen() {
    InterBase::OnOpen();
}
void InterGuildMember::OnOpen(int32_t) {
    InterBase::OnOpen();
}
void InterGuildMember::OnClose() {
    InterBase::OnClose();
}
void InterGuildMember::UpdateData() {}
void InterGuildMember::OnTab0(bool) {}
void InterGuildMember::OnTab1(bool) {}
void InterGuildMember::OnTab2(bool) {}
void InterGuildMember::OnTab3(bool) {}
void InterGuildMember::OnTab4(bool) {}
void InterGuildMember::OnTab5(bool) {}
void InterGuildMember::OnTab6(bool) {}
Ref<InterGuildMember> InterGuildMember::Opened() {
    return {};
}
void InterGuildMember::OnCreate() {}
void InterGuildMember::TakeOpeningGuild(const Shared<_GUILD_DATA>&) {}

// --- home: the widgets ---
DEFINE_TYPE(GuildFlagItem);
DEFINE_TYPE(GuildItem);
DEFINE_TYPE(GuildItemScroller);
DEFINE_TYPE(GuildMemberItem);
DEFINE_TYPE(GuildMemberItemScroller);
DEFINE_TYPE(GuildDetail);
void GuildFlagItem::Clear() {}
void GuildFlagItem::SetFlag(int32_t, const Shared<_TABLE_PROFILE>&) {}
void GuildFlagItem::SetEmblem(int32_t, const Shared<_TABLE_PROFILE>&) {}
void GuildFlagItem::SetData(const _GUILD_BASE&) {}
void GuildFlagItem::Select(bool) {}
void GuildFlagItem::OnClick() {}
void GuildItem::Clear() {}
void GuildItem::SetBaseData(const Shared<_GUILD_BASE>&) {}
void GuildItem::SetData(const Shared<_GUILD_BASE>&) {}
void GuildItem::OnGuildDetail() {}
void GuildItem::OnClickButton() {}
void GuildItem::OnCreate() {}
void GuildItemScroller::ReloadData(float) {}
void GuildItemScroller::OnCreate() {}
void GuildItemScroller::OnRow(int32_t, const Ref<SceneObject>&) {}
void GuildMemberItem::Clear() {}
void GuildMemberItem::SetData(const Shared<_GUILD_MEMBER_DATA>&) {}
void GuildMemberItem::SetData(const BossRankingData*) {}
void GuildMemberItem::UpdateBuff() {}
void GuildMemberItem::SetBGType(int32_t) {}
void GuildMemberItem::SetMessage(const std::string&) {}
void GuildMemberItem::Tooltip(::Tooltip::TextArgs&) {}
void GuildMemberItem::OnDetail() {}
void GuildMemberItem::OnClickKickout() {}
void GuildMemberItem::OnClickButton1() {}
void GuildMemberItem::OnClickButton2() {}
void GuildMemberItem::OnCreate() {}
void GuildMemberItemScroller::ReloadData(float) {}
void GuildMemberItemScroller::OnCreate() {}
void GuildMemberItemScroller::OnRow(int32_t, const Ref<SceneObject>&) {}
void GuildDetail::Clear() {}
void GuildDetail::SetData(const Shared<_GUILD_DATA>&) {}
void GuildDetail::OnCreate() {}

// --- lobby: InterGuildJoin, GuildModify, the information tab ---
DEFINE_TYPE(InterGuildJoin);
DEFINE_TYPE(GuildModify);
DEFINE_TYPE(UIGuildMemberGuildDetail);
bool InterGuildJoin::IsPenaltyTime(TimeSpan&) {
    return true;
}
void InterGuildJoin::Send_GuildList(int32_t, Callback<const SharedList<Shared<_GUILD_BASE>>&>) {}
void InterGuildJoin::Send_ApplyGuild(int32_t, Callback<>) {}
void InterGuildJoin::Send_ApplyGuildCancle(int32_t, Callback<>) {}
void InterGuildJoin::OnOpen() {
    InterBase::OnOpen();
}
void InterGuildJoin::OnClose() {
    InterBase::OnClose();
}
Ref<InterGuildJoin> InterGuildJoin::Opened() {
    return {};
}
void GuildModify::SetTable() {}
void UIGuildMemberGuildDetail::Clear() {}
void UIGuildMemberGuildDetail::UpdateData() {}

// --- lottery and rankings ---
DEFINE_TYPE(UIGuildMemberDiamondPick);
DEFINE_TYPE(UIGuildMemberRanking);
DEFINE_TYPE(UIGuildRanking);
void UIGuildMemberDiamondPick::UpdateData() {}
void UIGuildMemberRanking::UpdateData() {}
void UIGuildRanking::RankData::Clear() {}
void UIGuildRanking::RequestTotalGuildPointRanking(bool, RankData&, Callback<>) {}
void UIGuildRanking::UpdateData() {}
void UIGuildRanking::ShowSeasonResult() {}
