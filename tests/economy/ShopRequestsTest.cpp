/*
 * Sends purchases to a test server and checks both what leaves the client and what the reply
 * changes in the player's data. A send returns at once, and the test then waits with AwaitServer
 * until no purchase is outstanding before it reads counts, diamonds or request bodies. One test
 * calls Send_BuyShop directly, the other goes through a cell, its confirmation and the quantity
 * window.
 */
#include "economy/shop/InterShop.h"
#include "economy/shop/ShopItem.h"
#include "economy/shop/UIBuyQuantity.h"
#include "economy/shop/UIShopView2.h"
#include "economy/wallet/WalletDeepLinkMng.h"
#include "engine/widgets/controls/Toggle.h"
#include "flow/startup/StartupServices.h"
#include "flow/state/GameData.h"
#include "net/PacketManager.h"
#include "protocol/Enums.h"
#include "protocol/Extensions_Struct.h"
#include "protocol/packets/contents/ShopPackets.h"
#include "protocol/state/player/UserData.h"
#include "support/Frames.h"
#include "support/OnlineTest.h"
#include "support/SamplePlayer.h"
#include "tables/TableManager.h"
#include "ui/popups/InterWait.h"

#include <gmock/gmock.h>

namespace {

using namespace Zelqor::Packet;
using namespace Zelqor::Enum;

constexpr int32_t kDailyGift = 6001;
constexpr int32_t kStones = 6002;
constexpr int32_t kBooks = 6003;
constexpr int32_t kStarter = 1001;

Zelqor::Struct::_USER_DATA& Player() {
    return *GameData::Inst()->UserData();
}

// A product that was not bought has no record, which reads as 0.
int32_t Purchases(int32_t shopID) {
    const auto record = Zelqor::Extensions_Struct::Find(Player().LimitShopData, shopID);
    return record ? record->nCount : 0;
}

// This also holds while nothing has been sent, so waiting for it means something only after a
// purchase has gone out.
bool Answered() {
    return !Network::Packets().IsAwaiting<_PACKET_REQUEST_BUY_SHOP>();
}

/// The shop over the hub, beside a server, for a player with 1,000 diamonds.
class ShopRequestsTest : public OnlineTest {
protected:
    ShopRequestsTest() {
        StartupServices::instance()->SetServices({.defaults = {{.store = Market::PlayStore}}});
        LoadSampleTables();
        EnterGame("new", R"({"points": {"DIAMOND": 1000}})");
        // A linked wallet, so that the shop's opening offers no log-in.
        WalletDeepLinkMng::EMAIL = "ada@wallet.invalid";
        UGUIManager::LoadManager();
        StepFrames(2);
    }

    Ref<InterShop> OpenBasicPage() {
        const Ref<InterShop> window = UGUIManager::Open<InterShop>();
        StepFrames(2);
        window->Object()->FindDescendant("tab_basic")->GetComponent<Toggle>()->SetIsOn(true);
        InterWait::Show(false);
        StepFrames(2);
        return window;
    }

    // A cell can keep a product id while it or its page is hidden, so only one that is active up
    // to the root counts. The result is empty when there is none.
    static Ref<ShopItem> Cell(const Ref<InterShop>& window, int32_t shopID) {
        for (const Ref<ShopItem>& cell : window->Object()->GetComponentsInChildren<ShopItem>())
            if (cell->shopID == shopID && cell->Object()->ActiveInHierarchy())
                return cell;
        return {};
    }
};

TEST_F(ShopRequestsTest, OnePurchaseAtATimeAndItsReplyIsStored) {
    int answers = 0;
    const Callback<> answered = [&answers] { ++answers; };
    EXPECT_TRUE(InterShop::Send_BuyShop(kBooks, 0, 2, answered));
    EXPECT_FALSE(InterShop::Send_BuyShop(kStones, 0, 1, answered)) << "one purchase at a time";
    ASSERT_TRUE(AwaitServer(&Answered));
    // The refused send has dropped its callback: one reply gives one answer, not two.
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(Purchases(kBooks), 2);
    // Two books cost 300 of the 1,000 diamonds. The starter package below takes another 300 and
    // leaves 400.
    EXPECT_EQ(Player().llPoint[DIAMOND], 700);
    EXPECT_EQ(server.Count("BUY_SHOP"), 1);

    EXPECT_TRUE(InterShop::Send_BuyShop(kStarter, 0, 1, answered));
    ASSERT_TRUE(AwaitServer(&Answered));
    EXPECT_THAT(Player().NextShopData, testing::ElementsAre(kStarter)) << "the chain moves on";
    EXPECT_EQ(Player().llPoint[DIAMOND], 400);

    // Past the day's limit: refused, told, and nothing changes.
    EXPECT_TRUE(InterShop::Send_BuyShop(kBooks, 0, 2, answered));
    ASSERT_TRUE(AwaitServer(&Answered));
    // The request did go out, as its true result says, and it is the reply that refuses it. The
    // callback is not called for a refusal, so the count stays at 2, one for each purchase that
    // succeeded.
    EXPECT_EQ(answers, 2);
    EXPECT_EQ(Purchases(kBooks), 2);
    EXPECT_EQ(Player().llPoint[DIAMOND], 400);
    EXPECT_EQ(PopupTexts().size(), 1U);
}

TEST_F(ShopRequestsTest, APressBuysWhatTheCellShowedThenAndASecondBeforeTheReplySendsNothing) {
    const Ref<InterShop> window = OpenBasicPage();
    const Ref<ShopItem> cell = Cell(window, kDailyGift);
    ASSERT_TRUE(cell);
    cell->OnButton1();
    ASSERT_EQ(PopupTexts().size(), 1U) << "the free gift asks first";
    // The list is drawn again before the answer, and the cell now shows the stones.
    cell->SetTable(TableManager::instance().mTableShop.Find(kStones));
    // The confirmation has to send 6001, the product at the time of the press. Reading the cell's
    // id only now would send 6002.
    ConfirmPopup();

    cell->OnButton1();
    ASSERT_TRUE(window->uiBuyQuantity->Object()->ActiveSelf());
    // The quantity window opens, but the gift's request is still awaiting its reply, so confirming
    // here sends nothing.
    window->uiBuyQuantity->OnButton1();
    ASSERT_TRUE(AwaitServer(&Answered));
    StepFrames(2);

    const auto bodies = server.Bodies("BUY_SHOP");
    ASSERT_EQ(bodies.size(), 1U) << "the second tap came before the reply";
    EXPECT_THAT(bodies[0], testing::HasSubstr(R"("nShopID":6001)"));
    EXPECT_EQ(Purchases(kDailyGift), 1);
    // The gift is free and adds 50 diamonds to the 1,000.
    EXPECT_EQ(Player().llPoint[DIAMOND], 1050) << "the gift, not the stones";
}

} // namespace
