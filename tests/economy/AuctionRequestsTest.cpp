/*
 * Sends auction and shop requests to a test server and checks three things after each reply: how
 * often the callback ran, what the player's data now holds, and at times what reached the server.
 * Packet requests return whether they were sent and refuse a second one while the first is
 * awaited. The market and history lists and the average price go through the callback alone, with
 * null or zero for a failure. Replies may be replaced or held back, which has to be set up before
 * the request. The tests with rewards or popups also load the UI first.
 */
#include "economy/auction/InterExchange.h"
#include "economy/auction/UIExchangeBuy.h"
#include "economy/auction/UIExchangeBuyPopup.h"
#include "economy/auction/UIExchangeImmediateSellPopup2.h"
#include "engine/base/events/PendingWork.h"
#include "engine/widgets/graphics/Text.h"
#include "flow/state/GameData.h"
#include "inventory/rewards/InterReward.h"
#include "inventory/slots/ItemSlot.h"
#include "net/PacketManager.h"
#include "protocol/Enums.h"
#include "protocol/Extensions_Struct.h"
#include "protocol/packets/contents/AuctionPackets.h"
#include "protocol/packets/contents/ShopPackets.h"
#include "protocol/packets/player/FigurePackets.h"
#include "protocol/state/player/UserData.h"
#include "support/Frames.h"
#include "support/OnlineTest.h"
#include "support/SamplePlayer.h"
#include "tables/TableManager.h"
#include "ui/panels/UGUIManager.h"

#include <gmock/gmock.h>

namespace {

using namespace Zelqor::Packet;
using namespace Zelqor::Enum;
using Zelqor::Struct::_AUCTION_DATA;
using Zelqor::Struct::_ITEM_DATA;
using Zelqor::Struct::_RANDOM_ABILITY;

constexpr int32_t kHeroicFigure = 160041;
constexpr int32_t kLegendaryFigure = 170051;

Zelqor::Struct::_USER_DATA& Player() {
    return *GameData::Inst()->UserData();
}

// Gives a handle that tests false when no figure has the slot, which is how the tests see that a
// figure was taken or kept.
Shared<_ITEM_DATA> Figure(int32_t slot) {
    return Zelqor::Extensions_Struct::FindSlotID(Player().FigureData, slot);
}

// True once no request of this type is awaited, whether it was accepted or refused. It is just as
// true when none was sent, so the tests check the result of the send before they wait on it.
template <class Request>
bool Answered() {
    return !Network::Packets().IsAwaiting<Request>();
}

/// A player with rubies, diamonds and two figures, beside a server whose market holds its sample sellers.
class AuctionRequestsTest : public OnlineTest {
protected:
    // The slots 9001 and 9002 are used by number throughout the tests, and the balances are the
    // starting point of each sum checked below.
    AuctionRequestsTest() {
        LoadSampleTables();
        EnterGame("new", R"({"points": {"RED_DIAMOND": 100000, "DIAMOND": 500},
                             "pieces": [{"nItemID": 160041, "nSlotID": 9001, "nExpansionLevel": 1},
                                        {"nItemID": 170051, "nSlotID": 9002}]})");
    }

    // The optional keeps "no answer yet" apart from an answer that is a null list, which the test
    // of failures needs. Without any answer the test is marked as failed and goes on with an empty
    // list.
    static InterExchange::AuctionList Listings(void (*request)(InterExchange::ListAnswer)) {
        std::optional<InterExchange::AuctionList> answer;
        request([&answer](const InterExchange::AuctionList& listings) { answer = listings; });
        EXPECT_TRUE(AwaitServer([&answer] { return answer.has_value(); }));
        return answer.value_or(InterExchange::AuctionList());
    }

    // Returns null for an empty market, so callers must check it. The price of this listing has to
    // be within the player's rubies, and the cheapest is the likeliest to be.
    static Shared<_AUCTION_DATA> Cheapest() {
        const InterExchange::AuctionList market = Listings(&InterExchange::Send_AuctionList);
        Shared<_AUCTION_DATA> cheapest;
        for (const Shared<_AUCTION_DATA>& listing : market)
            if (!cheapest || listing->price < cheapest->price)
                cheapest = listing;
        return cheapest;
    }
};

