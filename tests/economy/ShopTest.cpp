/*
 * Covers the shop's rules and its pages: what is on sale, how many can be bought, how package
 * chains advance, when red dots light and which list a tab shows. Tests on ShopTest call static
 * functions with rows written as JSON, or build a small page from markup; those on ShopWindowTest
 * open the whole shop. The player's purchases sit in LimitShopData and the progress of a chain in
 * NextShopData. A test changes these directly, as a reply would, and must then have the cell, page
 * or window refreshed before it reads the result.
 */
#include "economy/shop/InterShop.h"
#include "economy/shop/ShopItem.h"
#include "economy/shop/UIBuyQuantity.h"
#include "economy/shop/UIShopView.h"
#include "economy/shop/UIShopView2.h"
#include "engine/json/Json.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/DropDown.h"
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
constexpr int32_t kHiddenGrowth = 2003;
constexpr int32_t kFirstVideo = 3001, kLastVideo = 3004;

// Reading the row from JSON lets a case name only the fields it depends on; the rest keep their
// defaults.
Shared<_TABLE_SHOP> Row(std::string_view json) {
    return Json::Read<Shared<_TABLE_SHOP>>(json);
}

// The STORE flag is the only field set. It decides which of a row's two visibility fields
// ConditionShopItem goes by.
StartupServices::Service Market(bool storeFlag) {
    StartupServices::Service service;
    service.flag.at(static_cast<size_t>(StartupFlag::STORE)) = storeFlag ? 1 : 0;
    return service;
}

/// The products of the older page's cells that are shown, in the page's order.
std::vector<int32_t> ShownCells(UIShopView& view) {
    std::vector<int32_t> ids;
    view.GetShopItems([&ids](const Ref<ShopItem>& cell) {
        // The page keeps cells that it doesn't need and switches them off. Such a cell may still
        // carry the id of an earlier product, so ids alone don't tell what is shown.
        if (cell->Object()->ActiveSelf())
            ids.push_back(cell->shopID);
    });
    return ids;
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
    // A day is a number such as 20260115, so periods compare as plain integers: 20260109 is one
    // day too early for a start of 20260110, and 20260121 one day too late for an end of 20260120.
    // Without a service nothing is on sale, however visible the row is.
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
    // Buff 78 runs until 2099 and puts its product on sale. Buff 79 is held but has no date, and
    // does not count as running. The player doesn't hold 77 at all, so its product shows only in
    // the row that has a price for it.
    auto running = Json::Read<Shared<Zelqor::Struct::_BUFF_DATA>>(R"({"nBuffID":78, "nDate":20990101})");
    auto endless = Json::Read<Shared<Zelqor::Struct::_BUFF_DATA>>(R"({"nBuffID":79})");
    running->UpdateEndTime();
    endless->UpdateEndTime();
    player->BuffData = {running, endless};
    for (const auto& [row, service, today, onSale] : cases)
        EXPECT_EQ(InterShop::ConditionShopItem(service, Row(row), today), onSale) << row << " on " << today;
}

