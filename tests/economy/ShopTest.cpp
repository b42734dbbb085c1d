#include "economy/shop/InterShop.h"
#include "economy/shop/ShopItem.h"
#include "economy/shop/UIBuyQuantity.h"
#include "economy/shop/UIShopView2.h"
#include "engine/json/Json.h"
#include "engine/widgets/controls/Toggle.h"
#include "engine/widgets/graphics/Text.h"
#include "protocol/Enums.h"
#include "protocol/state/player/TimedData.h"
#include "tables/TableHelper.h"
#include "tables/TableManager.h"
#include "ui/UITest.h"

namespace {

using namespace Zelqor::Enum;
using Zelqor::Struct::_SHOP_DATA;

constexpr int32_t kDailyGift = 6001;
constexpr int32_t kStones = 6002;
constexpr int32_t kBooks = 6003;
constexpr int32_t kStarter = 1001;
constexpr int32_t kAdventurer = 1002;
constexpr int32_t kVeteran = 1003;

Shared<_TABLE_SHOP> Row(std::string_view json) {
    return Json::Read<Shared<_TABLE_SHOP>>(json);
}

StartupServices::Service Market(bool storeFlag) {
    StartupServices::Service service;
    service.flag.at(static_cast<size_t>(StartupFlag::STORE)) = storeFlag ? 1 : 0;
    return service;
}

class ShopTest : public UITest {
protected:
    ShopTest() { StartupServices::instance()->SetServices({.defaults = {{.store = Market::PlayStore}}}); }

    void Bought(int32_t shopID, int32_t count) const {
        player->LimitShopData.Add(MakeShared<_SHOP_DATA>(_SHOP_DATA{.nShopID = shopID, .nCount = count}));
    }

    static Shared<_TABLE_SHOP> Product(int32_t shopID) { return TableManager::instance().mTableShop.Find(shopID); }
};

TEST_F(ShopTest, WhatIsOnSaleDependsOnStoreMarketPeriodAndBuff) {
    const auto flagged = Market(true);
    const auto plain = Market(false);
    const struct {
        const char* row;
        const StartupServices::Service* service;
        int32_t today;
        bool onSale;
    } cases[] = {
        {R"({"dwStoreType":5, "dwVisible":1, "dwBuff":[0], "Price":[{},{}]})", &plain, 20260115, true},
        {R"({"dwStoreType":4, "dwVisible":1, "dwOSType":1, "dwBuff":[0], "Price":[{},{}]})", &plain, 20260115, false},
        {R"({"dwStoreType":6, "dwVisible":1, "dwOSType":1, "dwBuff":[0], "Price":[{},{}]})", &flagged, 20260115, false},
        // The market's flag says which of the two visibility fields counts.
        {R"({"dwOSType":1, "dwVisible":0, "dwBuff":[0], "Price":[{},{}]})", &flagged, 20260115, true},
        {R"({"dwOSType":1, "dwVisible":0, "dwBuff":[0], "Price":[{},{}]})", &plain, 20260115, false},
        // A special period includes both of its ends.
        {R"({"dwVisible":1, "dwSpecialgroup":1, "dwStartperiod":20260110, "dwEndperiod":20260120})", &plain, 20260110,
         true},
        {R"({"dwVisible":1, "dwSpecialgroup":1, "dwStartperiod":20260110, "dwEndperiod":20260120})", &plain, 20260120,
         true},
        {R"({"dwVisible":1, "dwSpecialgroup":1, "dwStartperiod":20260110, "dwEndperiod":20260120})", &plain, 20260109,
         false},
        {R"({"dwVisible":1, "dwSpecialgroup":1, "dwStartperiod":20260110, "dwEndperiod":20260120})", &plain, 20260121,
         false},
        {R"({"dwVisible":1, "dwSpecialgroup":1, "dwStartperiod":0, "dwEndperiod":0})", &plain, 0, true},
        // A buff that is sold shows either way; one that is given shows while it runs.
        {R"({"dwVisible":1, "dwBuff":[77], "Price":[{},{"dwPriceType":4}]})", &plain, 20260115, true},
        {R"({"dwVisible":1, "dwBuff":[77]})", &plain, 20260115, false},
        {R"({"dwVisible":1, "dwBuff":[78]})", &plain, 20260115, true},
        {R"({"dwVisible":1, "dwBuff":[79]})", &plain, 20260115, false},
        // Arrays that the row left out read as empty.
        {R"({"dwVisible":1})", &plain, 20260115, true},
        {R"({"dwVisible":1})", nullptr, 20260115, false},
    };
    auto running = Json::Read<Shared<Zelqor::Struct::_BUFF_DATA>>(R"({"nBuffID":78, "nDate":20990101})");
    auto endless = Json::Read<Shared<Zelqor::Struct::_BUFF_DATA>>(R"({"nBuffID":79})");
    running->UpdateEndTime();
    endless->UpdateEndTime();
    player->BuffData = {running, endless};
    for (const auto& [row, service, today, onSale] : cases)
        EXPECT_EQ(InterShop::ConditionShopItem(service, Row(row), today), onSale) << row << " on " << today;
}

TEST_F(ShopTest, TheQuantityOnOfferFollowsPriceLimitAndPurse) {
    player->llPoint[DIAMOND] = 1050;
    const struct {
        const char* row;
        int32_t select;
        int64_t most;
    } cases[] = {
        {R"({"dwFreeType":1, "Price":[{"dwPriceType":4, "dwPriceValue":100}]})", 0, 1},
        {R"({"Price":[{"dwPriceType":4, "dwPriceValue":100}]})", 0, 10},
        {R"({"Price":[{"dwPriceType":4, "dwPriceValue":100}]})", 1, 0},
        {R"({"Price":[{"dwPriceType":4, "dwPriceValue":0}]})", 0, 0},
        {R"({"Price":[{"dwPriceType":41, "dwPriceValue":1}]})", 0, 1},
        // A limit offers what is left of it, even beyond the purse.
        {R"({"dwID":6003, "dwTimeLimitType":4, "dwTimeLimit_Count":30, "Price":[{"dwPriceType":4, "dwPriceValue":100}]})",
         0, 28},
        {R"({"Price":[{"dwPriceType":42, "dwPriceItemID":500001, "dwPriceValue":1}]})", 0, 0},
    };
    Bought(kBooks, 2);
    for (const auto& [row, select, most] : cases)
        EXPECT_EQ(UIBuyQuantity::GetMaxQuantity(Row(row), select), most) << row;
    EXPECT_EQ(UIBuyQuantity::ToRequestCount(int64_t{1} << 40), INT32_MAX) << "the request holds 32 bits";
    EXPECT_EQ(UIBuyQuantity::ToRequestCount(12), 12);
}

class ShopWindowTest : public ShopTest {
protected:
    ShopWindowTest() {
        player->llPoint[DIAMOND] = 5000;
        window = UGUIManager::Open<InterShop>();
        StepFrames(2);
    }

