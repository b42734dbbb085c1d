/*
 * Follows a conjurant from being equipped to appearing, striking and leaving. The fixture writes
 * round numbers into its ability rows, gives the player one with 200 experience and equips it; the
 * tests then step time and look for an EntityConjurant under the registry.
 */
#include "battle/actors/ConjurantSummonInfo.h"

#include "battle/actors/ActorTest.h"
#include "battle/actors/entities/EntityConjurant.h"
#include "tables/rows/hero/GrowthRows.h"
#include "tables/rows/items/ItemRows.h"

namespace {

using namespace Zelqor::Struct;

class ConjurantTest : public ActorTest {
protected:
    static constexpr int32_t kItem = 8001;
    static constexpr int32_t kOtherItem = 8101;

    ConjurantTest() {
        // Overwrites a row in place, so the id must already be in the table.
        const auto set = [this](uint32_t id, _TABLE_CONJURANT_ABILITY row) {
            row.dwID = id;
            *tables.mTableConjurantAbility.Find(id) = row;
        };
        const auto base = static_cast<uint32_t>(tables.mTableItem.Find(kItem)->dwItemAbilityIndex);
        set(base, {.dwDamage = 2000, .dwCoolTime = 30, .dwDurationTime = 5});
        // The rows after the base one hold the bonuses by experience: 100 gives 500 more damage,
        // 200 gives 1000, up to 500 for 2500.
        for (uint32_t k = 1; k <= 5; ++k)
            set(base + k, {.dwBonusEXP = static_cast<int32_t>(100 * k), .dwDamage = static_cast<int32_t>(500 * k)});
        const auto group = MakeShared<_BATTLE_CONJURANT_DATA>();
        group->BattleConjurant = {MakeShared<_CONJURANT_INFO>(_CONJURANT_INFO{.nItemID = kItem, .llExp = 200})};
        player->BattleConjurantData = {group};
        Equip(kItem);
    }

    void Equip(int32_t item) {
        player->BattleConjurantEquip = item;
        hero->ChangeConjurantInfo();
    }

    bool IsOut() const { return static_cast<bool>(registry->GetComponentInChildren<EntityConjurant>()); }
};

TEST_F(ConjurantTest, ComesAfterTheEquipDelayAndThenByItsCooldown) {
    const double start = Time::Unscaled();
    // It comes at 10.5, stays for its 5 seconds, and is back at 40.5: the cooldown of 30 runs from
    // its appearance, not from its departure.
    for (const auto& [out, at] : {std::pair{true, 10.5}, {false, 15.5}, {true, 40.5}}) {
        ASSERT_TRUE(StepUntil([&] { return IsOut() == out; }));
        EXPECT_NEAR(Time::Unscaled() - start, at, 0.15);
        EXPECT_EQ(hero->EquipedConjurantInfo()->GlobalCool(), out ? -1 : 1);
    }

    Equip(kOtherItem);
    EXPECT_FALSE(IsOut());
    hero->ClearConjurantInfo();
    Equip(kItem);
    // Taking the item off and on again does not renew it: nearly all of the 30 seconds are still
    // to wait.
    EXPECT_GT(hero->EquipedConjurantInfo()->RemainTime(), 29);
}

TEST_F(ConjurantTest, StrikesAllAroundItsTargetWithTheBonusEarned) {
    const Ref<EntityMonster> first = Spawn({0, 0, 6});
    const Ref<EntityMonster> beside = Spawn({0, 0, 8});
    const Ref<EntityMonster> beyond = Spawn({0, 0, 10});
    ASSERT_TRUE(StepUntil([&] { return Hp(first) < 100; }));
    // The 200 experience reaches the second bonus row, so 2000 + 1000 = 3000, which takes 30 of
    // the 100 hit points. The one 2 away from the target is hit alike, the one 4 away not at all.
    EXPECT_NEAR(Hp(first), 70, 0.001);
    EXPECT_NEAR(Hp(beside), 70, 0.001);
    EXPECT_EQ(Hp(beyond), 100);
}

TEST_F(ConjurantTest, StaysAwayFromContestsAndWhenDismissedBeforeItShows) {
    game->zoneType = Zelqor::Enum::ZONETYPE_RAID;
    // 15 is well past the 10.5 at which it would have come in a field zone.
    EXPECT_FALSE(StepUntil([&] { return IsOut(); }, 15));
    hero->EquipedConjurantInfo()->Summon(true);
    hero->DesummonConjurant();
    EXPECT_FALSE(StepUntil([&] { return IsOut(); }, 2));
    // The same call without a dismissal brings it out even in a raid, so it was the dismissal that
    // kept it away above.
    hero->EquipedConjurantInfo()->Summon(true);
    EXPECT_TRUE(StepUntil([&] { return IsOut(); }, 1));
}

} // namespace