TEST_F(ShopTest, TheQuantityOnOfferFollowsPriceLimitAndPurse) {
    // Neither amount divides evenly, which shows that the result is rounded down: 1,050 diamonds
    // at 100 each buy 10, and 12 coins at 5 each buy 2.
    player->llPoint[DIAMOND] = 1050;
    player->llPoint[FREE_COIN] = 12;
    // A free product gives 1 whatever the purse holds. Choosing price 1 of a row that has a single
    // price gives 0 and doesn't read past the array, and a price value of 0 gives 0 and doesn't
    // divide by it.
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
        // An item that is a currency is counted in the purse, as everywhere else that a price is paid.
        {R"({"Price":[{"dwPriceType":42, "dwPriceItemID":10, "dwPriceValue":5}]})", 0, 2},
    };
    // Two of the 30 allowed are used, which leaves the 28 expected above. At 100 diamonds each
    // that is 2,800, more than the 1,050 in the purse.
    Bought(kBooks, 2);
    for (const auto& [row, select, most] : cases)
        EXPECT_EQ(UIBuyQuantity::GetMaxQuantity(Row(row), select), most) << row;
    // The count is capped, not cut off: the low 32 bits of 2 to the 40th are all zero, so a plain
    // conversion would ask for 0 pieces.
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
        // ActiveInHierarchy also takes the parents into account, so a cell on a page that is
        // switched off is passed over even if the cell itself is active.
        for (const Ref<ShopItem>& cell : window->Object()->GetComponentsInChildren<ShopItem>())
            if (cell->shopID == shopID && cell->Object()->ActiveInHierarchy())
                return cell;
        return {};
    }

    // Reads the rows that the page has chosen, not its cells, and keeps the page's order.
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

    // Dropping the records stands for the start of a new day. The same cell is refreshed, so
    // UpdateData has to take the lock away again and not only put it on.
    player->LimitShopData = {};
    gift->UpdateData();
    EXPECT_FALSE(gift->Object()->FindDescendant("goLock")->ActiveSelf()) << "the day's reset gives it back";
}

TEST_F(ShopWindowTest, AChainShowsTheProductAfterTheLastOneBought) {
    ShowPage("tab_package");
    const auto shown = [this] {
        // A change of NextShopData doesn't reach the page by itself; the groups have to be lined
        // up again before the rows are read.
        window->GetShopView()->LineupShopGroup();
        const auto ids = Shown();
        return std::make_tuple(std::ranges::count(ids, kStarter), std::ranges::count(ids, kAdventurer),
                               std::ranges::count(ids, kVeteran));
    };
    EXPECT_EQ(shown(), std::make_tuple(1, 0, 0));
    // NextShopData lists the packages of the chain that were bought. With 1001 in it, 1001
    // disappears and 1002 takes its place.
    player->NextShopData = {kStarter};
    EXPECT_EQ(shown(), std::make_tuple(0, 1, 0));
    player->NextShopData = {kStarter, kAdventurer};
    // After the second purchase the third package appears and the second stays beside it; only the
    // first is gone. The older page gives the same pair.
    EXPECT_EQ(shown(), std::make_tuple(0, 1, 1));
}

TEST_F(ShopWindowTest, TheHeaderCountsThePagesCurrenciesButDiamonds) {
    ShowPage("tab_basic");
    // Diamonds, coins and gold pay on the general page: the mileage always comes first, and diamonds never show.
    constexpr int32_t kWanderersCoin = 10;
    // The order counts as well as the content. PointItem turns the number of a currency into its
    // item id, while the wanderer's coin is given as an item id already.
    const std::vector<int32_t> expected{TableHelper::PointItem(9), kWanderersCoin, TableHelper::PointItem(3)};
    EXPECT_EQ(InterShop::priceItems, expected);
    EXPECT_TRUE(IsShown("point0"));
    // Three currencies fill point0 to point2, so the fourth place is hidden.
    EXPECT_FALSE(IsShown("point3"));
}

TEST_F(ShopWindowTest, TheQuantityPopupCapsAtWhatIsLeftAndOpensNotForNothing) {
    ShowPage("tab_basic");
    bool answered = false;
    window->uiBuyQuantity->OnOpen(Product(kBooks), 0, [&answered](int64_t) { answered = true; });
    StepFrames();
    EXPECT_TRUE(IsShown("uiBuyQuantity"));
    // The 5,000 diamonds would pay for more than three, so the 3 comes from the product's limit.
    EXPECT_EQ(TextOf("textMessageCount"), "Up to 3");

    window->UpdateData(false, true);
    EXPECT_FALSE(IsShown("uiBuyQuantity")) << "a refresh hides it without an answer";
    EXPECT_FALSE(answered);

    Bought(kBooks, 3);
    // With all three bought, OnOpen reports "Sold out" and leaves the window closed, so it can't
    // be confirmed with a quantity of 0.
    window->uiBuyQuantity->OnOpen(Product(kBooks), 0, [&answered](int64_t) { answered = true; });
    StepFrames(2);
    EXPECT_FALSE(IsShown("uiBuyQuantity"));
    EXPECT_EQ(MessageBox::Inst()->LastMessage(), "Sold out");

    // This time it is the empty purse, not a limit, that brings the quantity down to 0.
    player->llPoint[DIAMOND] = 0;
    window->uiBuyQuantity->OnOpen(Product(kStones), 0, [&answered](int64_t) { answered = true; });
    EXPECT_FALSE(IsShown("uiBuyQuantity")) << "nothing to pay with";
}

