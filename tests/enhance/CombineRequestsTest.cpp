/*
 * Tests the combine and slate trade requests from both ends: what a reply does to the player's
 * lists and callbacks, and whether a repeat is held back while a request is pending. The first
 * three tests give the player items, send, build a reply with Answered, change its lists and pass
 * it to Deliver, then check the counts and what was heard. The last test runs against a local
 * server told to drop the requests, so each one stays pending until the test delivers its reply.
 */
#include "enhance/combine/UICombineBase.h"
#include "enhance/combine/UIItemCombine.h"
#include "enhance/combine/UISlateExchangeSlot.h"
#include "protocol/Extensions_Struct.h"
#include "protocol/packets/RewardItem.h"
#include "protocol/packets/player/AccessoryPackets.h"
#include "protocol/packets/player/FigurePackets.h"
#include "protocol/packets/player/GuardianCardPackets.h"
#include "protocol/packets/player/ItemPackets.h"
#include "support/Items.h"
#include "support/OnlineTest.h"
#include "support/Replies.h"
#include "support/SamplePlayer.h"
#include "tables/TableManager.h"
#include "tables/rows/items/ItemRows.h"

using namespace Replies;
using namespace SampleItems;
using namespace Zelqor;
using Player = Struct::_USER_DATA;

namespace {

/// Without a server: the tests answer in its place.
class CombineRequestsTest : public SamplePlayerTest {
protected:
    CombineRequestsTest() : SamplePlayerTest("rich") {}

    // Returns -1 when the list has no such record, so a missing record can be told from one kept
    // with a count of 0. Cards are looked up by slot as well.
    int64_t CountOf(const Extensions_Struct::ItemList& list, int32_t itemID, int32_t slotID = 0) const {
        const auto record = Extensions_Struct::Find(list, itemID, slotID);
        return record ? record->nCount : -1;
    }

    std::vector<std::pair<int32_t, std::string>> heard;
    // Flattens the rewards to text such as "7x2@3" for two of item 7 with main grade 3, joined by
    // spaces, so one comparison covers code, order and contents. No rewards give an empty string.
    const UICombineBase::Response hear = [this](int32_t code, const UICombineBase::Rewards& rewards) {
        std::vector<std::string> gains;
        for (const auto& reward : rewards)
            gains.push_back(Format("{0}x{1}@{2}", reward->nItemID, reward->nCount, reward->gradeMain));
        heard.emplace_back(code, Strings::Join(gains, " "));
    };
};

TEST_F(CombineRequestsTest, AnEquipmentCombineMergesItsRecordsAndCountsARefusal) {
    Give({.nItemID = kFirstSword, .nCount = 20});
    int32_t answered = 0;
    ASSERT_TRUE(UIItemCombine::Send_MixItem(kFirstSword, 2, [&] { ++answered; }));
    const auto reply = Answered<Packet::_PACKET_RESPONSE_MIX_ITEM>();
    reply->ItemData = {Make({.nItemID = kFirstSword, .nCount = 10}), Make({.nItemID = kFirstSword + 1, .nCount = 2})};
    Deliver(reply);
    EXPECT_EQ(answered, 1);
    // Counts in a reply are totals, not changes: the 20 held become the 10 sent, not 30.
    EXPECT_EQ(CountOf(player->ItemData, kFirstSword), 10);
    EXPECT_EQ(CountOf(player->ItemData, kFirstSword + 1), 2);

    ASSERT_TRUE(UIItemCombine::Send_MixItem(kFirstSword, 2, [&] { ++answered; }));
    // With code 0 the callback stays silent, so answered keeps the 1 from the first combine, and
    // the counts stay as they were.
    Deliver(Answered<Packet::_PACKET_RESPONSE_MIX_ITEM>(0));
    EXPECT_EQ(answered, 1);
    EXPECT_EQ(CountOf(player->ItemData, kFirstSword), 10);
}

TEST_F(CombineRequestsTest, AStackCombineTakesTheSentUnitsAndGivesWhatRoseAsRewards) {
    const int32_t ring = kComb + 100;
    Give({.nItemID = kComb, .nCount = 7}, &Player::AccData);
    Give({.nItemID = ring, .nCount = 5}, &Player::AccData);
    // Unordered, as a selection may be; the reply brings the new accessory only.
    ASSERT_TRUE(UICombineBase::Send_MixAccItem({ring, kComb, kComb, ring, 999999, kComb}, 2, 3, hear));
    const auto reply = Answered<Packet::_PACKET_RESPONSE_MIX_ACC_ITEM>();
    reply->AccData = {Make({.nItemID = kComb + 10, .nCount = 2})};
    Deliver(reply);
    // The reply names neither material, so the drop comes from the units sent: kComb was picked
    // three times, 7 - 3 = 4, and ring twice, 5 - 2 = 3. The id 999999, which the player was not
    // given, must not upset this.
    EXPECT_EQ(CountOf(player->AccData, kComb), 4);
    EXPECT_EQ(CountOf(player->AccData, ring), 3);
    ASSERT_EQ(heard.size(), 1U);
    const auto grade = TableManager::instance().mTableItem.Find(kComb + 10);
    // The new accessory rose from nothing to 2, so it is the one reward; the two materials fell
    // and are left out. The grade is read from the item table, with 0 when it has no row.
    EXPECT_EQ(heard[0], std::pair(1, Format("{0}x2@{1}", kComb + 10, grade ? grade->dwGradeMain : 0)));
}

TEST_F(CombineRequestsTest, ACardCombineRewardsEveryPieceOfItsReplyThatHoldsACount) {
    Give({.nItemID = kGuardianCard, .nSlotID = 4}, &Player::GuardianCardData);
    ASSERT_TRUE(UICombineBase::Send_MixGuardiancard({4}, 0, hear));
    const auto reply = Answered<Packet::_PACKET_RESPONSE_MIX_GUARDIANCARD>();
    const auto made = Make({.nItemID = kGuardianCard + 1, .nStarGradeLevel = 2, .nSlotID = 9, .nCost = 3});
    // One spent card, one made card and one null entry: the spent card comes first, so the
    // StartsWith check below fails if a count of 0 is rewarded, and the null must be passed over.
    reply->GuardianCardData = {Make({.nItemID = kGuardianCard, .nCount = 0, .nSlotID = 4}), made, nullptr};
    Deliver(reply);
    EXPECT_EQ(CountOf(player->GuardianCardData, kGuardianCard, 4), 0) << "a consumed piece stays, with nothing";
    EXPECT_EQ(CountOf(player->GuardianCardData, kGuardianCard + 1, 9), 1);
    ASSERT_EQ(heard.size(), 1U);
    EXPECT_THAT(heard[0].second, testing::StartsWith(Format("{0}x1@", kGuardianCard + 1)));
}

/// Against the local server, which takes each request and never answers; the test answers in its place.
class CombineGuardTest : public OnlineTest {
protected:
    CombineGuardTest() { EnterGame("rich"); }
    // Waits for the six sends that return true in the test below: one for each of the five
    // requests, plus the second MIX_ITEM. A new accepted send there must raise this number, and a
    // new kind of request must join the sum.
    ~CombineGuardTest() override {
        // Every request that went out has come, and the server has had its say on each.
        AwaitServer([&] {
            return server.Count("MIX_ITEM") + server.Count("ALL_MIX_ITEM") + server.Count("MIX_ACC_ITEM") +
                       server.Count("MIX_FIGURE") + server.Count("SLATE_TRADE") >=
                   6;
        });
    }