TEST_F(AuctionRequestsTest, OneBuyAtATimeWhoseFigureAndRubiesAreStoredAndARefusalIsToldToo) {
    const Shared<_AUCTION_DATA> listing = Cheapest();
    ASSERT_TRUE(listing);
    // Collects each call in order, so that a callback called twice, or called for the send that
    // was turned away, would show as an extra entry.
    std::vector<bool> answers;
    const Callback<bool> answered = [&answers](bool bought) { answers.push_back(bought); };
    const int32_t figures = Player().FigureData.Count();
    EXPECT_TRUE(InterExchange::Send_AuctionBuy(listing->auctionid, answered));
    EXPECT_FALSE(InterExchange::Send_AuctionBuy(listing->auctionid, answered)) << "one purchase at a time";
    ASSERT_TRUE(AwaitServer(&Answered<_PACKET_REQUEST_AUCTION_BUY>));
    EXPECT_THAT(answers, testing::ElementsAre(true));
    // The second send was stopped on the client: only one packet reached the server.
    EXPECT_EQ(server.Count("AUCTION_BUY"), 1);
    EXPECT_EQ(Player().llPoint[RED_DIAMOND], 100000 - listing->price);
    EXPECT_EQ(Player().nAuctionBuyCount, 1);
    // The figure is added at the end of the player's list, so the next checks look at the last
    // entry.
    EXPECT_EQ(Player().FigureData.Count(), figures + 1);
    EXPECT_EQ(Player().FigureData.back()->nItemID, listing->figuredata->nItemID);
    EXPECT_EQ(Player().FigureData.back()->RandomAbility.Count(), 5) << "made safe";

    // Sold meanwhile: the refusal is told as well, and nothing changes.
    EXPECT_TRUE(InterExchange::Send_AuctionBuy(listing->auctionid, answered));
    ASSERT_TRUE(AwaitServer(&Answered<_PACKET_REQUEST_AUCTION_BUY>));
    EXPECT_THAT(answers, testing::ElementsAre(true, false));
    EXPECT_EQ(Player().FigureData.Count(), figures + 1);
    EXPECT_EQ(Player().nAuctionBuyCount, 1);
}

TEST_F(AuctionRequestsTest, AListingTakesTheFigureAndACancelGivesItBackWhileRefusalsCallNothing) {
    int listed = 0;
    EXPECT_TRUE(InterExchange::Send_AuctionSell(9001, 96, [&listed] { ++listed; }));
    // Turned away only because the first sale is still awaited. The figure in 9002 stays with the
    // player and is offered again below.
    EXPECT_FALSE(InterExchange::Send_AuctionSell(9002, 150, [&listed] { ++listed; }));
    ASSERT_TRUE(AwaitServer(&Answered<_PACKET_REQUEST_AUCTION_SELL>));
    EXPECT_EQ(listed, 1);
    EXPECT_FALSE(Figure(9001));
    EXPECT_EQ(Player().nAuctionSellCount, 1);

    // Above its highest price: refused, and the figure stays.
    EXPECT_TRUE(InterExchange::Send_AuctionSell(9002, 1000000, [&listed] { ++listed; }));
    ASSERT_TRUE(AwaitServer(&Answered<_PACKET_REQUEST_AUCTION_SELL>));
    // Still 1 from the first sale: unlike a purchase, a refused sale doesn't run its callback at
    // all.
    EXPECT_EQ(listed, 1);
    EXPECT_TRUE(Figure(9002));

    const InterExchange::AuctionList own = Listings(&InterExchange::Send_MyAuctionList);
    // Only the accepted sale is listed; the one refused for its price left nothing behind.
    ASSERT_EQ(own.Count(), 1);
    EXPECT_EQ(own[0]->state, AUCTIONSTATE_REGIST);
    std::optional<Zelqor::Struct::ItemKeyPair> back;
    EXPECT_TRUE(InterExchange::Send_AuctionSellCancle(own[0]->auctionid, [&back](auto key) { back = key; }));
    ASSERT_TRUE(AwaitServer(&Answered<_PACKET_REQUEST_AUCTION_SELL_CANCLE>));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->first, 0);
    // The figure is looked up by the slot in the returned key, not by its old slot 9001, which it
    // need not get again.
    const Shared<_ITEM_DATA> returned = Figure(back->second);
    ASSERT_TRUE(returned);
    EXPECT_EQ(returned->nItemID, kHeroicFigure);

    // Emptied so that a callback from the second cancel would be seen. That cancel is sent, but
    // its refusal must leave this empty.
    back.reset();
    EXPECT_TRUE(InterExchange::Send_AuctionSellCancle(own[0]->auctionid, [&back](auto key) { back = key; }));
    ASSERT_TRUE(AwaitServer(&Answered<_PACKET_REQUEST_AUCTION_SELL_CANCLE>));
    EXPECT_FALSE(back) << "no longer listed";
}

