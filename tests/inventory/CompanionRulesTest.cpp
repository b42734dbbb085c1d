/*
 * Tests the rules that decide which mercenary or conjurant stage can be rescued, which one is
 * selected, when an option line may be filled and what training adds to a stat. The fixture builds
 * small companies of five stages with known numbers in the shared tables, and the tests call
 * static functions of the pages, which go by those tables and the sample player without a window.
 * Progress is kept in different places: a mercenary's level is on the item of its first stage, a
 * conjurant's on the group of its kind.
 */
#include "inventory/pages/CompanionRows.h"
#include "inventory/pages/UIInventoryConjurant.h"
#include "inventory/pages/UIInventoryMercenary.h"
#include "inventory/pages/UIInventorySlate.h"
#include "protocol/Enums.h"
#include "protocol/state/player/CompanionData.h"
#include "protocol/state/player/EquipmentSets.h"
#include "support/Items.h"
#include "support/SamplePlayer.h"
#include "tables/TableManager.h"
#include "tables/rows/hero/GrowthRows.h"
#include "tables/rows/items/ItemRows.h"
#include "tables/rows/world/ZoneRows.h"

namespace {

using namespace Zelqor::Enum;
using namespace Zelqor::Struct;
using Mercenary = UIInventoryMercenary;
using Conjurant = UIInventoryConjurant;

// The first of five stages whose ids run on from it, so kSteel + 4, 4005, is the last. The
// constants below follow the same pattern, save kTrained, which is the experience that completes a
// stage.
constexpr int32_t kSteel = 4001;
constexpr int32_t kCross = 4101;
constexpr int32_t kRage = 8001;
constexpr int32_t kNature = 8101;
constexpr int32_t kDark = 8201;
constexpr int32_t kTrained = 1000;

/// Mercenary and conjurant rows of their own, each stage with an ability row of the same id, over the sample world.
class CompanionRulesTest : public SamplePlayerTest {
protected:
    // ForgetTables comes first, so that neither page goes on with rows it gathered for an earlier
    // test.
    CompanionRulesTest() {
        Mercenary::ForgetTables();
        Conjurant::ForgetTables();
        // Stage 0 of a later kind names the last stage of the kind before it: 4101 waits for 4005,
        // 8101 for 8005 and 8201 for 8105. The other stages pass 0 and have no such condition.
        for (int32_t stage = 0; stage < 5; ++stage) {
            AddMercenary(kSteel + stage, EQUIPSLOT_STEEL_MERCENARY);
            AddMercenary(kCross + stage, EQUIPSLOT_CROSS_MERCENARY, stage == 0 ? kSteel + 4 : 0);
            AddConjurant(kRage + stage, EQUIPSLOT_BATTLE_CONJURANT_RAGE);
            AddConjurant(kNature + stage, EQUIPSLOT_BATTLE_CONJURANT_NATURE, stage == 0 ? kRage + 4 : 0);
            AddConjurant(kDark + stage, EQUIPSLOT_BATTLE_CONJURANT_DARK, stage == 0 ? kNature + 4 : 0);
        }
        // Conditions for the first rescues: the steel company opens at zone 3000 and the
        // conjurants of rage at 5000.
        SetCondition(10009, 3000);
        SetCondition(10010, 3000);
        SetCondition(10020, 5000);
        // Replaces the player's groups with three that hold nobody, in the order of their slots,
        // as Group finds them by position.
        player->BattleConjurantData = SharedList<Shared<_BATTLE_CONJURANT_DATA>>::Make();
        for (int32_t kind = 0; kind < 3; ++kind)
            player->BattleConjurantData.Add(MakeShared<_BATTLE_CONJURANT_DATA>(
                _BATTLE_CONJURANT_DATA{{.nType = EQUIPSLOT_BATTLE_CONJURANT_RAGE + kind}}));
    }

