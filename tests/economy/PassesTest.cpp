/*
 * Asks the shop windows' static checks what they would offer the sample player: special offers,
 * new packages and pass rewards. A test sets up the player's zone, purchases or reward states, or
 * edits a table row, and reads the answer without opening a window. The record of goods already
 * offered is kept twice, in a preference and in memory, so the fixture clears both before and
 * after a test. The order of calls matters, because FindNewGoods records what it returns and a
 * second call then finds nothing new.
 */
#include "economy/passes/InterPassShop.h"
#include "economy/passes/InterPopupShop.h"
#include "economy/passes/InterSpecialShop.h"
#include "engine/os/files/Prefs.h"
#include "flow/startup/Purchase.h"
#include "flow/startup/StartupServices.h"
#include "protocol/state/player/TimedData.h"
#include "support/ExpectLog.h"
#include "support/SamplePlayer.h"
#include "tables/TableManager.h"
#include "tables/rows/items/ShopRows.h"

using namespace Zelqor::Struct;

namespace {

// The sample world's offers: two special ones and the explorer's packages unlock at stage 1-2, where the second
// explorer's package follows the first.
constexpr int32_t kUnlockingZone = 100201;
constexpr uint32_t kMoonlit = 12001, kFestival = 12002;
constexpr uint32_t kExplorer = 1301, kExplorer2 = 1302, kClimber = 2101;
constexpr int32_t kLevelPass = 8001;

class PassesTest : public SamplePlayerTest {
protected:
    PassesTest() {
        StartupServices::instance()->SetServices({.defaults = {{.store = Purchase::GetMarkeType()}}});
        Prefs::DeleteKey(InterPopupShop::SeenGoodsKey());
        InterPopupShop::ForgetSeenGoods();
    }
    ~PassesTest() override {
        Prefs::DeleteKey(InterPopupShop::SeenGoodsKey());
        InterPopupShop::ForgetSeenGoods();
    }