TEST_F(AuctionRequestsTest, CollectingASoldListingPaysOnceAndDiamondsBecomeRubies) {
    ASSERT_TRUE(InterExchange::Send_AuctionSell(9002, 150, {}));
    ASSERT_TRUE(AwaitServer(&Answered<_PACKET_REQUEST_AUCTION_SELL>));
    // Makes the server treat the listing as sold without a second player.
    server.Call("auction_settle", R"({"state": "sold"})");
    const InterExchange::AuctionList own = Listings(&InterExchange::Send_MyAuctionList);
    ASSERT_EQ(own.Count(), 1);
    EXPECT_EQ(own[0]->state, AUCTIONSTATE_SELL);
    int collected = 0;
    EXPECT_TRUE(InterExchange::Send_AuctionSellReward(own[0]->auctionid, [&collected] { ++collected; }));
    ASSERT_TRUE(AwaitServer(&Answered<_PACKET_REQUEST_AUCTION_SELL_REWARD>));
    EXPECT_EQ(collected, 1);
    // 5 % of 150 is 7.5, which leaves 142.5; the player gets 142 whole rubies.
    EXPECT_EQ(Player().llPoint[RED_DIAMOND], 100000 + 142) << "150 less the 5 % charge";
    // The second collection goes out like the first and is refused by the server, so the callback
    // isn't run again.
    EXPECT_TRUE(InterExchange::Send_AuctionSellReward(own[0]->auctionid, [&collected] { ++collected; }));
    ASSERT_TRUE(AwaitServer(&Answered<_PACKET_REQUEST_AUCTION_SELL_REWARD>));
    EXPECT_EQ(collected, 1);

    int exchanged = 0;
    EXPECT_TRUE(InterExchange::Send_ExchangeDiaToRedDia(200, [&exchanged] { ++exchanged; }));
    EXPECT_FALSE(InterExchange::Send_ExchangeDiaToRedDia(200, [&exchanged] { ++exchanged; }));
    ASSERT_TRUE(AwaitServer(&Answered<_PACKET_REQUEST_EXCHANGE_DIA_TO_REDDIA>));
    EXPECT_EQ(exchanged, 1);
    // 500 - 200 = 300 diamonds. The exchange is one for one and happens once, although a second
    // was tried while it was awaited.
    EXPECT_EQ(Player().llPoint[DIAMOND], 300);
    EXPECT_EQ(Player().llPoint[RED_DIAMOND], 100000 + 142 + 200);
}