    void AddMercenary(int32_t id, int32_t slot, int32_t openCondition = 0) {
        AddCompanion(tables.mTableMercenaryAbility, id, ITEMTYPE_MERCENARY, slot, openCondition);
    }
    void AddConjurant(int32_t id, int32_t slot, int32_t openCondition = 0) {
        AddCompanion(tables.mTableConjurantAbility, id, ITEMTYPE_BATTLE_CONJURANT, slot, openCondition);
    }
    /// An item row with an ability row of the same id, trained in full at kTrained.
    template <class Row>
    void AddCompanion(TableCache<uint32_t, Row>& abilities, int32_t id, int32_t type, int32_t slot,
                      int32_t openCondition) {
        AddItem(id, type, slot);
        const auto row = MakeShared<Row>();
        row->dwID = static_cast<uint32_t>(id);
        row->dwTotalEXP = kTrained;
        row->dwOpenCondition = openCondition;
        abilities.Set(id, row);
    }
    void AddItem(int32_t id, int32_t type, int32_t slot) {
        tables.mTableItem.Set(id, MakeShared<_TABLE_ITEM>(_TABLE_ITEM{
                                      .dwID = static_cast<uint32_t>(id),
                                      .dwItemType = type,
                                      .dwEquipItemType = slot,
                                      .dwItemAbilityIndex = id,
                                  }));
        tables.mTableItemAbility.Set(id, MakeShared<_TABLE_ITEM_ABILITY>(_TABLE_ITEM_ABILITY{
                                             .dwID = static_cast<uint32_t>(id), .dwRanAbilityMaxCount = 3}));
    }
    void SetCondition(uint32_t id, int32_t zone) {
        tables.mTableCondition.Set(
            id, MakeShared<_TABLE_CONDITION>(_TABLE_CONDITION{.dwID = id, .dwCondition_Value = zone}));
    }

    Shared<_ITEM_DATA> Own(int32_t id, int32_t level = 0, int64_t experience = 0) {
        const Shared<_ITEM_DATA> item = SampleItems::Give({.nItemID = id, .nExpansionLevel = level});
        item->nItemExp = experience;
        return item;
    }
    // The slot has to be one of the three conjurant kinds: its distance from rage is the index, so
    // rage itself gives 0.
    Shared<_BATTLE_CONJURANT_DATA> Group(int32_t slot) const {
        return player->BattleConjurantData[slot - EQUIPSLOT_BATTLE_CONJURANT_RAGE];
    }
    // Appends to the group, so the position is the order of the calls and not the stage: kRage + 4
    // held first sits at index 0.
    void Hold(int32_t id, int64_t experience = 0) const {
        Group(tables.mTableItem.Find(id)->dwEquipItemType)
            ->BattleConjurant.Add(MakeShared<_CONJURANT_INFO>(_CONJURANT_INFO{.nItemID = id, .llExp = experience}));
    }
    // An ability of 0 makes a line that exists but holds nothing, which the option rules treat
    // like a missing one.
    static SharedList<Shared<_RANDOM_ABILITY>> Lines(std::initializer_list<int32_t> abilities) {
        SharedList<Shared<_RANDOM_ABILITY>> lines = SharedList<Shared<_RANDOM_ABILITY>>::Make();
        for (const int32_t ability : abilities) {
            const auto line = MakeShared<_RANDOM_ABILITY>();
            line->nIndex = ability;
            lines.Add(line);
        }
        return lines;
    }