    void ShowPage(std::string_view tab) const {
        Get<Toggle>(tab)->SetIsOn(true);
        StepFrames(2);
    }

    /// The cell that shows the product, among those drawn.
    Ref<ShopItem> Cell(int32_t shopID) const {
        for (const Ref<ShopItem>& cell : window->Object()->GetComponentsInChildren<ShopItem>())
            if (cell->shopID == shopID && cell->Object()->ActiveInHierarchy())
                return cell;
        return {};
    }

    std::vector<uint32_t> Shown() const {
        std::vector<uint32_t> ids;
        for (const auto& row : window->GetShopView()->ShownItems())
            ids.push_back(row->dwID);
        return ids;
    }

    Ref<InterShop> window;
};

TEST_F(ShopWindowTest, ACellShowsItsPricesAndItsLimitAndLosesTheSoldOutLockWithTheDay) {
    ShowPage("tab_basic");
    const Ref<ShopItem> gift = Cell(kDailyGift);
    ASSERT_TRUE(gift);
    const auto button = gift->Object()->FindDescendant("buttonPrice1");
    EXPECT_EQ(button->GetComponentInChildren<Text>()->GetText(), "FREE");
    EXPECT_FALSE(gift->Object()->FindDescendant("goLock")->ActiveSelf());

    Bought(kDailyGift, 1);
    gift->UpdateData();
    EXPECT_TRUE(gift->Object()->FindDescendant("goLock")->ActiveSelf());
    EXPECT_EQ(gift->Object()->FindDescendant("textLock")->GetComponent<Text>()->GetText(), "Sold out");

    player->LimitShopData = {};
    gift->UpdateData();
    EXPECT_FALSE(gift->Object()->FindDescendant("goLock")->ActiveSelf()) << "the day's reset gives it back";
}

TEST_F(ShopWindowTest, AChainShowsTheProductAfterTheLastOneBought) {
    ShowPage("tab_package");
    const auto shown = [this] {
        window->GetShopView()->LineupShopGroup();
        const auto ids = Shown();
        return std::make_tuple(std::ranges::count(ids, kStarter), std::ranges::count(ids, kAdventurer),
                               std::ranges::count(ids, kVeteran));
    };
    EXPECT_EQ(shown(), std::make_tuple(1, 0, 0));
    player->NextShopData = {kStarter};
    EXPECT_EQ(shown(), std::make_tuple(0, 1, 0));
    player->NextShopData = {kStarter, kAdventurer};
    EXPECT_EQ(shown(), std::make_tuple(0, 1, 1));
}

TEST_F(ShopWindowTest, TheHeaderCountsThePagesCurrenciesButDiamonds) {
    ShowPage("tab_basic");
    // Diamonds, coins and gold pay on the general page: the mileage always comes first, and diamonds never show.
    constexpr int32_t kWanderersCoin = 10;
    const std::vector<int32_t> expected{TableHelper::PointItem(9), kWanderersCoin, TableHelper::PointItem(3)};
    EXPECT_EQ(InterShop::priceItems, expected);
    EXPECT_TRUE(IsShown("point0"));
    EXPECT_FALSE(IsShown("point3"));
}

TEST_F(ShopWindowTest, TheQuantityPopupCapsAtWhatIsLeftAndOpensNotForNothing) {
    ShowPage("tab_basic");
    bool answered = false;
    window->uiBuyQuantity->OnOpen(Product(kBooks), 0, [&answered](int64_t) { answered = true; });
    StepFrames();
    EXPECT_TRUE(IsShown("uiBuyQuantity"));
    EXPECT_EQ(TextOf("textMessageCount"), "Up to 3");

    window->UpdateData(false, true);
    EXPECT_FALSE(IsShown("uiBuyQuantity")) << "a refresh hides it without an answer";
    EXPECT_FALSE(answered);

    Bought(kBooks, 3);
    window->uiBuyQuantity->OnOpen(Product(kBooks), 0, [&answered](int64_t) { answered = true; });
    StepFrames(2);
    EXPECT_FALSE(IsShown("uiBuyQuantity"));
    EXPECT_EQ(MessageBox::Inst()->LastMessage(), "Sold out");

    player->llPoint[DIAMOND] = 0;
    window->uiBuyQuantity->OnOpen(Product(kStones), 0, [&answered](int64_t) { answered = true; });
    EXPECT_FALSE(IsShown("uiBuyQuantity")) << "nothing to pay with";
}

} // namespace
