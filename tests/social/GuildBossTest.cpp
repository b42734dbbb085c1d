/*
 * Checks the guild boss reward steps, the ranking of members by damage and the test for a running
 * guild buff. The first fixture writes steps and damage into the sample player, and IsReward,
 * which takes no arguments, judges them from there. The thresholds and the buff tables are static
 * and outlive a test, so each is filled anew before it is read. Buff ends are worked out from the
 * game's server clock.
 */
#include "protocol/Extensions_Struct.h"
#include "protocol/state/contents/GuildData.h"
#include "protocol/state/player/TimedData.h"
#include "protocol/state/player/UserData.h"
#include "social/guild/boss/UIGuildMemberBoss.h"
#include "social/guild/boss/UIGuildMemberBossDamageReward.h"
#include "social/guild/shop/UIGuildBuff.h"
#include "support/SamplePlayer.h"
#include "tables/TableManager.h"
#include "tables/rows/hero/SkillRows.h"
#include "tables/rows/items/ShopRows.h"
#include "tables/rows/world/GuildRows.h"

using namespace Zelqor::Struct;

namespace {

class GuildBossTest : public SamplePlayerTest {
protected:
    /// The player's reward steps, each (threshold, claimed).
    void Steps(std::initializer_list<std::pair<double, int>> steps) {
        // A fresh list replaces the old one, so a loop over cases carries no steps from one case
        // to the next.
        player->BossDamageReward = SharedList<Shared<_BOSSDAMAGE_REWARD>>::Make();
        // The increment comes before the use, so steps are numbered from 1: {{100, 1}, {200, 0}}
        // gets nIndex 1 and 2.
        uint8_t index = 0;
        for (const auto& [threshold, claimed] : steps)
            player->BossDamageReward.Add(MakeShared<_BOSSDAMAGE_REWARD>(_BOSSDAMAGE_REWARD{
                .nIndex = ++index, .nGetReward = static_cast<uint8_t>(claimed), .damage = threshold}));
    }
    void Damage(double damage) {
        player->dbGuildBossDamage = damage;
        player->nGuildBossUnit = 0;
    }
};

// Rank is left unset here, because RankByDamage fills it in.
Shared<_GUILD_MEMBER_DATA> Fighter(int32_t id, double damage) {
    auto member = MakeShared<_GUILD_MEMBER_DATA>();
    member->nPlayerID = id;
    member->dbDamage = damage;
    return member;
}

} // namespace

TEST_F(GuildBossTest, AStepThatTakesNothingIsReachedRatherThanDividedBy) {
    // Plain division would give NaN for 0 / 0 and infinity for 7 / 0; a zero threshold counts as
    // full progress instead. 500 / 200 is 2.5 and is capped at 1.
    EXPECT_EQ(GuildBossDamageRewardItem::Progress(0, 0), 1);
    EXPECT_EQ(GuildBossDamageRewardItem::Progress(7, 0), 1);
    EXPECT_FLOAT_EQ(GuildBossDamageRewardItem::Progress(50, 200), 0.25f);
    EXPECT_EQ(GuildBossDamageRewardItem::Progress(500, 200), 1);

    Damage(0);
    Steps({{0, 0}, {100, 0}});
    EXPECT_TRUE(UIGuildMemberBoss::IsReward());
}

TEST_F(GuildBossTest, OneShortOfALargeStepIsNotReached) {
    // A float has 24 significant bits, so 1e8 - 1 would round to 1e8 and count as reached. A
    // double holds whole numbers exactly up to 2^53, about 9e15, which covers 2.5e15.
    for (const double threshold : {1e8, 3.7e9, 1e12, 2.5e15}) {
        const double shortOf = threshold - 1;
        ASSERT_LT(shortOf, threshold);
        EXPECT_FALSE(GuildBossDamageRewardItem::Reached(shortOf, threshold)) << threshold;
        EXPECT_LT(GuildBossDamageRewardItem::Progress(shortOf, threshold), 1) << threshold;
        EXPECT_TRUE(GuildBossDamageRewardItem::Reached(threshold, threshold)) << threshold;
        EXPECT_EQ(GuildBossDamageRewardItem::Progress(threshold, threshold), 1) << threshold;
    }
    EXPECT_TRUE(GuildBossDamageRewardItem::Reached(0, 0));
    EXPECT_FALSE(GuildBossDamageRewardItem::Reached(0, 1));
}