    TableManager& tables = TableManager::instance();
};

TEST_F(CompanionRulesTest, AFirstRescueWaitsForItsZoneOrItsTrainedForerunner) {
    player->nMaxZone = 2999;
    EXPECT_FALSE(Mercenary::CheckEnableRescue(EQUIPSLOT_STEEL_MERCENARY, false));
    player->nMaxZone = 3000;
    EXPECT_TRUE(Mercenary::CheckEnableRescue(EQUIPSLOT_STEEL_MERCENARY, false));
    EXPECT_FALSE(Mercenary::CheckEnableRescue(EQUIPSLOT_CROSS_MERCENARY, false)) << "the steel company's last stage";
    // The last steel stage is owned but one experience short of 1000, so owning it is not enough
    // for the cross company.
    const Shared<_ITEM_DATA> forerunner = Own(kSteel + 4, 0, kTrained - 1);
    EXPECT_FALSE(Mercenary::CheckEnableRescue(EQUIPSLOT_CROSS_MERCENARY, false));
    forerunner->nItemExp = kTrained;
    EXPECT_TRUE(Mercenary::CheckEnableRescue(EQUIPSLOT_CROSS_MERCENARY, false));
    EXPECT_FALSE(Mercenary::CheckEnableRescue(EQUIPSLOT_ELITE_STEEL_MERCENARY, false)) << "not a company";

    player->nMaxZone = 4999;
    EXPECT_FALSE(Conjurant::CheckEnableRescue(EQUIPSLOT_BATTLE_CONJURANT_RAGE, false));
    player->nMaxZone = 5000;
    EXPECT_TRUE(Conjurant::CheckEnableRescue(EQUIPSLOT_BATTLE_CONJURANT_RAGE, false));
    Hold(kRage + 4, kTrained - 1);
    EXPECT_FALSE(Conjurant::CheckEnableRescue(EQUIPSLOT_BATTLE_CONJURANT_NATURE, false));
    Group(EQUIPSLOT_BATTLE_CONJURANT_RAGE)->BattleConjurant[0]->llExp = kTrained;
    EXPECT_TRUE(Conjurant::CheckEnableRescue(EQUIPSLOT_BATTLE_CONJURANT_NATURE, false));
    // Nature can be rescued now, but nobody holds 8105, its last stage, and dark waits for that
    // one.
    EXPECT_FALSE(Conjurant::CheckEnableRescue(EQUIPSLOT_BATTLE_CONJURANT_DARK, false));
}

TEST_F(CompanionRulesTest, TheNextStageIsRescuedOnceUntilTheLast) {
    // Level 2 on the first stage points at the stage with index 2, 4003. It can be rescued until
    // the player owns it.
    const Shared<_ITEM_DATA> steel = Own(kSteel, 2);
    EXPECT_TRUE(Mercenary::CheckEnableRescue(EQUIPSLOT_STEEL_MERCENARY, false));
    EXPECT_EQ(Mercenary::GetSelectMercenary(EQUIPSLOT_STEEL_MERCENARY), InvenKey(kSteel + 2, 0));
    Own(kSteel + 2);
    EXPECT_FALSE(Mercenary::CheckEnableRescue(EQUIPSLOT_STEEL_MERCENARY, false));
    EXPECT_TRUE(Mercenary::CheckEnableRescue(EQUIPSLOT_STEEL_MERCENARY, true)) << "there is one to train";
    steel->nExpansionLevel = 3;
    tables.mTableMercenaryAbility.Find(kSteel + 3)->dwOpenCondition = 999999;
    EXPECT_FALSE(Mercenary::CheckEnableRescue(EQUIPSLOT_STEEL_MERCENARY, false)) << "not open yet";
    // Level 5 is past the last index, 4, so no stage is left to rescue and the selection falls
    // back on whoever is in the slot, or on id 0 when it is empty.
    steel->nExpansionLevel = 5;
    EXPECT_FALSE(Mercenary::CheckEnableRescue(EQUIPSLOT_STEEL_MERCENARY, false));
    EXPECT_EQ(Mercenary::GetSelectMercenary(EQUIPSLOT_STEEL_MERCENARY), InvenKey(0, 0)) << "nobody in the slot";
    player->EquipMercenary.Add(
        MakeShared<_MERCENARY_DATA>(_MERCENARY_DATA{.nSlot = EQUIPSLOT_STEEL_MERCENARY, .nItemID = kSteel + 3}));
    EXPECT_EQ(Mercenary::GetSelectMercenary(EQUIPSLOT_STEEL_MERCENARY), InvenKey(kSteel + 3, 0));

    Hold(kRage);
    // For a conjurant the level is on the group. With level 3, 8004 comes next, though 8002 and
    // 8003 are not held.
    Group(EQUIPSLOT_BATTLE_CONJURANT_RAGE)->nExpansionLevel = 3;
    EXPECT_TRUE(Conjurant::CheckEnableRescue(EQUIPSLOT_BATTLE_CONJURANT_RAGE, false));
    EXPECT_EQ(Conjurant::GetSelectConjurant(EQUIPSLOT_BATTLE_CONJURANT_RAGE), InvenKey(kRage + 3, 0));
    Hold(kRage + 3);
    EXPECT_FALSE(Conjurant::CheckEnableRescue(EQUIPSLOT_BATTLE_CONJURANT_RAGE, false));
    // Past the last stage and with nobody equipped, the selection is the last stage, 8005, where a
    // mercenary slot gave 0. An equipped conjurant goes before it.
    Group(EQUIPSLOT_BATTLE_CONJURANT_RAGE)->nExpansionLevel = 5;
    EXPECT_FALSE(Conjurant::CheckEnableRescue(EQUIPSLOT_BATTLE_CONJURANT_RAGE, false));
    EXPECT_EQ(Conjurant::GetSelectConjurant(EQUIPSLOT_BATTLE_CONJURANT_RAGE), InvenKey(kRage + 4, 0));
    player->BattleConjurantEquip = kRage + 3;
    EXPECT_EQ(Conjurant::GetSelectConjurant(EQUIPSLOT_BATTLE_CONJURANT_RAGE), InvenKey(kRage + 3, 0));
}

TEST_F(CompanionRulesTest, AnOpenLineThatHoldsNothingAsksForAnOption) {
    // Level 2 opens two of the three lines. {7, 8} fills both, {7, 0} leaves the second empty and
    // {7} lacks it; the last two ask for an option alike.
    const Shared<_ITEM_DATA> steel = Own(kSteel, 2);
    steel->RandomAbility = Lines({7, 8});
    EXPECT_FALSE(Mercenary::CheckEnableOptionChange(EQUIPSLOT_STEEL_MERCENARY));
    steel->RandomAbility = Lines({7, 0});
    EXPECT_TRUE(Mercenary::CheckEnableOptionChange(EQUIPSLOT_STEEL_MERCENARY));
    steel->RandomAbility = Lines({7});
    EXPECT_TRUE(Mercenary::CheckEnableOptionChange(EQUIPSLOT_STEEL_MERCENARY)) << "a line the record lacks is empty";
    EXPECT_TRUE(Mercenary::BadgeCheckMercenaryOptionChange({}));

    Hold(kDark);
    Group(EQUIPSLOT_BATTLE_CONJURANT_DARK)->nExpansionLevel = 2;
    // The 0 is in the third line, which level 2 leaves shut and level 3 opens; the lines do not
    // change in between.
    Group(EQUIPSLOT_BATTLE_CONJURANT_DARK)->RandomAbility = Lines({7, 8, 0});
    EXPECT_FALSE(Conjurant::CheckEnableOptionChange(EQUIPSLOT_BATTLE_CONJURANT_DARK)) << "the third is not open";
    Group(EQUIPSLOT_BATTLE_CONJURANT_DARK)->nExpansionLevel = 3;
    EXPECT_TRUE(Conjurant::CheckEnableOptionChange(EQUIPSLOT_BATTLE_CONJURANT_DARK));
    EXPECT_FALSE(Conjurant::CheckEnableOptionChange(EQUIPSLOT_STEEL_MERCENARY));
}

TEST_F(CompanionRulesTest, AMercenarysTrainingCountsAfterTheProductAndTheLastBonusReached) {
    const auto row = [](std::vector<int32_t> values, int32_t bonusEXP = 0) {
        auto abilities = SharedList<_TABLE_MERCENARY_ABILITY::AbilityInfo>::Make();
        for (const int32_t value : values)
            abilities.Add({.dwID = 28, .dwValue = value});
        return MakeShared<_TABLE_MERCENARY_ABILITY>(
            _TABLE_MERCENARY_ABILITY{.dwBonusEXP = bonusEXP, .Ability = abilities});
    };
    CompanionRows::Growth<_TABLE_MERCENARY_ABILITY> growth{.base = row({100, 50}), .increment = row({3})};
    // Reached picks the last bonus whose dwBonusEXP is not above the experience: 9 is under the
    // first, 30 falls between 20 and 50, and 50 counts as soon as it is met. The null at the end
    // must not upset the search.
    growth.bonuses = {row({10}, 10), row({20}, 20), row({50}, 50), nullptr};
    EXPECT_EQ(growth.Reached(9), nullptr);
    EXPECT_EQ(growth.Reached(30), growth.bonuses[1]);
    EXPECT_EQ(growth.Reached(50), growth.bonuses[2]);

    // Training is increment times experience, divided by 5 afterwards: 3 × 7 = 21, and 21 / 5
    // gives 4. Dividing first would give 1 × 3 = 3, so 103 instead of 104. For -7 the quotient is
    // -4, where rounding down would give -5 and 95.
    struct Case {
        int32_t entry;
        int64_t experience;
        bool withBonus;
        int64_t value;
    };
    for (const auto [entry, experience, withBonus, value] : {
             Case{0, 7, false, 104},                        // 100 + 21 / 5
             Case{0, 7, true, 114}, Case{0, -7, false, 96}, // toward zero
             Case{1, 7, true, 50},                          // the rows of training and bonus have no such entry
         })
        EXPECT_EQ(CompanionRows::MercenaryValue(growth, entry, experience, withBonus ? row({10}, 5) : nullptr), value)
            << entry << " at " << experience;
}

TEST_F(CompanionRulesTest, ListsAndCompaniesFollowTheItemIds) {
    const auto ids = [](const SharedList<Shared<_TABLE_ITEM>>& rows) {
        std::vector<uint32_t> found;
        for (const Shared<_TABLE_ITEM>& row : rows)
            found.push_back(row->dwID);
        return found;
    };
    EXPECT_THAT(ids(Mercenary::GetMercenaryList(EQUIPSLOT_CROSS_MERCENARY)),
                testing::IsSupersetOf({4101u, 4102u, 4103u, 4104u, 4105u}));
    EXPECT_THAT(ids(Mercenary::GetMercenaryList(EQUIPSLOT_CROSS_MERCENARY)), testing::Not(testing::Contains(4001u)));
    // Slot 0 picks no single company, so steel and cross stages are in the same list.
    EXPECT_THAT(ids(Mercenary::GetMercenaryList(0)), testing::IsSupersetOf({4001u, 4105u}));
    EXPECT_THAT(ids(Conjurant::GetConjurantList(EQUIPSLOT_BATTLE_CONJURANT_NATURE)),
                testing::AllOf(testing::Contains(8105u), testing::Not(testing::Contains(8001u))));
    // The company follows from the hundreds of the id, 43 for red and 44 for shadow; 4000, one
    // below the first steel stage, still counts as steel.
    EXPECT_EQ(Mercenary::GetEquipSlot(4305), EQUIPSLOT_RED_MERCENARY);
    EXPECT_EQ(Mercenary::GetEquipSlot(4401), EQUIPSLOT_SHADOW_MERCENARY);
    EXPECT_EQ(Mercenary::GetEquipSlot(4000), EQUIPSLOT_STEEL_MERCENARY);
    EXPECT_EQ(Mercenary::GetMercenaryItemID(EQUIPSLOT_MIRAGE_MERCENARY), 4201);
    EXPECT_EQ(Mercenary::GetMercenaryItemID(EQUIPSLOT_WEAPON), 0);

    EXPECT_EQ(UIInventorySlate::dicItemID.at(EQUIPSLOT_SLATE_FUSION_STORM)[UIInventorySlate::kKeyItem], 218101);
    EXPECT_EQ(UIInventorySlate::pairTabType.at(1084), 1077);
}

} // namespace
