/*
 * Covers the rules of the workshop, mine and barrack records: how recipe numbers are split, which
 * levels count, and what lookups answer for places that are empty or out of range. Records are
 * mostly read from JSON with gaps in it, and such a gap has to give zero or nothing instead of an
 * error.
 */
#include "protocol/state/arcana/ArcanaData.h"

#include "engine/json/Json.h"
#include "protocol/state/arcana/FormulaData.h"

#include <gmock/gmock.h>

using namespace Zelqor::Enum;
using namespace Zelqor::Struct;

namespace {

TEST(ArcanaData, TheCatalogueListsEachRecipeOfAKnownWorkshopOnce) {
    // An id is workshop x 10000 + recipe x 100 + level. 10101 and 10102 are one recipe at two
    // levels, so workshop 1 lists two recipes, while 101 and 40101 belong to no known workshop.
    const _FORMULA_DATA catalogue(std::vector<uint32_t>{101, 10101, 10102, 10201, 20301, 40101});
    EXPECT_EQ(catalogue.GetFormulaCount(eARCANAWORKSHOP_1), 2);
    EXPECT_EQ(catalogue.GetFormulaCount(eARCANAWORKSHOP_3), 0);
    EXPECT_EQ(catalogue.GetFormulaCount(TOTAL_ARCANAWORKSHOP), 0);

    const _FORMULA_DATA::_INFO recipe = catalogue.GetFormulas(eARCANAWORKSHOP_2).front();
    EXPECT_EQ(recipe.GetFormulaInfo(), std::pair(eARCANAWORKSHOP_2, eWORKSHOPRECIPE_3));
    EXPECT_EQ(recipe.GetFormulaID(0), 20301U);
}

TEST(ArcanaData, AWorkshopCountsRecipesThatItLacksAsLevelZero) {
    const auto workshop = Json::Read<_WORKSHOP_DATA>(R"({"Recipe":[{"nLevel":4},{"nLevel":2}]})");
    // True asks for the highest level and false for the lowest. With three recipes expected and
    // two present, the missing one pulls the lowest down to 0.
    EXPECT_EQ(workshop.GetWorkShopLevel(true, 3), 4);
    EXPECT_EQ(workshop.GetWorkShopLevel(false, 2), 2);
    EXPECT_EQ(workshop.GetWorkShopLevel(false, 3), 0);
}

TEST(ArcanaData, ATargetAnswersAnyIndex) {
    const auto target = Json::Read<_MINE_LOOTING_DATA>(R"({"DefenceEquip":[7,0,8],
        "Mine":[{"nSave":1,"nSave2":2,"nIndex":10000,"nGrade":2},{"nSave":3,"nSave2":4,"nIndex":10000,"nGrade":2,"nLevel":5}],
        "SoldierData":[null,{"nSerial":0},{"nSerial":7,"nID":3125,"SpecailAbility":[{"nType":2}]}]})");
    std::vector<int32_t> counts;
    for (int32_t index = -1; index <= 6; ++index)
        counts.push_back(target.GetItemCount(index));
    // After -1 come three places for nSave and three for nSave2. The third mine is missing, so
    // both of its places give 0.
    EXPECT_THAT(counts, testing::ElementsAre(0, 1, 3, 0, 2, 4, 0, 0));
    // The id is nIndex + level x 100 + grade: 10000 + 500 + 2 is 10502. A mine without a level is
    // counted as level 20, which gives 12002.
    EXPECT_EQ(target.Mine[0]->GetTableID(), 12002);
    EXPECT_EQ(target.Mine[1]->GetTableID(), 10502);

    // DefenceEquip[0] is serial 7, whose soldier has nID 3125 and ability type 2, hence 31252.
    EXPECT_EQ(target.GetSoldier(0)->AppearanceID(), 31252U);
    // Place 1 holds 0, which means empty and must not match the soldier with serial 0. Place 2
    // names a serial that no soldier has, and the others lie outside the list.
    for (const int32_t index : {-1, 1, 2, 3})
        EXPECT_FALSE(target.GetSoldier(index)) << index;
}

TEST(ArcanaData, TheGaugeScalesSoldiersInFourBands) {
    // The values sit on both sides of each border: above 70, 31 to 70, 1 to 30, and 0.
    for (const auto& [gauge, rate] : {std::pair(71, 1.2f), {70, 1.0f}, {31, 1.0f}, {30, 0.8f}, {1, 0.8f}, {0, 0.5f}})
        EXPECT_EQ(_BARRACK_DATA{.nSoldierGage = gauge}.GetGageAbilityRate(), rate) << gauge;
}

} // namespace