TEST_F(GuildBossTest, ARewardIsDueForAStepReachedAndNotClaimed) {
    struct Case {
        double damage;
        std::initializer_list<std::pair<double, int>> steps;
        bool due;
    };
    const Case cases[] = {
        {99, {{100, 0}}, false},            // short of it
        {100, {{100, 0}}, true},            // just reached
        {500, {{100, 1}, {200, 1}}, false}, // all claimed
        {500, {{100, 1}, {200, 0}, {900, 0}}, true},
        {0, {}, false},
    };
    // In the fourth case 100 is claimed and 900 is out of reach, but 200 is reached and unclaimed,
    // which is enough.
    for (const Case& c : cases) {
        Damage(c.damage);
        Steps(c.steps);
        EXPECT_EQ(UIGuildMemberBoss::IsReward(), c.due) << c.damage;
    }
}

TEST_F(GuildBossTest, StepsCountTheThresholdsReached) {
    UIGuildMemberBoss::listDamage.clear();
    EXPECT_EQ(UIGuildMemberBoss::StepOf(10), -1);
    // StepOf gives the index of the last threshold not above the damage: 999 passes 0 and 100,
    // hence 1. Without thresholds it gives -1.
    UIGuildMemberBoss::listDamage = {0, 100, 1000, 10000};
    EXPECT_EQ(UIGuildMemberBoss::StepOf(50), 0);
    EXPECT_EQ(UIGuildMemberBoss::StepOf(100), 1);
    EXPECT_EQ(UIGuildMemberBoss::StepOf(999), 1);
    EXPECT_EQ(UIGuildMemberBoss::StepOf(1e9), 3);

    UIGuildMemberBoss::SetListDamage();
    std::vector<double> thresholds{0};
    for (const auto& step : TableManager::instance().mTableGuildBossStepReward.Values())
        thresholds.push_back(step->Damage());
    // At least two table rows are needed, or the comparison could pass on an empty table.
    ASSERT_GT(thresholds.size(), 2u);
    EXPECT_EQ(UIGuildMemberBoss::listDamage, thresholds);
}

TEST_F(GuildBossTest, MembersRankByDamageWithNoneDealtLast) {
    auto members = SharedList<Shared<_GUILD_MEMBER_DATA>>::Make();
    for (const auto& [id, damage] : {std::pair{1, 0.0}, {2, 50.0}, {3, 80.0}, {4, 50.0}, {5, 0.0}})
        members.Add(Fighter(id, damage));
    // 80 takes rank 1 and the two 50s take 2 and 3 without sharing a place.
    UIGuildMemberBoss::RankByDamage(members);
    std::vector<int32_t> ranks;
    for (const auto& member : members)
        ranks.push_back(member->Rank);
    // Equal damage keeps the guild's order; the list itself is not reordered.
    EXPECT_THAT(ranks, testing::ElementsAre(999, 2, 1, 3, 999));
    EXPECT_EQ(members[0]->nPlayerID, 1);
}

namespace {

class GuildBuffTest : public SamplePlayerTest {
protected:
    GuildBuffTest() {
        UIGuildBuff::tables.clear();
        UIGuildBuff::LineUpTable();
    }

    /// A buff of the player's that ends that many hours from now; 0 or less is over.
    void Run(int32_t buffID, double hours) {
        // The hours are added before the split, so crossing midnight still packs a real date: 5
        // January 2026, 13:07:09 becomes 20260105 and 130709.
        const DateTime end = game->GetServerDateTimeNow().AddHours(hours);
        auto buff = MakeShared<_BUFF_DATA>();
        buff->nBuffID = buffID;
        buff->nDate = end.Year() * 10000 + end.Month() * 100 + end.Day();
        buff->nTime = end.Hour() * 10000 + end.Minute() * 100 + end.Second();
        player->BuffData.Add(buff);
    }
};

} // namespace

TEST_F(GuildBuffTest, AnyRunningBuffOfAGuildGoodShowsTheButton) {
    ASSERT_FALSE(UIGuildBuff::tables.empty());
    const int32_t auraID = UIGuildBuff::tables[0]->dwBuff.At(0);
    const auto aura = TableManager::instance().mTableAura.Find(static_cast<uint32_t>(auraID));
    ASSERT_TRUE(aura);

    EXPECT_FALSE(UIGuildBuff::IsBuff());
    Run(auraID, -1);
    EXPECT_FALSE(UIGuildBuff::IsBuff()) << "over";
    player->BuffData.Clear();
    Run(auraID, 5);
    // Whatever the ability raises: the view lists only pick power, but the button shows.
    EXPECT_TRUE(UIGuildBuff::IsBuff()) << aura->dwAbility;

    player->BuffData.Clear();
    // This buff is running too, so only its id can keep the button hidden.
    Run(auraID + 100000, 5);
    EXPECT_FALSE(UIGuildBuff::IsBuff()) << "not a guild good's";
}