    // Appends a record without looking for an earlier one of the same product. A test that wants a
    // higher count therefore changes the last record instead of calling this again.
    void Bought(uint32_t shopID, int32_t count = 1) const {
        player->LimitShopData.Add(
            MakeShared<_SHOP_DATA>(_SHOP_DATA{.nShopID = static_cast<int32_t>(shopID), .nCount = count}));
    }
    // Folds the two results of CheckSpecialShop into one number: -1 when the window may not open,
    // 0 when it opens with everything bought up, and otherwise how many offers can still be
    // bought.
    static int32_t SpecialCount() {
        int32_t count = -1;
        return InterSpecialShop::CheckSpecialShop(count) ? count : -1;
    }
};

TEST_F(PassesTest, SpecialOffersOpenPastTheirZoneAndStayOpenWhenBoughtUp) {
    // Locked by the zone: no window and no red dot.
    EXPECT_EQ(SpecialCount(), -1);
    EXPECT_FALSE(InterSpecialShop::BadgeSpecialShop({}));

    player->nMaxZone = kUnlockingZone;
    EXPECT_EQ(SpecialCount(), 2);
    EXPECT_TRUE(InterSpecialShop::BadgeSpecialShop({}));

    // The first may be bought once, the second twice a day.
    Bought(kMoonlit);
    Bought(kFestival, 1);
    EXPECT_EQ(SpecialCount(), 1);
    // The last record is the festival's, added just above. Raising its count from 1 to 2 uses up
    // the day's purchases.
    player->LimitShopData.back()->nCount = 2;
    EXPECT_EQ(SpecialCount(), 0) << "all bought up, the window still opens";
    EXPECT_FALSE(InterSpecialShop::BadgeSpecialShop({}));

    // An offer whose period is over is not on sale.
    for (const uint32_t id : {kMoonlit, kFestival})
        TableManager::instance().mTableShop[id]->dwEndperiod = 20240102;
    // The answer is -1 here and not 0: offers that are bought up keep the window open, offers that
    // are no longer on sale don't.
    EXPECT_EQ(SpecialCount(), -1);
}

TEST_F(PassesTest, AnEndPeriodIsReadAsADate) {
    using Date = std::optional<std::pair<int32_t, int32_t>>;
    // The digits are split into year, month and day, so 20990305 gives month 3 and day 5. 2024 is
    // a leap year and has a 29 February, 2023 has none. Month 13, day 0, zero, a negative number
    // and 999999999, which would split into month 99 and day 99, all give no date.
    const std::vector<std::pair<int32_t, Date>> cases{
        {20990305, Date{{3, 5}}},
        {20241231, Date{{12, 31}}},
        {20240229, Date{{2, 29}}},
        {20230229, Date{}},
        {20241301, Date{}},
        {20240100, Date{}},
        {0, Date{}},
        {-20240305, Date{}},
        {999999999, Date{}},
    };
    for (const auto& [period, date] : cases)
        EXPECT_EQ(InterSpecialShop::EndDate(period), date) << period;
}

TEST_F(PassesTest, NewPackagesAreOfferedOnceAfterTheirZoneAndTheirPredecessor) {
    EXPECT_EQ(InterPopupShop::FindNewGoods(), std::vector<uint32_t>{});
    EXPECT_TRUE(InterPopupShop::IsLimitGoods(kExplorer)) << "listed on sale, though still locked";
    EXPECT_FALSE(Prefs::HasKey(InterPopupShop::SeenGoodsKey()));

    player->nMaxZone = kUnlockingZone;
    Bought(kClimber);
    EXPECT_EQ(InterPopupShop::FindNewGoods(), std::vector<uint32_t>{kExplorer})
        << "the second follows the first, and the bought one is never offered";
    // The climber's package was bought before the check, so it is neither offered nor written
    // down.
    EXPECT_EQ(Prefs::GetString(InterPopupShop::SeenGoodsKey()), "[1301]");
    EXPECT_EQ(InterPopupShop::FindNewGoods(), std::vector<uint32_t>{});

    // After a restart the preference still knows; buying the first offers the second.
    InterPopupShop::ForgetSeenGoods();
    // The memory is empty at this point, so the answer can only come from reading "[1301]" back.
    EXPECT_EQ(InterPopupShop::FindNewGoods(), std::vector<uint32_t>{});
    Bought(kExplorer);
    EXPECT_EQ(InterPopupShop::FindNewGoods(), std::vector<uint32_t>{kExplorer2});
    EXPECT_EQ(Prefs::GetString(InterPopupShop::SeenGoodsKey()), "[1301,1302]");
}

TEST_F(PassesTest, AnotherPlayerInTheSameRunIsOfferedWhatTheyHaveNotSeen) {
    player->nMaxZone = kUnlockingZone;
    const std::string first = player->szNickName;
    EXPECT_EQ(InterPopupShop::FindNewGoods(), (std::vector<uint32_t>{kExplorer, kClimber}));

    // Another player of this device, who was offered the climber's package in an earlier run, logs in.
    player->szNickName = first + "2";
    Prefs::SetString(InterPopupShop::SeenGoodsKey(), "[2101]");
    // ForgetSeenGoods is not called between the two players. The check has to notice the change of
    // name itself, or 1301 would still count as offered.
    EXPECT_EQ(InterPopupShop::FindNewGoods(), std::vector<uint32_t>{kExplorer});
    EXPECT_EQ(Prefs::GetString(InterPopupShop::SeenGoodsKey()), "[2101,1301]") << "their own record, added to";
    // The key depends on the player's name, and the fixture's destructor deletes only the key of
    // whoever is logged in at the end. This one has to go while its owner is still the current
    // player.
    Prefs::DeleteKey(InterPopupShop::SeenGoodsKey());

    player->szNickName = first;
    EXPECT_EQ(InterPopupShop::FindNewGoods(), std::vector<uint32_t>{});
    EXPECT_EQ(Prefs::GetString(InterPopupShop::SeenGoodsKey()), "[1301,2101]");
}

TEST_F(PassesTest, AnUnreadableRecordOfOfferedGoodsCountsAsNone) {
    player->nMaxZone = kUnlockingZone;
    // One bad entry spoils the whole list: "[1201,-3]" doesn't keep its 1201, and the record is
    // written afresh as "[1301,2101]".
    for (const std::string_view stored : {"oops", "{\"a\":1}", "[1201,-3]", "[\"1201\"]"}) {
        Prefs::SetString(InterPopupShop::SeenGoodsKey(), stored);
        // Without this the second round would be answered from the memory of the first, and the
        // stored text would not be read.
        InterPopupShop::ForgetSeenGoods();
        const ExpectLog unreadable("The offered goods can't be read");
        EXPECT_EQ(InterPopupShop::FindNewGoods(), (std::vector<uint32_t>{kExplorer, kClimber})) << stored;
        EXPECT_EQ(Prefs::GetString(InterPopupShop::SeenGoodsKey()), "[1301,2101]");
    }
}

TEST_F(PassesTest, AnOfferShowsWhereTheShopKeepsIt) {
    _TABLE_SHOP row;
    row.dwShopType = 1;
    row.dwShopGroup = 11;
    // Group 11 adds a third name to the path, group 5 stops at the first two, and type 12 gives an
    // empty path.
    EXPECT_EQ(InterPopupShop::TabPath(row),
              (std::vector<std::string_view>{"UI_InGame_Shop", "UI_Shop_Package", "IG_string_szText_200"}));
    row.dwShopGroup = 5;
    EXPECT_EQ(InterPopupShop::TabPath(row), (std::vector<std::string_view>{"UI_InGame_Shop", "UI_Shop_Package"}));
    row.dwShopType = 12;
    EXPECT_TRUE(InterPopupShop::TabPath(row).empty());
}

TEST_F(PassesTest, ThePassDotWantsAClaimableRewardOfAPassOnSale) {
    // The first step of the level pass is open.
    player->Pass[0]->PassReward[0]->nNormal = 1;
    player->Pass[0]->PassReward[0]->nPremium = 1;
    EXPECT_TRUE(InterPassShop::BadgePassReward({"8001"}));
    EXPECT_FALSE(InterPassShop::BadgePassReward({"9001", "x", ""}));
    EXPECT_TRUE(InterPassShop::BadgePassReward({"x", "9001", "8001"})) << "arguments that are no id are skipped";

    // Only the premium reward left: the dot waits for the purchase.
    EXPECT_FALSE(InterPassShop::IsBought(kLevelPass));
    // A state of 1 lights the dot and 2 does not. With the normal rewards all at 2, only the
    // premium one of the first step is left.
    for (const auto& step : player->Pass[0]->PassReward)
        step->nNormal = 2;
    EXPECT_FALSE(InterPassShop::BadgePassReward({"8001"}));
    Bought(kLevelPass);
    EXPECT_TRUE(InterPassShop::BadgePassReward({"8001"}));

    // A pass sold for a period is out: the dot asks as of day 0.
    const auto goods = TableManager::instance().mTableShop[kLevelPass];
    // With a special group set, the period counts. Day 0 lies before 20240101, so the pass is not
    // on sale, although its premium reward still waits.
    goods->dwSpecialgroup = 1;
    goods->dwStartperiod = 20240101;
    goods->dwEndperiod = 20991231;
    EXPECT_FALSE(InterPassShop::BadgePassReward({"8001"}));
}

} // namespace
