/*
 * Tests the item, auction, bless, slate and collection records: unpacking of packed numbers,
 * repair of incomplete lines, keys, hashes and copying. Safety is the central step, since it fills
 * missing lines and looks points up in the ability table, so that table has to hold its row first.
 * The copy tests hold on to old lists or lines to show which ones are reused and which are
 * replaced.
 */
#include "protocol/state/player/ItemData.h"

#include "engine/json/Json.h"
#include "protocol/state/contents/AuctionData.h"
#include "protocol/state/player/EquipmentSets.h"
#include "protocol/state/player/GrowthData.h"
#include "tables/TableManager.h"
#include "tables/rows/items/ItemRows.h"

#include <gmock/gmock.h>

using namespace Zelqor::Struct;
using testing::ElementsAre;

namespace {

TEST(ItemData, UnpacksItsRedDotWord) {
    // In 0x31150 the digit 5 is the ability and the leading 3 the save count.
    auto item = Json::Read<_ITEM_DATA>(Format(R"({{"nRedDot":{0},"nExpansionLevel":5}})", 0x31150));
    EXPECT_EQ(std::tuple(item.RanAbility(), item.RanCost(), item.SaveCount()), std::tuple(5, 1, 3));
    EXPECT_TRUE(item.IsRanAbility() && item.IsRanBuff() && item.IsEmptyRandomAbility());
    // The packed word is unchanged here, so the expansion level alone switches the buff off.
    item.nExpansionLevel = 4;
    EXPECT_FALSE(item.IsRanBuff());
    // Now the ability digit is 1 instead of 5. It is still not zero, but no longer counts.
    item.nRedDot = Zelqor::REDDOTMASK{0x10};
    EXPECT_FALSE(item.IsRanAbility());
}

TEST(ItemData, SafetyLeavesNoLineMissing) {
    // Safety has to bring the random lines up to five and replace null lines, while the special
    // list keeps its length of one. Level 99 must not lead to more lines than that.
    auto item = Json::Read<_ITEM_DATA>(R"({"nExpansionLevel":99,"SpecialAbility":[null],
        "RandomAbility":[{"nIndex":3,"nPoint":4},null,{"nIndex":3,"nPoint":4,"nGroup":77,"nGrade":1}]})");
    item.Safety();
    EXPECT_EQ(item.RandomAbility.size(), 5U);
    EXPECT_THAT(item.RandomAbility, testing::Each(testing::IsTrue()));
    EXPECT_THAT(item.SpecialAbility, ElementsAre(testing::IsTrue()));
    EXPECT_EQ(item.CountRandomAbility(), 1) << "a line of an unknown group is emptied";

    _ITEM_DATA blank;
    // An item that was sent no special list gets two lines, whereas a shorter list that was sent
    // is not extended.
    blank.Safety();
    EXPECT_EQ(blank.SpecialAbility.size(), 2U);
}

TEST(ItemData, SafetyLooksLinesUpByGroupAndGrade) {
    // The counts are listed by grade from 1, so grade 3 of group 7 gives 30 points. Grade 8 lies
    // past the end and gives 0.
    TableManager::instance().mTableRandomAbility.Add(
        7, MakeShared<_TABLE_RANDOM_ABILITY>(
               _TABLE_RANDOM_ABILITY{.dwID = 7, .dwabilityIndex = 5, .dwabilitycount = {10, 20, 30}}));
    auto item = Json::Read<_ITEM_DATA>(R"({"RandomAbility":[{"nGroup":7,"nGrade":3},{"nGroup":7,"nGrade":8}]})");
    item.Safety();
    EXPECT_EQ(std::pair(item.RandomAbility[0]->nIndex, item.RandomAbility[0]->nPoint), std::pair(5, 30));
    EXPECT_EQ(item.RandomAbility[1]->nPoint, 0);
}

