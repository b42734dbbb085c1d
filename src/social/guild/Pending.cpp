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
#include "social/guild/lottery/UIGuildMemberDiamondPick.h"
#include "social/guild/ranking/UIGuildMemberRanking.h"
#include "social/guild/ranking/UIGuildRanking.h"
#include "social/guild/shop/UIGuildBuff.h"
#include "social/guild/shop/UIGuildMemberShop.h"
#include "ui/UILevelInfo.h"
#include "ui/lists/UIReuseScrollContainer.h"

using namespace Zelqor::Struct;

// --- boss, dungeon and shop ---
DEFINE_TYPE(UIGuildMemberBoss);
DEFINE_TYPE(UIGuildMemberDungeon);
DEFINE_TYPE(UIGuildMemberShop);
DEFINE_TYPE(UIGuildBuff);
std::vector<double> UIGuildMemberBoss::listDamage;
double BossRankingData::Damage() const {
    return damage;
}
void UIGuildMemberBoss::UpdateData() {}
void UIGuildMemberBoss::OffDamageReward() {}
bool UIGuildMemberBoss::IsReward() {
    return false;
}
void UIGuildMemberDungeon::UpdateData() {}
void UIGuildMemberShop::UpdateData() {}
void UIGuildMemberShop::UpdatePoint() {}
bool UIGuildBuff::IsBuff() {
    return false;
}
