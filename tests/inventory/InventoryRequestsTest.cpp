/*
 * Sends inventory requests to a test server and checks what their replies change in the player's
 * data. The server can be told to drop or refuse a kind of request, or to edit the player it
 * holds, and such orders come before the request they concern. Replies arrive later, so a test
 * calls Refresh before it reads the result. A shared counter tells how many response callbacks
 * have run.
 */
#include "inventory/InterInventory.h"
#include "inventory/pages/UIInventoryAccessory.h"
#include "net/PacketManager.h"
#include "protocol/Extensions_Struct.h"
#include "protocol/packets/player/ItemPackets.h"
#include "protocol/state/player/EquipmentSets.h"
#include "support/Items.h"
#include "support/OnlineTest.h"
#include "support/SamplePlayer.h"

using namespace SampleItems;
using namespace Zelqor::Packet;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class InventoryRequestsTest : public OnlineTest {
protected:
    InventoryRequestsTest() {
        LoadSampleTables();
        EnterGame();
        player = GameData::Inst()->UserData();
    }

    /// Until the server has answered all that was sent before.
    static void Refresh() {
        bool done = false;
        InterInventory::Send_AccInfo([&] { done = true; });
        // Serves as a barrier because replies are expected in the order of their requests. The
        // function returns void because ASSERT_TRUE leaves it with a plain return.
        ASSERT_TRUE(AwaitServer([&] { return done; }));
    }

    Shared<Zelqor::Struct::_USER_DATA> player;
    int responses = 0;
    // Copies of this callback all raise the same counter, so one number covers several requests.
    const Callback<> count = [this] { ++responses; };
};

TEST_F(InventoryRequestsTest, ARefreshKeepsWhatTheReplyLeavesOut) {
    Give({.nItemID = kFigure, .nSlotID = 1}, &Zelqor::Struct::_USER_DATA::FigureData);
    const size_t items = player->ItemData.size();
    // The server's own answer is dropped so that the reply built by hand below is the only one to
    // arrive.
    server.Drop("INVENTORY_INFO");
    InterInventory::Send_InventoryInfo();
    const auto reply = MakeShared<_PACKET_RESPONSE_INVENTORY_INFO>();
    reply->nReturnCode = 1;
    reply->nLockList = {kBox};
    // The null entry must be passed over without losing the trophy after it. Lists that the reply
    // does not set, such as figures and worn items, must stay as they were.
    reply->TrophyData = {nullptr, Make({.nItemID = kTrophy, .nSlotID = 2})};
    Network::Packets().RunEvent(reply->nID, reply);

    EXPECT_THAT(player->nLockList, ElementsAre(kBox));
    EXPECT_TRUE(InventoryData::FindItemNode({kTrophy, 2}));
    EXPECT_TRUE(InventoryData::FindItemNode({kFigure, 1}));
    EXPECT_EQ(player->ItemData.size(), items);
    EXPECT_FALSE(player->nEquipItem.empty());
}

TEST_F(InventoryRequestsTest, ARefusalReachesTheResponsesOfRefreshesButNotOfLocks) {
    server.Refuse("INVENTORY_INFO", -1);
    server.Refuse("ITEM_LOCK", -1);
    // Starts without a value, so a callback that never ran differs from one that was given false.
    std::optional<bool> refreshed;
    InterInventory::Send_InventoryInfo([&](bool answered) { refreshed = answered; });
    InterInventory::Send_ItemLock(kFirstSword, 1, count);
    InterInventory::Send_Reddot(0, 0, count);
    Refresh();
    // The flag is true even for a refusal: it tells that an answer came, not that the request
    // succeeded.
    EXPECT_EQ(refreshed, true);
    EXPECT_EQ(responses, 0);
    EXPECT_THAT(player->nLockList, IsEmpty());
}

TEST_F(InventoryRequestsTest, EachKindIsLockedInItsOwnList) {
    server.EditPlayer(R"({"items": {"160041": 1, "310051": 1, "600041": 1}})");
    InterInventory::Send_InventoryInfo();
    Refresh();
    for (const Item& piece : {player->FigureData[0], player->GoldCardData[0], player->TrophyData[0]})
        InterInventory::Send_Lock(InventoryData::FindItemNode(piece->InvenKey()), count);
    // The same figure ID with slot 0 is locked by its item ID in the general list. The three
    // pieces above are locked by slot ID, each in the list of its kind.
    InterInventory::Send_Lock(InventoryData::FindItemNode({kFigure, 0}), count);
    Refresh();
    EXPECT_EQ(responses, 4);
    EXPECT_THAT(player->nFigureLockList, ElementsAre(player->FigureData[0]->nSlotID));
    EXPECT_THAT(player->nGoldCardLockList, ElementsAre(player->GoldCardData[0]->nSlotID));
    EXPECT_THAT(player->nTrophyLockList, ElementsAre(player->TrophyData[0]->nSlotID));
    EXPECT_THAT(player->nLockList, ElementsAre(kFigure));

    InterInventory::Send_FigureReddot(player->FigureData[0]->nSlotID, 0x40, count);
    Refresh();
    EXPECT_EQ(ToInt(player->FigureData[0]->nRedDot), 0x40);
}

TEST_F(InventoryRequestsTest, ANewAccessoryCanBeWornButLightsNoDotWhileTheyAreLocked) {
    server.EditPlayer(R"({"items": {"50031": 1, "20009": 1}})");
    InterInventory::Send_InventoryInfo();
    Refresh();
    EXPECT_FALSE(InterInventory::BadgeCheckInven({"none", "1005"}));
    // "1005" gave no badge in the line above, so this one has to come from "1002".
    EXPECT_TRUE(InterInventory::BadgeCheckInven({"1005", "1002"}));

    // The zeros are empty places and must come back as such, with the accessory still in the
    // third.
    UIInventoryAccessory::Send_EquipAcc(0, 0, {0, 0, kComb}, count);
    Refresh();
    EXPECT_EQ(responses, 1);
    EXPECT_THAT(player->CombDeck[0]->nEquipComb, ElementsAre(0, 0, kComb));
}

TEST_F(InventoryRequestsTest, ARequestIsAwaitedUntilItsReplyOrTheEndOfTheConnection) {
    const auto isAwaiting = [] { return Network::Packets().IsAwaiting<_PACKET_REQUEST_ITEM_LOCK>(); };
    InterInventory::Send_ItemLock(kFirstSword, 1, count);
    // Holds as soon as the send returns, before a reply can be handled, and is asked by request
    // type, so the red dot request does not count.
    EXPECT_TRUE(isAwaiting());
    EXPECT_FALSE(Network::Packets().IsAwaiting<_PACKET_REQUEST_REDDOT>());
    Refresh();
    EXPECT_FALSE(isAwaiting());

    server.Drop("ITEM_LOCK");
    InterInventory::Send_ItemLock(kFirstSword, 0, count);
    Refresh();
    // The reply to the later refresh does not end the wait for the dropped one. Only the
    // disconnection does, and it is noticed some time after the call, hence the polling.
    EXPECT_TRUE(isAwaiting());
    server.Disconnect();
    EXPECT_TRUE(AwaitServer([&] { return !isAwaiting(); }));
}

} // namespace
