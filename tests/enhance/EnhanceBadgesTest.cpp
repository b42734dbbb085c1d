/*
 * Checks when the badge checks of the enhancement screens raise their dot, by building the
 * player's relics, items and missions by hand and calling each check directly. The records are
 * shared, so a test can change one after adding it and ask again; the changed value then explains
 * the different answer.
 */
#include "enhance/crystal/UIRelics02Mission.h"
#include "enhance/treasure/InterRelicEnchant.h"
#include "enhance/treasure/InterTreasure.h"
#include "protocol/Enums.h"
#include "protocol/state/player/RelicData.h"
#include "support/Items.h"
#include "tables/TableManager.h"
#include "tables/rows/items/EnhanceRows.h"
#include "ui/UITest.h"

using namespace Zelqor::Struct;

namespace {

/// The first sample relic, whose level L asks for 1 + L / 4 copies.
constexpr int32_t kRelic = 130001;
constexpr int32_t kConvertItem = 131001;

class EnhanceBadgesTest : public UITest {
protected:
    // Fresh relic data for each test, which the tests then fill.
    EnhanceBadgesTest() { player->RelicData = MakeShared<_RELIC_DATA>(); }

    void HaveRelic(int32_t level, int64_t copies) const {
        player->RelicData->Relic.Add(MakeShared<_RELIC_ITEM>(_RELIC_ITEM{kRelic, level}));
        SampleItems::Give({.nItemID = kRelic, .nCount = copies});
    }
};

TEST_F(EnhanceBadgesTest, ARelicAsksForTheCopiesOfItsLevel) {
    // Level 4 asks for 1 + 4 / 4 = 2 copies, and one is held.
    HaveRelic(4, 1);
    EXPECT_FALSE(InterTreasure::BadgeCheckRelic1({}));
    SampleItems::Give({.nItemID = kRelic, .nCount = 2});
    EXPECT_TRUE(InterTreasure::BadgeCheckRelic1({}));

    // A level that asks for no copies still wants the relic owned.
    player->ItemData.RemoveIf([](const auto& item) { return item->nItemID == kRelic; });
    // The table's key joins relic and level: 130001 * 1000 + 4 is 130001004.
    TableManager::instance().mTableRelic[kRelic * 1000 + 4]->dwitemnum = 0;
    EXPECT_FALSE(InterTreasure::BadgeCheckRelic1({}));
    // A record with a count of 0 is enough to own the relic, and the level asks for no more.
    SampleItems::Give({.nItemID = kRelic, .nCount = 0});
    EXPECT_TRUE(InterTreasure::BadgeCheckRelic1({}));
}

TEST_F(EnhanceBadgesTest, GreaterRelicsAndSealsRaiseNoDotBeforeTheirStage) {
    constexpr int32_t kGreaterRelic = 130005;
    constexpr int32_t kSeal = 190001;
    player->RelicData->Relic.Add(MakeShared<_RELIC_ITEM>(_RELIC_ITEM{kGreaterRelic, 0}));
    SampleItems::Give({.nItemID = kGreaterRelic, .nCount = 5});
    player->RelicData->Seal.Add(MakeShared<_SEAL_ITEM>(_SEAL_ITEM{kSeal, 0}));
    SampleItems::Give({.nItemID = kSeal, .nCount = 5});
    // Copies and stones are in place from here on, so the highest zone alone decides between the
    // two halves.
    player->llPoint.TrySet(Zelqor::Enum::ENCHANT_STONE, 1'000'000);
    player->nMaxZone = 100101;
    EXPECT_FALSE(InterTreasure::BadgeCheckRelic2({}));
    EXPECT_FALSE(InterTreasure::BadgeCheckSeal({}));
    player->nMaxZone = 903001;
    EXPECT_TRUE(InterTreasure::BadgeCheckRelic2({}));
    EXPECT_TRUE(InterTreasure::BadgeCheckSeal({}));
}

TEST_F(EnhanceBadgesTest, AConversionWantsARoomyItemAndATopRelicWithCopies) {
    HaveRelic(100, 1);
    EXPECT_FALSE(InterRelicEnchant::BadgeRelicMaterial({})) << "no conversion item";
    // 500 counts as full and 499 as having room; the relic itself stands at its top level, 100.
    const auto convert = MakeShared<_RELIC_CONVERT>(_RELIC_CONVERT{kConvertItem, 500, 0});
    player->RelicData->RelicConverts.Add(convert);
    EXPECT_FALSE(InterRelicEnchant::BadgeRelicMaterial({})) << "the conversion item is full";
    convert->nLevel = 499;
    EXPECT_TRUE(InterRelicEnchant::BadgeRelicMaterial({}));
    // Give sets the count instead of adding to it, so this takes the last copy away.
    SampleItems::Give({.nItemID = kRelic, .nCount = 0});
    EXPECT_FALSE(InterRelicEnchant::BadgeRelicMaterial({})) << "no copy left";
}

TEST_F(EnhanceBadgesTest, AMissionMetAndUnclaimedRaisesTheDot) {
    const auto mission = MakeShared<_RELICS2_MISSION>(_RELICS2_MISSION{.nMissionID = 1001});
    player->Relic2MissionData.Add(mission);
    EXPECT_FALSE(UIRelics02Mission::BadgeCheckRelics02MissionReward({}));
    // Of the states tried, only this one raises the dot: met, but not yet claimed.
    mission->nMissionState = Zelqor::Enum::RELICS2MISSION_REGIST;
    EXPECT_TRUE(UIRelics02Mission::BadgeCheckRelics02MissionReward({}));
    mission->nMissionState = Zelqor::Enum::RELICS2MISSION_COMPLETE;
    EXPECT_FALSE(UIRelics02Mission::BadgeCheckRelics02MissionReward({}));
}

} // namespace
