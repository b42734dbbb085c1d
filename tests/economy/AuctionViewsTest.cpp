/*
 * Drives the auction panel's buy, sell, history and shop-sale views with listings and items made
 * in memory, then reads back the texts, buttons and lists that they show. Small builders make the
 * listings and their ability lines; the fixture opens the panel, hands listings to the buy view
 * and steps frames so that the rows are in place before a check. Items for the shop sale go into
 * the player's own data, and InventoryData is updated after that and before a view is read. The
 * special filter, the contest schedule and the message list outlive a single step, so the tests
 * reset or clear them.
 */
#include "core/GameUtils.h"
#include "economy/auction/ExchangeItem.h"
#include "economy/auction/InterExchange.h"
#include "economy/auction/UIExchangeBuy.h"
#include "economy/auction/UIExchangeBuyPopup.h"
#include "economy/auction/UIExchangeBuySpecialFilter.h"
#include "economy/auction/UIExchangeImmediateSellPopup2.h"
#include "economy/auction/UIExchangeRecord.h"
#include "economy/auction/UIExchangeSell.h"
#include "economy/auction/UIExchangeSellPopup.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/graphics/Text.h"
#include "enhance/cards/ItemFigureInfo.h"
#include "flow/state/GameData.h"
#include "flow/state/inventory/InventoryData.h"
#include "inventory/MinMaxCount.h"
#include "inventory/grids/Inventory2.h"
#include "modes/master/InterDungeonMaster.h"
#include "protocol/Enums.h"
#include "protocol/EquipSlotTool.h"
#include "protocol/Extensions_Struct.h"
#include "protocol/state/player/UserData.h"
#include "tables/Localize.h"
#include "tables/TableHelper.h"
#include "tables/TableManager.h"
#include "tables/rows/items/ItemRows.h"
#include "tables/rows/world/ContestRows.h"
#include "ui/UITest.h"
#include "ui/hints/InterWhy.h"

namespace {

using namespace Zelqor::Enum;
using Zelqor::Struct::_AUCTION_DATA;
using Zelqor::Struct::_ITEM_DATA;
using Zelqor::Struct::_RANDOM_ABILITY;

// The tens digit of these IDs is the grade that the tests rely on: 160041 is of grade 4, 180071 of
// grade 7, and 160031 of grade 3, which is too low to be listed.
constexpr int32_t kMonster4 = 160041, kMaster5 = 170051, kCostume7 = 180071, kMonster8 = 160081, kRare = 160031;

// Index 0 stands for an empty line: the filter test builds one with Special(0, 0) and expects it
// not to count. The grade is cast without a range check, so a grade such as 12 can be made on
// purpose.
Shared<_RANDOM_ABILITY> Special(int32_t index, int32_t grade) {
    const auto line = MakeShared<_RANDOM_ABILITY>();
    line->nIndex = index;
    line->nPoint = 100;
    line->nGrade = static_cast<eITEMGRADE>(grade);
    return line;
}

// The listing's ID doubles as the slot of its figure, so figures of different listings never share
// a slot within a test. The expansion is the number of opened places, one unless a test says
// otherwise.
Shared<_AUCTION_DATA> Listing(int32_t id, int32_t itemID, int32_t price, int32_t expansion = 1,
                              std::vector<Shared<_RANDOM_ABILITY>> specials = {}) {
    const auto listing = MakeShared<_AUCTION_DATA>();
    listing->auctionid = id;
    listing->price = price;
    listing->figuredata = MakeShared<_ITEM_DATA>();
    listing->figuredata->nItemID = itemID;
    listing->figuredata->nSlotID = id;
    listing->figuredata->nExpansionLevel = expansion;
    listing->figuredata->SpecialAbility = SharedList<Shared<_RANDOM_ABILITY>>(std::move(specials));
    listing->figuredata->Safety();
    // The spare 30 seconds keep the display at 30 hours and 5 minutes while the test runs; without
    // them the first moment to pass would turn it into 4 minutes. Being longer than a day, the
    // time also tells a total of hours (30) from the hours within a day (6).
    listing->expiretime = GameData::Inst()->GetServerDateTimeNow() + TimeSpan::FromHours(30) +
                          TimeSpan::FromMinutes(5) + TimeSpan::FromSeconds(30);
    return listing;
}

// Keeps the order of the list, so that a test checks the sorting together with the choice.
std::vector<int32_t> Ids(const InterExchange::AuctionList& list) {
    std::vector<int32_t> ids;
    for (const Shared<_AUCTION_DATA>& listing : list)
        ids.push_back(listing->auctionid);
    return ids;
}

/// The auction panel shown without asking the market, which the tests hand it.
class AuctionViewsTest : public UITest {
protected:
    AuctionViewsTest() {
        panel = UGUIManager::GetUI<InterExchange>();
        panel->Object()->SetActive(true);
        buy = panel->uiExchangeBuy;
        StepFrames();
    }