TEST_F(ShopTest, TheRedDotsCountFreeGoodsNotTakenAndVideoGoodsLeft) {
    // Two numbers are expected, and the daily gift answers to 6 and 0. One argument, three
    // arguments, an unknown type or a word in place of a number give no dot and no error.
    const struct {
        BadgeManager::Arguments arguments;
        bool on;
    } free[] = {
        {{"6", "0"}, true},       {{"6", "1"}, false},  {{"6"}, false},
        {{"6", "0", "0"}, false}, {{"99", "0"}, false}, {{"basic", "0"}, false},
    };
    for (const auto& [arguments, on] : free)
        EXPECT_EQ(InterShop::BadgeFreeGoods(arguments), on) << Strings::Join(arguments, ",");
    Bought(kDailyGift, 1);
    EXPECT_FALSE(InterShop::BadgeFreeGoods({"6", "0"})) << "taken today";

    EXPECT_TRUE(InterShop::BadgeADGoods({}));
    // The four video products allow five views each. The first three are used up and the last
    // stands at 4, so 19 of 20 views are gone and the dot still has to light.
    for (int32_t id = kFirstVideo; id < kLastVideo; ++id)
        Bought(id, 5);
    Bought(kLastVideo, 4);
    EXPECT_TRUE(InterShop::BadgeADGoods({})) << "one video left";
    // The last record belongs to the fourth video; its fifth view uses up the remaining one.
    player->LimitShopData.back()->nCount = 5;
    EXPECT_FALSE(InterShop::BadgeADGoods({}));
}

TEST_F(ShopWindowTest, TheVideoPageOffersEveryVideoAtOnceOnlyWithoutVideos) {
    const auto allButton = [] { return Get<Button>("buttonADAll"); };
    ShowPage("tab_ad");
    EXPECT_FALSE(IsShown("buttonADAll"));
    EXPECT_FALSE(InterShop::Send_ShopADAllReward({})) << "nothing is sent while videos are watched";

    // This field turns the videos off for the player. The window doesn't watch it, so the button
    // appears only with the refresh that follows.
    player->nCheckADDelete = 1;
    window->UpdateData(false, true);
    EXPECT_TRUE(IsShown("buttonADAll"));
    EXPECT_TRUE(allButton()->Interactable());

    // This loop includes the last video, so all four products reach their five views. The button
    // then stays visible and can't be pressed.
    for (int32_t id = kFirstVideo; id <= kLastVideo; ++id)
        Bought(id, 5);
    window->UpdateData(false, true);
    EXPECT_TRUE(IsShown("buttonADAll"));
    EXPECT_FALSE(allButton()->Interactable()) << "every video is used up";
}

