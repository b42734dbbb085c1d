/*
 * Checks how a star upgrade of an item is sent and how its response reaches the player's records.
 * Two tests let the local server answer through GradeUp, which sends and waits; the last one drops
 * the request and hands a response of its own to the packet manager.
 */
#include "enhance/stars/UIItemGradeUpAccessory.h"
#include "flow/state/GameData.h"
#include "net/PacketManager.h"
#include "protocol/Enums.h"
#include "protocol/Extensions_Struct.h"
#include "protocol/packets/player/ItemPackets.h"
#include "protocol/state/player/UserData.h"
#include "support/Items.h"
#include "support/OnlineTest.h"
#include "support/SamplePlayer.h"

namespace {

using namespace Zelqor::Enum;

class GradeUpRequestsTest : public OnlineTest {
protected:
    GradeUpRequestsTest() {
        LoadSampleTables();
        // The first star takes two spare copies and 100 stones.
        EnterGame("new", R"({"items": {"200101": 3, "50071": 2}, "points": {"ENCHANT_STONE": 150}})");
    }

    static bool IsGradingUp() { return Network::Packets().IsAwaiting<Zelqor::Packet::_PACKET_REQUEST_GRADEUP_ITEM>(); }

    /// Sends, and gives what the response heard.
    std::optional<bool> GradeUp() {
        // Empty until the callback runs, so a response that was never heard differs from a
        // refusal, which gives false.
        std::optional<bool> heard;
        EXPECT_TRUE(UIItemGradeUpAccessory::Send_GradeupItem(SampleItems::kSlate, {}, [&](bool ok) { heard = ok; }));
        // Has to come before the wait: the first request must still be unanswered for this one to
        // be turned down.
        EXPECT_FALSE(UIItemGradeUpAccessory::Send_GradeupItem(SampleItems::kSlate, {}, {})) << "one at a time";
        EXPECT_TRUE(AwaitServer([] { return !IsGradingUp(); }));
        return heard;
    }

    static Shared<Zelqor::Struct::_ITEM_DATA> Slate() {
        return Zelqor::Extensions_Struct::Find(GameData::Inst()->UserData()->ItemData, SampleItems::kSlate);
    }
};

TEST_F(GradeUpRequestsTest, ASuccessStoresTheStarTheCopiesAndThePoints) {
    // Held from before the upgrade, so comparing it with a new lookup compares the pointers, not
    // the contents.
    const Shared<Zelqor::Struct::_ITEM_DATA> kept = Slate();
    EXPECT_EQ(GradeUp(), true);
    EXPECT_EQ(Slate(), kept) << "merged into the record that the item index shares";
    EXPECT_EQ(kept->nStarGradeLevel, 1);
    // 3 copies less 2 leave 1, and below, 150 stones less 100 leave 50.
    EXPECT_EQ(kept->nCount, 1);
    EXPECT_EQ(GameData::Inst()->UserData()->llPoint[ENCHANT_STONE], 50);
}

TEST_F(GradeUpRequestsTest, ARefusalIsHeardAndChangesNothing) {
    server.Refuse("GRADEUP_ITEM", -1);
    EXPECT_EQ(GradeUp(), false);
    EXPECT_EQ(Slate()->nStarGradeLevel, 0);
    EXPECT_EQ(Slate()->nCount, 3);
}

TEST_F(GradeUpRequestsTest, EachMaterialHeldTakesItsNewCountFromItsOwnList) {
    constexpr int32_t kComb = 50071;
    constexpr int32_t kNotHeld = 99999;
    // Without this the server would answer too, and its counts would mix with those of the
    // response built here.
    server.Drop("GRADEUP_ITEM");
    ASSERT_TRUE(UIItemGradeUpAccessory::Send_GradeupItem(SampleItems::kSlate, {}, {}));
    const auto reply = MakeShared<Zelqor::Packet::_PACKET_RESPONSE_GRADEUP_ITEM>();
    reply->nReturnCode = 1;
    // The first pair is spelled out to give the list its element type; the others may then be bare
    // braces.
    for (const auto [itemID, count] : {std::pair(kComb, 1), {SampleItems::kSlate, 2}, {kNotHeld, 5}})
        reply->Materials.Add(MakeShared<Zelqor::Packet::_PACKET_RESPONSE_GRADEUP_ITEM::MaterialData>(
            Zelqor::Packet::_PACKET_RESPONSE_GRADEUP_ITEM::MaterialData{.nItemID = itemID, .nCount = count}));
    Network::Packets().RunEvent(reply->nID, reply);

    const auto& player = GameData::Inst()->UserData();
    EXPECT_EQ(Zelqor::Extensions_Struct::Find(player->AccData, kComb)->nCount, 1) << "an accessory";
    EXPECT_EQ(Slate()->nCount, 2);
    EXPECT_FALSE(Zelqor::Extensions_Struct::Find(player->ItemData, kNotHeld)) << "nothing for what is not held";
}

} // namespace