TEST(AuctionData, KeyHasABitForKindGradeAndOpenLines) {
    // Kind and grade are taken from the item table, as the auction data names just the item's id.
    TableManager::instance().mTableItem.Add(
        160101, Json::Read<Shared<_TABLE_ITEM>>(R"({"dwEquipItemType":26,"dwGradeMain":6})"));
    // 66564 is 65536 + 1024 + 4, which is one bit for each of the three properties.
    EXPECT_EQ(Json::Read<_AUCTION_DATA>(R"({"figuredata":{"nItemID":160101,"nExpansionLevel":3}})").Key(), 66564);
    // Without open lines the whole key is 0, even though kind and grade are known.
    EXPECT_EQ(Json::Read<_AUCTION_DATA>(R"({"figuredata":{"nItemID":160101}})").Key(), 0);
    EXPECT_EQ(_AUCTION_DATA().Key(), 0);
}

TEST(ItemData, HashSeesLocksButNotDerivedValues) {
    auto item = Json::Read<_ITEM_DATA>(R"({"nItemID":160101,"RandomAbility":[{"nGroup":2,"nGrade":3,"nLock":1}],
        "SpecialAbility":[{"nGrade":3},{"nGrade":0},{"nGrade":5}]})");
    EXPECT_EQ(item.AbilityGradeValue(), 24);
    // Group, grade and lock make up the hash: 3526 + 129 + 1 plus the constant. The points are
    // left out because they follow from group and grade.
    EXPECT_EQ(item.RandomAbility[0]->GetHashCode(), 2 * 1763 + 3 * 43 + 1 + 2022161);

    const int32_t hash = item.GetHashCode();
    item.RandomAbility[0]->nPoint = 50;
    EXPECT_EQ(item.GetHashCode(), hash);
    // A lock is the player's own choice and follows from nothing else, so changing it has to
    // change the hash.
    item.RandomAbility[0]->nLock = 0;
    EXPECT_NE(item.GetHashCode(), hash);
}

TEST(BlessData, CopyKeepsTheLinesThatTheSourceLacks) {
    auto stored = Json::Read<_BLESS_DATA>(R"({"RandomAbility":[{"nIndex":1},{"nIndex":2}]})");
    // The source has one line. The first is overwritten with 9, the second keeps its 2, and empty
    // lines fill the list up to five.
    stored.Copy(Json::Read<_BLESS_DATA>(R"({"RandomAbility":[{"nIndex":9}]})"));
    std::vector<int32_t> abilities;
    for (const auto& line : stored.RandomAbility)
        abilities.push_back(line->nIndex);
    EXPECT_THAT(abilities, ElementsAre(9, 2, 0, 0, 0));
}

TEST(SlateData, GroupsArriveByNameOrAllAtOnce) {
    auto slates = Json::Read<_SLATE_DATA>(R"({"Water":[1],"Fusion6":[2,3]})");
    _SLATE_DATA::Group group;
    // The name "Fusion6" stands for index 20, the last of 21 groups.
    EXPECT_TRUE(slates.TryData(20, group));
    EXPECT_THAT(group, ElementsAre(2, 3));
    // Index 0 was not sent and the other two are out of range. The group found before must also be
    // reset, or a caller could go on using it.
    for (const int32_t index : {-1, 0, 21})
        EXPECT_FALSE(slates.TryData(index, group) || group) << index;

    // Under "data" the groups arrive by position, so this text fills group 0 and leaves group 1
    // without one.
    Json::Read(R"({"data":[[4]]})", slates);
    EXPECT_TRUE(slates.TryData(0, group));
    EXPECT_FALSE(slates.TryData(1, group));
}

TEST(CollectionData, CopyKeepsItsArrayWhileTheLengthFits) {
    _COLLECTION_DATA stored{.nCollectionSlot = {0, 0}};
    // Shares the stored array. The copy of equal length writes into it, while the longer one
    // brings a new array, and this handle stays at 0 and 7.
    const SharedList<int32_t> held = stored.nCollectionSlot;
    stored.Copy({.nCollectionSlot = {0, 7}});
    stored.Copy({.nCollectionSlot = {1, 2, 3}});
    EXPECT_THAT(held, ElementsAre(0, 7));
    EXPECT_THAT(stored.nCollectionSlot, ElementsAre(1, 2, 3));
}

} // namespace