// Of the six entries only 2 and 5 stay. The first has no figure, 3 and 4 have negative prices, the
// latter the lowest 32-bit value, and the last is null. A price of 0 is still allowed.
TEST_F(AuctionRequestsTest, WebListsLeaveOutListingsWithoutAFigureOrWithAPriceBelowZeroAndFailuresGiveNull) {
    server.Answer("getauctionlist", R"({"returncode": 1, "AuctionList": [
        {"auctionid": 1, "price": 10},
        {"auctionid": 2, "price": 20, "figuredata": {"nItemID": 160041, "nSlotID": 3}},
        {"auctionid": 3, "price": -1, "figuredata": {"nItemID": 160041, "nSlotID": 4}},
        {"auctionid": 4, "price": -2147483648, "figuredata": {"nItemID": 160041, "nSlotID": 5}},
        {"auctionid": 5, "price": 0, "figuredata": {"nItemID": 160041, "nSlotID": 6}},
        null]})");
    const InterExchange::AuctionList market = Listings(&InterExchange::Send_AuctionList);
    std::vector<int32_t> ids;
    for (const Shared<_AUCTION_DATA>& listing : market)
        ids.push_back(listing->auctionid);
    EXPECT_THAT(ids, testing::ElementsAre(2, 5));
    ASSERT_GT(market.Count(), 0);
    EXPECT_EQ(market[0]->figuredata->RandomAbility.Count(), 5) << "made safe";

    // Three ways to fail: a good code without the list, a body that isn't JSON, and an error
    // status with a readable body. Each must give a null list, which callers can tell from an
    // empty one.
    for (const auto& [body, status] :
         {std::pair{R"({"returncode": 1})", 200}, std::pair{"not json", 200}, std::pair{"{}", 500}}) {
        server.Answer("getmyauctionhistory", body, status);
        EXPECT_FALSE(Listings(&InterExchange::Send_MyAuctionTradeHistory)) << body << " " << status;
    }
}

TEST_F(AuctionRequestsTest, TheAveragePriceCountsSpecialAbilitiesByGradeAndIsZeroOnAnyFailure) {
    const auto figure = MakeShared<_ITEM_DATA>();
    figure->nItemID = kLegendaryFigure;
    figure->nExpansionLevel = 3;
    // Grade 4 is counted once as purple and grade 5 twice as yellow. The line with grade 0 also
    // gets index 0 and counts as an empty entry. Grades 12 and -1 lie outside the counters and
    // must be left out, not written past their ends.
    for (const int32_t grade : {4, 5, 5, 0, 12, -1}) {
        const auto line = MakeShared<_RANDOM_ABILITY>();
        line->nIndex = grade == 0 ? 0 : 21;
        line->nGrade = static_cast<eITEMGRADE>(grade);
        figure->SpecialAbility.Add(line);
    }
    const Shared<_TABLE_ITEM> row = TableManager::instance().mTableItem.Find(kLegendaryFigure);
    const auto averageOf = [&] {
        std::optional<int32_t> price;
        InterExchange::Request_AuctionAvgPrice(figure, row, [&price](int32_t value) { price = value; });
        EXPECT_TRUE(AwaitServer([&price] { return price.has_value(); }));
        // -1 stands for no answer at all, so it can't pass for the 0 that a failure gives.
        return price.value_or(-1);
    };
    EXPECT_GT(averageOf(), 0) << "of the market's like figures";
    // Read before further requests are made, so that the one body here belongs to this figure.
    const auto bodies = server.Bodies("getauctionavgprice");
    ASSERT_EQ(bodies.size(), 1U);
    EXPECT_THAT(bodies[0], testing::HasSubstr(R"("itemid":170051,"itemtype":27,"itemgrade":5,"randomcount":3,)"
                                              R"("white":0,"green":0,"blue":0,"purple":1,"yellow":2,"red":0,)"
                                              R"("bluegreen":0,"miracle":0})"));
    EXPECT_EQ(InterExchange::grades[0], 1) << "the empty entry";

    server.Answer("getauctionavgprice", R"({"returncode": 1, "price": 321})");
    EXPECT_EQ(averageOf(), 321);
    // A good code without a price gives 0, and so does a price that comes with any code but
    // success, as in the next case.
    server.Answer("getauctionavgprice", R"({"returncode": 1})");
    EXPECT_EQ(averageOf(), 0);
    server.Answer("getauctionavgprice", R"({"returncode": 2, "price": 321})");
    EXPECT_EQ(averageOf(), 0);
}