TEST_F(ShopWindowTest, AHiddenProductShowsOnceUnlockedAndTheStoreChoiceKeepsTheGoods) {
    ShowPage("tab_growth");
    EXPECT_EQ(std::ranges::count(Shown(), kHiddenGrowth), 0) << "hidden while the level locks it";
    player->llPoint[LEVEL] = 60;
    window->UpdateData(true, true);
    EXPECT_EQ(std::ranges::count(Shown(), kHiddenGrowth), 1);

    // The choice of store is kept for every shop, and the next window shows it; the goods are those of the build's
    // market whatever it says (no other market has a record here, so goods filtered by the choice would be none).
    const auto before = Shown();
    // Two empty lists would compare equal, and the loop below would prove nothing.
    ASSERT_FALSE(before.empty());
    for (const int32_t index : {0, 2, 1}) { // the default last, for the tests after this one
        window->OnStoreChanged(index);
        // The drop-down counts from 0 and testStore from 1, so index 2 is kept as 3. The value is
        // static, which is how it outlives the window that set it.
        EXPECT_EQ(InterShop::testStore, index + 1);
        EXPECT_EQ(Shown(), before) << "store " << index;
        window->OnClose();
        StepFrames();
        // Shown and Cell go through this member, so it has to be replaced; they would otherwise go
        // on reading the window that was closed.
        window = UGUIManager::Open<InterShop>();
        StepFrames(2);
        EXPECT_EQ(window->Object()->FindDescendant("dropdownStore")->GetComponent<DropDown>()->GetValue(), index)
            << "store " << index;
        ShowPage("tab_growth");
        EXPECT_EQ(Shown(), before) << "store " << index << ", opened again";
    }
}

TEST_F(ShopTest, AGroupTabWithAListOfItsOwnShowsThatListAndTheOthersKeepTheCurrentOne) {
    // Markup for one list, used twice: {0} takes the list's name. Both copies bind to "scrollers",
    // whose order matches the tabs, so the first belongs to tab 1 and the second to tab 2.
    const std::string list = R"(
          <ListView script="StepScroller" bind="scrollers" name="{0}" height="400">
            <Row script="ShopCellView" bind="baseStep" step="3" height="392" active="false">
              <Include src="Datas/UI/Shop/ShopItem" bind="items" name="cell0"/>
            </Row>
          </ListView>)";
    const Ref<SceneObject> page = Show(Format(R"(
        <Column script="UIShopView2" shopType="6">
          <Tabs bind="goTabs2" ToggleGroup.allowAllOff="true">
            <Tab bind="toggleClear" changed="OnToggle0"/>
            <Tab bind="tabs2" changed="OnToggle1"/>
            <Tab bind="tabs2" changed="OnToggle2"/>
          </Tabs>
          <ListView script="StepScroller" bind="stepScroller" name="listAll" height="400">
            <Row script="ShopCellView" bind="baseStep" step="3" height="392" active="false">
              <Include src="Datas/UI/Shop/ShopItem" bind="items" name="cell0"/>
            </Row>
          </ListView>{0}{1}
        </Column>)",
                                              Format(list, "listOne"), Format(list, "listTwo")));
    StepFrames(2);
    const Ref<UIShopView2> view = page->GetComponent<UIShopView2>();
    const auto shown = [&view] {
        std::vector<int32_t> groups;
        // The last digit of a row's group is the tab it belongs to: group 11 gives 1.
        for (const auto& row : view->ShownItems())
            groups.push_back(row->dwShopGroup % 10);
        return groups;
    };
    EXPECT_TRUE(IsShown("listOne")) << "the first row's group is chosen";
    view->ToggleTab(2);
    EXPECT_FALSE(IsShown("listOne"));
    EXPECT_TRUE(IsShown("listTwo"));
    EXPECT_THAT(shown(), testing::Each(2));
    // There is neither a third list nor a row of a third group. The list of tab 2 therefore stays
    // in place, but its rows must go, or the goods of tab 2 would pass for those of tab 3.
    view->ToggleTab(3);
    EXPECT_TRUE(IsShown("listTwo")) << "no list of its own";
    EXPECT_THAT(shown(), testing::IsEmpty());
    view->ToggleTab(1);
    EXPECT_TRUE(IsShown("listOne"));
    EXPECT_FALSE(IsShown("listTwo"));
    EXPECT_THAT(shown(), testing::Each(1));
}