    // The special filter's settings are static and outlive the panel, so a choice left behind
    // would hide listings from the next test.
    ~AuctionViewsTest() override { UIExchangeBuySpecialFilter::ResetSettings(); }

    // Taken by value and moved on, so a caller may pass a temporary or keep its own vector, as the
    // paging test does.
    void Offer(std::vector<Shared<_AUCTION_DATA>> listings) const {
        buy->ShowListings(InterExchange::AuctionList(std::move(listings)));
        StepFrames();
    }
    // The whole filtered and sorted list, not just the page on screen: with 20 listings admitted
    // it holds 20, although a page shows ten.
    std::vector<int32_t> Shown() const { return Ids(buy->Scroller()->list); }

    /// A trophy of that row in the bag, and the shop-sale popup of trophies open.
    std::pair<Shared<_ITEM_DATA>, Ref<UIExchangeImmediateSellPopup2>> OpenTrophySale(const Shared<_TABLE_ITEM>& trophy,
                                                                                     int32_t slot, int32_t enchant) {
        // The popup may come back null. A gtest ASSERT cannot stand in a function that returns a
        // value, so the callers assert it.
        const auto record = MakeShared<_ITEM_DATA>();
        record->nItemID = static_cast<int32_t>(trophy->dwID);
        record->nCount = 1;
        record->nSlotID = slot;
        record->nEnchant = enchant;
        record->Safety();
        player->TrophyData.Add(record);
        // Has to follow the adding of the record and come before the popup opens, so that the
        // popup finds the trophy in the bag.
        InventoryData::UpdateItemData();
        const Ref<UIExchangeImmediateSellPopup2> popup =
            panel->LoadUI<UIExchangeImmediateSellPopup2>(UIExchangeImmediateSellPopup2::fileNameTrophy);
        if (popup) {
            popup->OnOpen();
            StepFrames();
        }
        // The record goes back with the popup, because callers build the trophy's selection key
        // from its item ID and slot.
        return {record, popup};
    }