TEST_F(AuctionRequestsTest, TheShopSaleRemovesOnlyWhatWasSoldAndAddsOnlyPointItemsToPoints) {
    // The server answers for two figures but names one, and adds a figure to the points it gives.
    server.Refuse("FIGURE_SELL", 1, R"({"nSlots": [9001], "reward": [{"rewardtype": 1, "rewardvalue": 40},
                                                                      {"rewardtype": 160021, "rewardvalue": 3}]})");
    UGUIManager::LoadManager();
    StepFrames(2);
    // Noted because the reward 160021 is no point type; its value of 3 must not end up in the
    // first entry of the points.
    const int64_t level = Player().llPoint[0];
    int sold = 0;
    const auto slots = SharedList<int32_t>{9001, 9002};
    EXPECT_TRUE(UIExchangeImmediateSellPopup2::Send_FigureSell(ITEMSELL_TYPE_FIGURE, slots, [&sold] { ++sold; }));
    // Refused while the first sale is awaited, so neither a second packet nor a second callback
    // follows.
    EXPECT_FALSE(UIExchangeImmediateSellPopup2::Send_FigureSell(ITEMSELL_TYPE_FIGURE, slots, [&sold] { ++sold; }));
    ASSERT_TRUE(AwaitServer(&Answered<_PACKET_REQUEST_FIGURE_SELL>));
    EXPECT_EQ(sold, 1);
    EXPECT_FALSE(Figure(9001));
    EXPECT_TRUE(Figure(9002)) << "not named by the reply";
    // Reward type 1 is the diamonds' entry, so its value of 40 is added to the 500 the player
    // began with.
    EXPECT_EQ(Player().llPoint[DIAMOND], 500 + 40);
    EXPECT_EQ(Player().llPoint[0], level) << "a figure is no point";
    StepFrames();
    // Searches the slots of the open reward popup by item ID; without an open popup the answer is
    // false.
    const auto rewarded = [](int32_t itemID) {
        const Ref<InterReward> popup = UGUIManager::GetOpened<InterReward>();
        if (popup)
            for (const Ref<ItemSlot>& slot : popup->GetComponentsInChildren<ItemSlot>())
                if (slot->Key().first == itemID)
                    return true;
        return false;
    };
    EXPECT_TRUE(rewarded(1));
    EXPECT_TRUE(rewarded(160021)) << "no point, but given all the same";
    EXPECT_EQ(server.Count("FIGURE_SELL"), 1);

    // A refusal keeps everything.
    server.Refuse("FIGURE_SELL", -6);
    // Slot 9002 can be offered again because the first reply didn't name it. This time the refusal
    // must neither run the callback nor take the figure.
    EXPECT_TRUE(UIExchangeImmediateSellPopup2::Send_FigureSell(ITEMSELL_TYPE_FIGURE, {9002}, [&sold] { ++sold; }));
    ASSERT_TRUE(AwaitServer(&Answered<_PACKET_REQUEST_FIGURE_SELL>));
    EXPECT_EQ(sold, 1);
    EXPECT_TRUE(Figure(9002));
}

TEST_F(AuctionRequestsTest, ALateAveragePriceIsDroppedWhenAnotherListingIsShown) {
    const InterExchange::AuctionList market = Listings(&InterExchange::Send_AuctionList);
    // Two different listings are needed, so that the answer for one can arrive while the other is
    // shown.
    ASSERT_GE(market.Count(), 2);
    UGUIManager::LoadManager();
    StepFrames(2);
    const Ref<InterExchange> panel = UGUIManager::GetUI<InterExchange>();
    panel->Object()->SetActive(true);
    StepFrames();
    const Ref<UIExchangeBuyPopup> popup = panel->uiExchangeBuy->uiExchangeBuyPopup;
    server.Delay("getauctionavgprice", 1);
    server.Answer("getauctionavgprice", R"({"returncode": 1, "price": 7777})");
    // The second listing is opened at once, before the first has its price, so both requests are
    // under way together.
    popup->OnOpen(market[0]);
    popup->OnOpen(market[1]);
    ASSERT_TRUE(AwaitServer([&popup] { return popup->textAveragePrice->GetText() == "7,777"; }));
    // The held-back answer for the first listing, of some other price, comes meanwhile.
    const PendingWork waiting;
    // Lets the delayed answer arrive. Without this wait the last check would pass before a late
    // price had any chance to overwrite the text.
    StepSeconds(2);
    // Confirms that both listings really asked for a price; with one request there would be no
    // late answer to drop.
    EXPECT_EQ(server.Count("getauctionavgprice"), 2);
    EXPECT_EQ(popup->textAveragePrice->GetText(), "7,777") << "the first listing's answer came last";
}

} // namespace
