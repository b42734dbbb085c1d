#include "enhance/stars/UIItemGradeUpAccessory.h"
#include "net/PacketManager.h"
#include "protocol/Enums.h"
#include "protocol/Extensions_Struct.h"
#include "protocol/packets/player/ItemPackets.h"
#include "support/Items.h"
#include "support/OnlineTest.h"

namespace {

using namespace Zelqor::Enum;

class GradeUpRequestsTest : public OnlineTest {
protected:
    GradeUpRequestsTest() {
        // The first star takes two spare copies and 100 stones.
        EnterGame("new", R"({"items": {"200101": 3}, "points": {"ENCHANT_STONE": 150}})");
    }

    static bool IsGradingUp() { return Network::Packets().IsAwaiting<Zelqor::Packet::_PACKET_REQUEST_GRADEUP_ITEM>(); }

    /// Sends, and gives what the response heard.
    std::optional<bool> GradeUp() {
        std::optional<bool> heard;
        EXPECT_TRUE(UIItemGradeUpAccessory::Send_GradeupItem(SampleItems::kSlate, {}, [&](bool ok) { heard = ok; }));
        EXPECT_FALSE(UIItemGradeUpAccessory::Send_GradeupItem(SampleItems::kSlate, {}, {})) << "one at a time";
        EXPECT_TRUE(AwaitServer([] { return !IsGradingUp(); }));
        return heard;
    }

    static Shared<Zelqor::Struct::_ITEM_DATA> Slate() {
        return Zelqor::Extensions_Struct::Find(GameData::Inst()->UserData()->ItemData, SampleItems::kSlate);
    }
};

TEST_F(GradeUpRequestsTest, ASuccessStoresTheStarTheCopiesAndThePoints) {
    const Shared<Zelqor::Struct::_ITEM_DATA> kept = Slate();
    EXPECT_EQ(GradeUp(), true);
    EXPECT_EQ(Slate(), kept) << "merged into the record that the item index shares";
    EXPECT_EQ(kept->nStarGradeLevel, 1);
    EXPECT_EQ(kept->nCount, 1);
    EXPECT_EQ(GameData::Inst()->UserData()->llPoint[ENCHANT_STONE], 50);
}

TEST_F(GradeUpRequestsTest, ARefusalIsHeardAndChangesNothing) {
    server.Refuse("GRADEUP_ITEM", -1);
    EXPECT_EQ(GradeUp(), false);
    EXPECT_EQ(Slate()->nStarGradeLevel, 0);
    EXPECT_EQ(Slate()->nCount, 3);
}

} // namespace
