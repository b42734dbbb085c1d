#include "economy/auction/ExchangeItem.h"
#include "economy/auction/InterExchange.h"
#include "economy/auction/UIExchangeBuy.h"
#include "engine/render/Display.h"
#include "engine/time/Loop.h"
#include "engine/widgets/Canvas.h"
#include "net/web/WebReply.h"
#include "support/Bench.h"
#include "support/Frames.h"
#include "support/Screens.h"
#include "ui/popups/InterWait.h"

#include <stdexcept>

namespace {

constexpr int kListings = 1000;
constexpr int kFigures[] = {160041, 170051, 180061, 160071, 170081, 180041};

/// A market of a thousand figures of every kind, grade and number of places, each with two special abilities.
std::string MarketAnswer() {
    std::string listings;
    for (int i = 0; i < kListings; ++i)
        listings += Format(R"({0}{{"auctionid":{1}, "serverid":1, "playerid":{2}, "price":{3}, "itemtype":26,
            "itemgrade":4, "figuredata":{{"nItemID":{4}, "nCount":1, "nSlotID":{1}, "nEnchant":{5},
            "nExpansionLevel":{6}, "SpecialAbility":[{{"nIndex":21, "nPoint":400, "nGrade":4}},
            {{"nIndex":22, "nPoint":800, "nGrade":{7}}}]}}, "expiretime":"2099-01-01 12:00:00", "state":0,
            "historytype":0, "lastprice":500}})",
                           i == 0 ? "" : ",", i + 1, 900001 + i % 6, 100 + (i * 7919) % 20000,
                           kFigures[i % std::size(kFigures)], i % 3 == 0 ? 5 : 0, 1 + i % 4, 4 + i % 3);
    return Format(R"({{"returncode":1, "AuctionList":[{0}]}})", listings);
}

/// The rich player over the HUD, with the auction open on its market.
Ref<InterExchange> ShowMarketOverHud() {
    ShowRichPlayerOverHud();
    const Ref<InterExchange> panel = UGUIManager::Open<InterExchange>();
    InterWait::Show(false);
    StepFrames(3);
    return panel;
}

} // namespace

FIGURE("auction.list_ms") {
    const Ref<InterExchange> panel = ShowMarketOverHud();
    const std::string answer = MarketAnswer();
    // The answer as the web client hands it over, read, filtered, sorted and laid out on the first page.
    const double seconds = SecondsPerCall([&] {
        panel->uiExchangeBuy->ShowListings(
            InterExchange::ReadListings(Network::WebReply::Parse(answer), "AuctionList"));
        Loop::Step();
        UGUIManager::Inst()->GetCanvas()->Painted();
    });
    if (panel->uiExchangeBuy->Scroller()->list.Count() != kListings)
        throw std::runtime_error("the market shows other than the answer's listings");
    return seconds * 1000;
}

FIGURE("auction.draw_calls") {
    const Ref<InterExchange> panel = ShowMarketOverHud();
    panel->uiExchangeBuy->ShowListings(
        InterExchange::ReadListings(Network::WebReply::Parse(MarketAnswer()), "AuctionList"));
    StepFrames(2);
    Display::Capture();
    return Display::DrawCalls();
}
