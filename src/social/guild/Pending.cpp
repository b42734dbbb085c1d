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