TEST_F(ShopTest, TheOlderPageMakesACellForEachProductAndShowsEachChainOnce) {
    // The included cell is the pattern that the page's cells are made from. It is inactive, so it
    // doesn't count as a product itself.
    const Ref<SceneObject> page = Show(R"(
        <Column script="UIShopView" shopType="1">
          <ScrollView bind="scrollRect" height="600">
            <Column>
              <Include src="Datas/UI/Shop/ShopItem" bind="baseShopItem" active="false"/>
            </Column>
          </ScrollView>
        </Column>)");
    const Ref<UIShopView> view = page->GetComponent<UIShopView>();
    const auto shown = [&view] {
        std::vector<int32_t> ids = ShownCells(*view);
        // Other goods share this page; they are filtered out so that the expectations speak of the
        // chain alone, in the page's order.
        std::erase_if(ids, [](int32_t id) { return id != kStarter && id != kAdventurer && id != kVeteran; });
        return ids;
    };
    // Bought, the first package sorts after the others; its chain still begins with it.
    player->NextShopData = {kStarter};
    // A purchase leaves its mark in two places: NextShopData moves the chain on, and the record
    // here changes how the package is sorted. Setting both checks that the chain isn't led by the
    // sorted order.
    Bought(kStarter, 1);
    view->SetTable(1);
    StepFrames();
    EXPECT_THAT(shown(), testing::ElementsAre(kAdventurer));

    player->NextShopData = {kStarter, kAdventurer};
    Bought(kAdventurer, 1);
    // Without an argument the page keeps the shop type it was given before and fills its cells
    // anew.
    view->SetTable();
    StepFrames();
    EXPECT_THAT(shown(), testing::ElementsAre(kAdventurer, kVeteran)) << "the cells were made once and are reused";

    // Going back to the start tests reuse in the other direction: the cells of the second and
    // third packages have to be switched off, and the first one's on again.
    player->NextShopData = {};
    player->LimitShopData = {};
    view->SetTable();
    StepFrames();
    EXPECT_THAT(shown(), testing::ElementsAre(kStarter));
}

TEST_F(ShopTest, TheOlderPagesGroupTabShowsNeitherAChainWholeNorGoodsNoLongerListed) {
    const Ref<SceneObject> page = Show(R"(
        <Column script="UIShopView" shopType="1">
          <Tabs bind="goTabs2" ToggleGroup.allowAllOff="true">
            <Tab bind="tabs2" changed="OnToggle1"/>
            <Tab bind="tabs2" changed="OnToggle2"/>
          </Tabs>
          <ScrollView bind="scrollRect" height="600">
            <Column>
              <Include src="Datas/UI/Shop/ShopItem" bind="baseShopItem" active="false"/>
            </Column>
          </ScrollView>
        </Column>)");
    const Ref<UIShopView> view = page->GetComponent<UIShopView>();
    const auto shown = [&view] { return ShownCells(*view); };
    const auto packages = [&shown] {
        std::vector<int32_t> ids = shown();
        // Goes by the product's shop type, because the group number can't tell a package from a
        // general product.
        std::erase_if(ids, [](int32_t id) { return Product(id)->dwShopType != SHOPTYPE_PACKAGE; });
        return ids;
    };
    view->SetTable(1);
    StepFrames();
    ASSERT_THAT(packages(), testing::Contains(kStarter));
    EXPECT_THAT(packages(), testing::Not(testing::Contains(kAdventurer))) << "listed with the first tab";
    // Leaving the tab and coming back chooses the cells again without SetTable. The chain has to
    // be respected on this path too, or its later packages would appear along with the first.
    view->ToggleTab(2);
    view->ToggleTab(1);
    EXPECT_THAT(packages(), testing::Contains(kStarter));
    EXPECT_THAT(packages(), testing::Not(testing::AnyOf(testing::Contains(kAdventurer), testing::Contains(kVeteran))))
        << "a tap on the tab";

    // The general goods share the group numbers of the packages, whose cells are kept.
    view->SetTable(SHOPTYPE_BASIC);
    StepFrames();
    EXPECT_THAT(shown(), testing::Contains(kStones));
    EXPECT_THAT(packages(), testing::IsEmpty());
    // The package cells of group 1 still exist, switched off. Choosing by group number alone would
    // bring them back among the general goods.
    view->ToggleTab(1);
    EXPECT_THAT(packages(), testing::IsEmpty());
}

} // namespace