    Ref<InterExchange> panel;
    Ref<UIExchangeBuy> buy;
};

TEST_F(AuctionViewsTest, TheCategoriesAdmitListingsByKindGradeAndPlacesAndKeepEachOther) {
    // Listing 5 is of grade 3 and listing 6 has five places opened, so both drop out. The others
    // come by price: 400, 300, 200, 100.
    Offer({Listing(1, kMonster4, 100, 1), Listing(2, kMaster5, 300, 2), Listing(3, kCostume7, 200, 4),
           Listing(4, kMonster8, 400, 1), Listing(5, kRare, 50, 1), Listing(6, kMonster4, 150, 5)});
    EXPECT_THAT(Shown(), testing::ElementsAre(4, 2, 3, 1)) << "grade 3 and five places have no key; dearest first";

    buy->OnValueChanged_Grade(1); // Grade 7: grade 8 is not admitted with it.
    EXPECT_THAT(Shown(), testing::ElementsAre(3));
    // The grade stays at 7 when the type changes. The one listing of that grade is a costume, so
    // nothing is left, and the filter key shows both choices joined with SlotAll.
    buy->OnValueChanged_Type(2); // Master figures, still of grade 7.
    EXPECT_THAT(Shown(), testing::IsEmpty());
    EXPECT_EQ(buy->Filter(), UIExchangeBuy::Type27 | UIExchangeBuy::Grade7 | UIExchangeBuy::SlotAll);
    buy->OnValueChanged_Grade(0);
    buy->OnValueChanged_Type(0);
    // Choice 1 admits figures with one opened place: listings 4 and 1, at 400 and 100. Listings 2
    // and 3 have two and four places. The grade and the type went back to 0 first, which admits
    // all of them again.
    buy->OnValueChanged_Slot(1);
    EXPECT_THAT(Shown(), testing::ElementsAre(4, 1));
    buy->OnValueChanged_Slot(0);
    buy->OnValueChanged_Price(1);
    EXPECT_THAT(Shown(), testing::ElementsAre(1, 3, 2, 4)) << "the cheapest first";
}

TEST_F(AuctionViewsTest, PagesOfTenReturnToTheFirstOnEveryReloadAndABuyRemovesItsListing) {
    std::vector<Shared<_AUCTION_DATA>> listings;
    // Prices fall as the IDs rise, from 999 down to 979, so listing 21 is the cheapest and stands
    // alone on the last page, behind pages of 10 and 10.
    for (int32_t id = 1; id <= 21; ++id)
        listings.push_back(Listing(id, kMonster4, 1000 - id));
    Offer(listings);
    const Ref<ExchangeItemScroller> list = buy->Scroller();
    EXPECT_EQ(list->GetPageString(), "1 / 3");
    buy->OnNext();
    buy->OnNext();
    // One call more than there are pages to turn: the first two go from page 1 to 3, and this one
    // has to stay there.
    buy->OnNext();
    EXPECT_EQ(list->GetPageString(), "3 / 3");
    EXPECT_EQ(list->GetNumberOfCells(*list->GetComponent<ListView>()), 1);

    // Called as if the purchase of listing 21 had gone through. The 20 that remain fill two pages,
    // so the page that was open no longer exists.
    buy->uiExchangeBuyPopup->onBuy(21);
    EXPECT_EQ(list->GetPageString(), "1 / 2") << "a reload shows the first page";
    EXPECT_EQ(list->list.Count(), 20);
    // Already on the first page, so stepping back changes nothing.
    buy->OnPre();
    EXPECT_EQ(list->GetPageString(), "1 / 2");

    // An empty list still counts as one page, so the text does not read "1 / 0", and the empty
    // notice is shown.
    Offer({});
    EXPECT_EQ(list->GetPageString(), "1 / 1");
    EXPECT_TRUE(list->textEmpty->Object()->ActiveInHierarchy());
}

TEST_F(AuctionViewsTest, ARowShowsTheWholeHoursTheNetPriceAndTheOwnersAction) {
    Offer({Listing(1, kMonster4, 101)});
    const Ref<ExchangeItem> row = buy->Scroller()->Object()->GetComponentInChildren<ExchangeItem>();
    ASSERT_TRUE(row);
    EXPECT_EQ(row->textValue->GetText(), "101");
    // The price less 5 %, with the fraction dropped: 101 gives 95.95, shown as 95, and the 1000
    // below gives 950.
    EXPECT_EQ(row->textButtonPrice->GetText(), "95");
    EXPECT_EQ(row->textTime->GetText(), Localize("IG_Auction_18", 30, 5));
    EXPECT_TRUE(row->buttonDetail->Object()->ActiveSelf());
    EXPECT_EQ(row->buttonDetail->GetComponentInChildren<Text>()->GetText(), Localize("IG_Auction_6"));

    const auto sold = Listing(2, kMonster4, 1000);
    sold->state = AUCTIONSTATE_SELL;
    // The same row is filled again, so the check also proves that nothing of the earlier listing
    // stays: the detail button that was just on has to go when the sold button comes.
    row->SetData(sold, true);
    EXPECT_EQ(row->textButtonPrice->GetText(), "950");
    EXPECT_EQ(row->textTime->GetText(), Localize("IG_Auction_20"));
    EXPECT_TRUE(row->buttonSold->Object()->ActiveSelf());
    EXPECT_FALSE(row->buttonDetail->Object()->ActiveSelf());
    EXPECT_FALSE(row->buttonCancle->Object()->ActiveSelf());

    // The item has no table row. The row still holds the sold listing's texts, and these must be
    // emptied rather than left standing.
    row->SetData(Listing(3, 999999, 10), false);
    EXPECT_EQ(row->textValue->GetText(), "") << "no item row: an empty row";
    EXPECT_FALSE(row->buttonDetail->Object()->ActiveSelf());

    // The purchase popup shows the hours of the day left.
    buy->uiExchangeBuyPopup->OnOpen(Listing(4, kMonster4, 10));
    // The same 30 hours and 5 minutes read 6 and 5 here, since 30 - 24 = 6, while the row above
    // counts all 30 hours.
    EXPECT_EQ(buy->uiExchangeBuyPopup->textExpiretime->GetText(),
              Format("{0}: {1}", Localize("IG_Auction_61"), Localize("IG_Auction_18", 6, 5)));
    // One record: no arrows to step through others.
    for (const std::string_view arrow : {"preBtn", "nextBtn"}) {
        const Ref<SceneObject> button = buy->uiExchangeBuyPopup->itemFigureInfo->Object()->FindDescendant(arrow);
        ASSERT_TRUE(button) << arrow;
        EXPECT_FALSE(button->ActiveSelf()) << arrow;
    }
}

TEST_F(AuctionViewsTest, TheHistoryKeepsSalesAndPurchasesApartAndMarksOnlyPurchases) {
    const Ref<UIExchangeRecord> record = panel->uiExchangeRecord;
    record->Object()->SetActive(true);
    StepFrames();
    const Ref<ExchangeItemScroller> list = record->exchangeItemScroller;
    // Set before the history arrives, because the pages are cut by it: three sales then take two
    // pages, which gives the test a second page to leave.
    list->pageSize = 2;
    std::vector<Shared<_AUCTION_DATA>> history;
    // The second number is the side of the trade: 1 is a sale and 2 a purchase. Sides 3 and 0
    // belong to neither list, so records 4 and 6 must not appear in either.
    for (const auto& [id, side] : {std::pair{1, 1}, {2, 2}, {3, 1}, {4, 3}, {5, 1}, {6, 0}, {7, 2}}) {
        history.push_back(Listing(id, kMonster4, 100 * id));
        history.back()->historytype = static_cast<eAUCTIONHISTORY>(side);
    }
    record->ShowHistory(InterExchange::AuctionList(std::move(history)));
    StepFrames();
    // Reads the mark of the rows afresh on each call, so the same lambda serves before and after a
    // change of side.
    const auto marked = [&list] {
        std::vector<bool> shown;
        for (const Ref<ExchangeItem>& row : list->Object()->GetComponentsInChildren<ExchangeItem>())
            shown.push_back(row->goBuyPrice->ActiveSelf());
        return shown;
    };
    EXPECT_THAT(Ids(list->list), testing::ElementsAre(1, 3, 5)) << "in reply order; other sides are dropped";
    EXPECT_THAT(marked(), testing::Each(false));
    EXPECT_EQ(
        list->Object()->GetComponentInChildren<ExchangeItem>()->buttonDetail->GetComponentInChildren<Text>()->GetText(),
        Localize("IG_Auction_Detail"))
        << "a past trade is not for sale";
    // Leaves the first page, so that the change of side below has something to return from.
    list->SetNextPage();
    EXPECT_EQ(list->GetPageString(), "2 / 2");

    // False chooses the purchases and true the sales. Purchases 2 and 7 fit on one page of two.
    record->OnFilter(false);
    StepFrames();
    EXPECT_THAT(Ids(list->list), testing::ElementsAre(2, 7));
    EXPECT_EQ(list->GetPageString(), "1 / 1") << "from the first page";
    // Each on its own also matches an empty list, so SizeIs(2) makes sure that there are rows to
    // judge.
    EXPECT_THAT(marked(), testing::AllOf(testing::SizeIs(2), testing::Each(true)));
    // Two rows prove that the sales are back on page 1, as page 2 would hold just the third sale.
    record->OnFilter(true);
    StepFrames();
    EXPECT_THAT(marked(), testing::AllOf(testing::SizeIs(2), testing::Each(false))) << "the first page of sales";
}

// In these cases a listing passes when at least SlotCount of its lines match both a ticked grade
// and a chosen ability. Where no grade is ticked or no ability chosen, that condition falls away.
TEST_F(AuctionViewsTest, TheSpecialFilterMatchesByGradeKindAndCount) {
    using Filter = UIExchangeBuySpecialFilter;
    const auto figure = [](std::vector<Shared<_RANDOM_ABILITY>> lines) { return Listing(1, kMonster4, 1, 1, lines); };
    const auto yellowAttack = Special(21, 5), purpleDefence = Special(22, 4), empty = Special(0, 0);
    struct Case {
        std::array<bool, 3> grades; // 4, 5, 6
        int32_t count;
        std::vector<int32_t> abilities;
        std::vector<Shared<_RANDOM_ABILITY>> lines;
        bool passes;
    };
    // With grade 5 ticked and one line wanted, purpleDefence (grade 4) fails alone but passes
    // beside yellowAttack (grade 5). With two lines wanted, yellowAttack and an empty line make
    // one, which is too few. Abilities 21 and 23 are alternatives: a line of 21 is enough.
    for (const Case& each : std::vector<Case>{
             {{false, false, false}, 1, {}, {}, true}, // The default lets all through.
             {{false, true, false}, 1, {}, {purpleDefence, yellowAttack}, true},
             {{false, true, false}, 1, {}, {purpleDefence}, false},
             {{false, false, false}, 2, {}, {yellowAttack, empty}, false},
             {{false, false, false}, 2, {}, {yellowAttack, purpleDefence}, true},
             {{false, false, false}, 1, {21, 23}, {purpleDefence, yellowAttack}, true},
             {{false, false, false}, 1, {23}, {purpleDefence, yellowAttack}, false},
             {{true, false, false}, 1, {}, {Special(21, 12)}, false}, // A grade out of range matches none.
             {{false, false, false}, 1, {21}, {}, false},
         }) {
        Filter::ResetSettings();
        // Grades is indexed by the grade itself, so the three ticks land on the entries 4, 5 and
        // 6.
        std::copy(each.grades.begin(), each.grades.end(), Filter::Grades.begin() + 4);
        Filter::SlotCount = each.count;
        Filter::SelectAbilities = each.abilities;
        const Ref<Filter> popup = buy->uiExchangeBuySpecialFilter;
        // Closing the popup comes after the settings are written and before Check, as it would
        // when a player makes the choice.
        popup->OnClose();
        EXPECT_EQ(Filter::Check(figure(each.lines)), each.passes)
            << each.count << " " << each.abilities.size() << " " << each.lines.size();
    }
    // Starts from the settings at rest, since the last case above left ability 21 chosen. Taking a
    // tick back has to lead to the default again, or the buy view would show its filter mark with
    // nothing filtered.
    Filter::ResetSettings();
    buy->uiExchangeBuySpecialFilter->OnOpen();
    buy->uiExchangeBuySpecialFilter->OnToggleGrade5(true);
    buy->uiExchangeBuySpecialFilter->OnToggleGrade5(false);
    buy->uiExchangeBuySpecialFilter->OnClose();
    EXPECT_TRUE(Filter::Default) << "ticked and unticked again";
    EXPECT_FALSE(buy->goActiveFilter->ActiveSelf());
}

TEST_F(AuctionViewsTest, TheListingPriceLiesBetweenAFloorAndTheTablesCeiling) {
    // The floor is a percentage of the maximum but at least 100. 50 % of 5000 is 2500; 50 % of 150
    // is 75 and 10 % of 120 is 12, both raised to 100. For a maximum of 80 the floor lies above
    // the maximum itself.
    for (const auto& [maximum, under, floor] :
         {std::tuple{5000, 50, 2500}, std::tuple{150, 50, 100}, std::tuple{120, 10, 100}, std::tuple{80, 50, 100}})
        EXPECT_EQ(UIExchangeSellPopup::MinimumPrice(maximum, under), floor) << maximum << " " << under;

    panel->uiExchangeSell->Object()->SetActive(true);
    const Ref<UIExchangeSellPopup> popup = panel->uiExchangeSell->uiExchangeSellPopup;
    popup->Object()->SetActive(true);
    const auto priced = [](int32_t itemID) {
        const auto figure = MakeShared<_ITEM_DATA>();
        figure->nItemID = itemID;
        figure->nSlotID = 7;
        figure->nExpansionLevel = 1;
        figure->Safety();
        return figure;
    };
    const auto show = [&](int32_t itemID) {
        popup->OnUpdateItemData(priced(itemID), TableManager::instance().mTableItem.Find(itemID), {});
    };
    // The key of a figure has 0 in its first half and the slot in its second, so slot 7 gives {0,
    // 7}. The price starts at the ceiling: 160 + 1 * 32 = 192.
    show(kMaster5);
    EXPECT_EQ(popup->Key(), (Zelqor::Struct::ItemKeyPair{0, 7}));
    EXPECT_TRUE(popup->buttonSell->Interactable());
    EXPECT_EQ(popup->minMaxCount->count(), 192) << "the ceiling: 160 and one opened place of 32";
    const Ref<SceneObject> priceText = popup->minMaxCount->Object()->FindDescendant("textCount");
    ASSERT_TRUE(priceText);
    EXPECT_TRUE(priceText->ActiveInHierarchy()) << "the typed price says what it is";
    EXPECT_EQ(priceText->GetComponent<Text>()->GetText(), Localize("IG_Auction_65", 192));

    // The button was enabled by the figure before, so this also checks that a figure of grade 3
    // turns it off again.
    show(kRare);
    EXPECT_FALSE(popup->buttonSell->Interactable()) << "below grade 4";
    show(999999);
    EXPECT_EQ(popup->Key(), (Zelqor::Struct::ItemKeyPair{}));
    // Typing a price must not bring the button back while the key is empty.
    popup->minMaxCount->Setcount(150);
    EXPECT_FALSE(popup->buttonSell->Interactable()) << "nothing priced, so nothing to list";
}

TEST_F(AuctionViewsTest, TheShopSaleFillsItselfWithLowGradesAndAsksAgainForHighOnes) {
    int32_t slot = 500;
    // Slots count up from 501, so the six figures below sit in 501 to 506 in the order of the
    // calls. The slot is returned because the lock list takes it.
    const auto give = [&](int32_t itemID, int32_t enchant = 0) {
        const auto figure = MakeShared<_ITEM_DATA>();
        figure->nItemID = itemID;
        figure->nCount = 1;
        figure->nSlotID = ++slot;
        figure->nEnchant = enchant;
        figure->Safety();
        player->FigureData.Add(figure);
        return slot;
    };
    give(160021);
    give(160031);
    give(160041);
    give(160051);
    give(160041, 5);
    // Locks the figure in slot 506, which its grade 2 would otherwise have chosen. The one in 505
    // is of grade 4 and stays out for its enchant of 5.
    player->nFigureLockList.Add(give(160021));
    InventoryData::UpdateItemData();
    panel->uiExchangeSell->Object()->SetActive(true);
    StepFrames();
    InterWhy::Show(panel->uiExchangeSell->textInventoryCount->Object()); // A frame pointing behind the popup.
    ASSERT_TRUE(UGUIManager::GetLoaded<InterWhy>());
    panel->uiExchangeSell->OnImmediateSell();
    StepFrames();
    const Ref<UIExchangeImmediateSellPopup2> popup = panel->GetComponentInChildren<UIExchangeImmediateSellPopup2>();
    ASSERT_TRUE(popup);
    EXPECT_FALSE(UGUIManager::GetLoaded<InterWhy>()->Object()->ActiveSelf()) << "nothing of the page over the popup";
    const auto questions = [] {
        std::vector<std::string> texts;
        for (const auto& message : MessageBox::Inst()->MessageList())
            texts.push_back(message->message);
        return texts;
    };

    // Kept before anything is sold, as the last checks compare it with the count after the popup
    // has closed.
    const Ref<Text> owned = panel->uiExchangeSell->textInventoryCount;
    const std::string ownedBefore = owned->GetText();
    // Takes slots 501 to 503, of grades 2, 3 and 4. Slot 504 is of grade 5, whose toggle is still
    // off.
    popup->OnAutoRegister();
    EXPECT_EQ(popup->textTotalCount->GetText(), "3/30") << "grades 2 to 4, neither enchanted nor locked";
    // Slot 9999 holds no figure. The total follows the chosen keys rather than the bag, so it goes
    // from 3 to 4.
    popup->inventory->AddSelect({160041, 9999}, false);
    popup->UpdateInfo();
    EXPECT_EQ(popup->textTotalCount->GetText(), "4/30") << "a chosen key counts even when its item is gone";
    popup->OnReset();
    popup->OnAutoRegister();
    popup->OnSell();
    EXPECT_THAT(questions(), testing::ElementsAre(Localize("IG_Auction_31")));
    // The sale is declined, and the list is cleared by hand so that the next check sees just the
    // questions of its own sale.
    MessageBox::Inst()->MessageList().back()->callback(false);
    MessageBox::Inst()->ClearMessageList();

    popup->OnReset();
    // Set after the reset and before the automatic choice, which now takes slot 504 as well.
    popup->OnToggleGrade5(true);
    popup->OnAutoRegister();
    EXPECT_EQ(popup->textTotalCount->GetText(), "4/30");
    popup->OnSell();
    // Copied out before the list is cleared, because its callback runs afterwards. With the first
    // question gone, whatever the list holds next was raised by the yes.
    const auto first = MessageBox::Inst()->MessageList().back();
    MessageBox::Inst()->ClearMessageList();
    first->callback(true);
    EXPECT_THAT(questions(), testing::ElementsAre(Localize("IG_Auction_32"))) << "a Heroic figure or better is chosen";
    MessageBox::Inst()->ClearMessageList();

    // Figures sold to the shop: the sell view's grid reloads when the popup closes, and its count with it.
    player->FigureData.RemoveIf([](const Shared<_ITEM_DATA>& figure) { return figure->nSlotID == 501; });
    InventoryData::UpdateItemData();
    // Runs the update that belongs to the popup's closing. The bag was changed and updated first,
    // so the new count can only come from reading it again.
    popup->onCloseUpdate();
    EXPECT_NE(owned->GetText(), ownedBefore);
    EXPECT_EQ(owned->GetText(), Format("{0} / 400", Zelqor::Extensions_Struct::GetSlotIDCount(player->FigureData)));
}

TEST_F(AuctionViewsTest, TrophiesAreSoldAfterOneQuestionAndTheirEnchantsCountInTheTotal) {
    constexpr int32_t kEnchant = 3, kSlot = 801;
    const Shared<_TABLE_ITEM> trophy =
        TableManager::instance().mTableItem.Values().Find([](const Shared<_TABLE_ITEM>& row) {
            return Zelqor::EquipSlotTool::IsTrophy(row->dwEquipItemType) &&
                   TableHelper::GetTrophyMaterialCount(row->dwID, kEnchant) > 0;
        });
    ASSERT_TRUE(trophy) << "the sample tables have an enchantable trophy";
    const auto [record, popup] = OpenTrophySale(trophy, kSlot, kEnchant);
    ASSERT_TRUE(popup);
    popup->inventory->AddSelect({record->nItemID, kSlot}, false);
    popup->UpdateInfo();
    // If the quick price were 50 and the material count 20, the popup would have to read 70.
    const int64_t total =
        TableHelper::GetQuickPrice(trophy).second + TableHelper::GetTrophyMaterialCount(record->nItemID, kEnchant);
    EXPECT_EQ(popup->textTotalPrice->GetText(), GameUtils::GetDigitNumber(total));

    popup->OnSell();
    ASSERT_EQ(MessageBox::Inst()->MessageList().size(), 1U);
    const auto question = MessageBox::Inst()->MessageList().back();
    EXPECT_EQ(question->message, Localize("UI_InterDungeon_029"));
    // Emptied before the answer is given, so that a second question would be the only thing in the
    // list.
    MessageBox::Inst()->ClearMessageList();
    question->callback(true);
    EXPECT_TRUE(MessageBox::Inst()->MessageList().empty()) << "asked once";
}

// The trophies of the contest's season stay out of the sale while the contest window holds that season, even once its
// end has passed; those of other seasons may be sold.
TEST_F(AuctionViewsTest, TheContestSeasonsTrophiesAreNotForSale) {
    constexpr int32_t kSlot = 802;
    const Shared<_TABLE_ITEM> trophy =
        TableManager::instance().mTableItem.Values().Find([](const Shared<_TABLE_ITEM>& row) {
            // The season sits in the three digits before the last one: an ID ending in 0421 gives
            // (ID / 10) % 1000 = 42. A trophy with 0 there has no season to be held back by.
            return Zelqor::EquipSlotTool::IsTrophy(row->dwEquipItemType) && (row->dwID / 10) % 1000 != 0;
        });
    ASSERT_TRUE(trophy) << "the sample tables have a trophy of a contest season";
    const auto [record, popup] = OpenTrophySale(trophy, kSlot, 0);
    ASSERT_TRUE(popup);
    // Reloads the grid on each call, since the season changes between the checks and the list has
    // to be built against the current one.
    const auto offered = [&popup, &record] {
        popup->inventory->ReloadTab(Inventory2::kToStart);
        return popup->inventory->GetInventoryTab()->currentTabData().list.Contains({record->nItemID, record->nSlotID});
    };
    InterDungeonMaster::Clear();
    EXPECT_TRUE(offered()) << "no season";
    // A season that is over by now: its dates are left at the earliest time.
    InterDungeonMaster::tblSchedule = MakeShared<_TABLE_RAID2_SCHEDULE>(
        _TABLE_RAID2_SCHEDULE{.dwID = static_cast<uint32_t>((trophy->dwID / 10) % 1000)});
    EXPECT_FALSE(offered()) << "a trophy of the season";
    // The trophy stays the same and the schedule moves on by one, for example from season 42 to
    // 43.
    ++InterDungeonMaster::tblSchedule->dwID;
    EXPECT_TRUE(offered()) << "a trophy of another season";
    // The schedule is static, so a season left in it would hold back trophies in later tests.
    InterDungeonMaster::Clear();
}

} // namespace
