/*
 * Checks how stored guild data takes over a server reply, how running buffs are handed to members,
 * and how members are ordered. Update works inside lists that other holders already share, so a
 * list's identity matters as much as its contents. The buff test needs the server clock and the
 * aura and shop tables in place before Copy runs, because ends and icons are worked out during the
 * copy.
 */
#include "protocol/state/contents/GuildData.h"

#include "core/CoreHooks.h"
#include "engine/json/Json.h"
#include "tables/TableManager.h"
#include "tables/rows/hero/SkillRows.h"
#include "tables/rows/items/ShopRows.h"

#include <gmock/gmock.h>

using namespace Zelqor::Struct;

namespace {

Shared<_GUILD_DATA> Guild(std::string_view json) {
    return Json::Read<Shared<_GUILD_DATA>>(json);
}

TEST(GuildData, RefreshRefillsTheListsThatWindowsHold) {
    const auto stored = Guild(R"({"nGuildID":1,"llPoint":50,"GuildPointRank":[{"nPlayerID":1}],"GuildMember":[{}]})");
    // Shares the stored list, as a window would. If Update put a new list in place of refilling
    // this one, the handle would go stale.
    const auto members = stored->GuildMember;
    const auto reply =
        Guild(R"({"nGuildID":1,"szGuildName":"Dawn","llPoint":60,"GuildMember":[{"nPlayerID":2},null,{"nPlayerID":3}],
        "GuildBuffApplyMember":[null,{"nPlayerID":3,"nShopID":[5,6],"fBuffExpireDate":[20990101]}]})");

    // Data of another guild has to be ignored, so the single old member remains.
    stored->Update(Guild(R"({"nGuildID":2})"));
    EXPECT_EQ(members.size(), 1U);

    stored->Update(reply);
    // Updating from itself must not empty the lists while they are being refilled.
    stored->Update(stored);
    EXPECT_EQ(stored->szGuildName, "Dawn");
    // The reply says 60, yet the points stay at 50: Update does not take them over. The rank list,
    // which the reply lacks, is emptied.
    EXPECT_EQ(stored->llPoint, 50U);
    EXPECT_TRUE(stored->GuildPointRank.empty());
    // The null between the two members is dropped, and the members are copies of those in the
    // reply.
    ASSERT_EQ(members.size(), 2U);
    EXPECT_EQ(members[1]->nPlayerID, 3);
    EXPECT_NE(members[0], reply->GuildMember[0]);
}

TEST(GuildData, MembersGetEachRunningBuffOnce) {
    CoreHooks::serverTimeNow.Connect([] { return DateTime(2024, 5, 6); });
    TableManager& tables = TableManager::instance();
    tables.mTableAura.Add(9, Json::Read<Shared<_TABLE_AURA>>(R"({"fExpireTime":3600})"));
    // All three shops grant aura 9, which lasts 3600 seconds, so shops that give no buff below
    // fail for other reasons.
    for (const uint32_t id : {5, 6, 7})
        tables.mTableShop.Add(id, Json::Read<Shared<_TABLE_SHOP>>(R"({"dwIcon":44,"dwBuff":[9]})"));

    // In order: an empty place, a running buff, the same again, an expired one, an unknown one, one with no end.
    _GUILD_DATA guild;
    // There are six shop ids but five dates, so the last id has no end. Shop 8 has no table row.
    guild.Copy(Guild(R"({"GuildMember":[{"nPlayerID":2},{"nPlayerID":3}],"GuildBuffApplyMember":[{"nPlayerID":3,
        "nShopID":[0,5,5,6,8,7],"fBuffExpireDate":[0,20240507,20240508,20240505,20240507],
        "fBuffExpireTime":[0,0,0,0,0,0]}]})"));
    EXPECT_TRUE(guild.GuildMember[0]->buffs.empty());
    ASSERT_EQ(guild.GuildMember[1]->buffs.size(), 1U);
    const auto& [shopID, buff] = guild.GuildMember[1]->buffs.front();
    EXPECT_EQ(std::pair(shopID, buff.iconID), std::pair(5, 44));
    // The start is the end minus the duration: midnight of 7 May less 3600 seconds. It lies after
    // the clock's "now", so the end alone decides that a buff runs. It also shows that the first
    // of the two equal entries was kept.
    EXPECT_EQ(buff.start, DateTime(2024, 5, 6, 23));
}

TEST(GuildData, MembersSortByGradeThenPresence) {
    // Listed in the expected order: higher grade number, then online, then the latest time
    // offline. The date outweighs the time of day, so 2 January at 0 precedes 1 January at 9.
    const auto members = Json::Read<std::vector<_GUILD_MEMBER_DATA>>(R"([
        {"eMemberGrade":4,"fOfflineDate":20240101}, {"eMemberGrade":2,"nOnline":1},
        {"eMemberGrade":2,"fOfflineDate":20240102,"fOfflineTime":5}, {"eMemberGrade":2,"fOfflineDate":20240102},
        {"eMemberGrade":2,"fOfflineDate":20240101,"fOfflineTime":9}])");
    for (size_t i = 1; i < members.size(); ++i) {
        EXPECT_LT(members[i - 1].CompareTo(members[i]), 0) << i;
        // Checking the reverse as well catches a comparison that answers "less" both ways, which a
        // sort could not work with.
        EXPECT_GT(members[i].CompareTo(members[i - 1]), 0) << i;
    }
}

} // namespace