    std::vector<int32_t> heard;
    const UICombineBase::Response hear = [this](int32_t code, const UICombineBase::Rewards&) { heard.push_back(code); };
};

TEST_F(CombineGuardTest, ACombineOrATradeGoesOutOnceUntilItsReplyCame) {
    for (const char* request : {"MIX_ITEM", "ALL_MIX_ITEM", "MIX_ACC_ITEM", "MIX_FIGURE", "SLATE_TRADE"})
        server.Drop(request);
    int32_t answered = 0;
    const auto count = [&] { ++answered; };
    EXPECT_TRUE(UIItemCombine::Send_MixItem(kFirstSword, 3, count));
    EXPECT_FALSE(UIItemCombine::Send_MixItem(kFirstSword, 3, count)) << "a double tap";
    EXPECT_TRUE(UIItemCombine::Send_AllMixItem(1, count));
    EXPECT_FALSE(UIItemCombine::Send_AllMixItem(1, count));
    const auto units = SharedList<int32_t>{kComb, kComb, kComb};
    EXPECT_TRUE(UICombineBase::Send_MixAccItem(units, 2, 0, hear));
    // Refused because the MIX_ITEM from UIItemCombine is still pending: the guard goes by request,
    // not by the screen or the arguments.
    EXPECT_FALSE(UICombineBase::Send_MixItem(units, 4, 0, hear)) << "slates and pets send the same request";
    EXPECT_TRUE(UICombineBase::Send_MixFigure({1, 2, 3}, 0, hear));
    EXPECT_FALSE(UICombineBase::Send_MixFigure({1, 2, 3}, 0, hear));
    std::vector<int32_t> traded;
    const auto trade = [&](int32_t code) { traded.push_back(code); };
    EXPECT_TRUE(UISlateExchangeSlot::Send_SlateTrade(kSlate, kSlate + 1000, 2, trade));
    EXPECT_FALSE(UISlateExchangeSlot::Send_SlateTrade(kSlate, kSlate + 1000, 2, trade)) << "a double tap";

    Deliver(Answered<Packet::_PACKET_RESPONSE_MIX_ITEM>(-5));
    Deliver(Answered<Packet::_PACKET_RESPONSE_MIX_ACC_ITEM>(-5));
    EXPECT_EQ(answered, 0) << "a refusal is not answered";
    // The one entry comes from the accessory combine. The hear passed to the held back
    // Send_MixItem was not kept, or the MIX_ITEM refusal would have added a second.
    EXPECT_EQ(heard.size(), 1U) << "the combine screens hear a refusal once";
    // A refusal ends the wait just as a success does; otherwise one failed combine would block the
    // ones after it.
    EXPECT_TRUE(UIItemCombine::Send_MixItem(kFirstSword, 3, count)) << "after the reply";
    Deliver(Answered<Packet::_PACKET_RESPONSE_SLATE_TRADE>(-5));
    EXPECT_EQ(traded, std::vector<int32_t>{-5}) << "a trade hears its reply once";
}

} // namespace
