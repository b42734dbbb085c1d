/*
 * Sends the same enchant twice before the answer comes, and checks through the return values and a
 * counter that only the first goes out and that sending opens again after the reply.
 */
#include "enhance/UIItemEnchnat.h"
#include "net/PacketManager.h"
#include "protocol/packets/player/ItemPackets.h"
#include "support/Items.h"
#include "support/OnlineTest.h"

namespace {

using EnchantRequestsTest = OnlineTest;

bool IsEnchanting() {
    return Network::Packets().IsAwaiting<Zelqor::Packet::_PACKET_REQUEST_ENCHANT_ITEM>();
}

TEST_F(EnchantRequestsTest, ASecondRequestBeforeTheReplyIsRefusedAndSaysSo) {
    EnterGame("rich");
    int32_t answers = 0;
    const Callback<> answered = [&] { ++answers; };

    EXPECT_TRUE(UIItemEnchnat::Send_EnchantItem(SampleItems::kFirstSword, 1, answered));
    EXPECT_FALSE(UIItemEnchnat::Send_EnchantItem(SampleItems::kFirstSword, 1, answered));
    ASSERT_TRUE(AwaitServer([] { return !IsEnchanting(); }));
    // The refused call adds nothing, so one answer is counted, not two.
    EXPECT_EQ(answers, 1);
    EXPECT_TRUE(UIItemEnchnat::Send_EnchantItem(SampleItems::kFirstSword, 1, answered));
    ASSERT_TRUE(AwaitServer([] { return !IsEnchanting(); }));
    EXPECT_EQ(answers, 2);
}

} // namespace
