/*
 * Checks against the local server that feeding the crystal and claiming a mission's reward each
 * allow one request in flight. A call returns whether it was sent, and its callback runs when the
 * answer arrives, so the test sends twice in a row, waits, and then compares the player's data
 * with what it noted before.
 */
#include "enhance/crystal/InterMagicCrystal.h"
#include "enhance/crystal/UIRelics02Mission.h"
#include "flow/state/GameData.h"
#include "net/PacketManager.h"
#include "protocol/Enums.h"
#include "protocol/Extensions_Struct.h"
#include "protocol/packets/player/RelicPackets.h"
#include "protocol/state/player/EquipmentSets.h"
#include "protocol/state/player/ItemData.h"
#include "protocol/state/player/RelicData.h"
#include "protocol/state/player/UserData.h"
#include "support/OnlineTest.h"

namespace {

using CrystalRequestsTest = OnlineTest;
using namespace Zelqor::Packet;

Zelqor::Struct::_USER_DATA& Player() {
    return *GameData::Inst()->UserData();
}

// Empty entries in the list are passed over.
bool Owns(int32_t slotID) {
    return Player().FigureData.FindIndex([&](const auto& figure) { return figure && figure->nSlotID == slotID; }) >= 0;
}

/// Figures that the crystal may eat: neither locked nor worn.
std::vector<int32_t> FreeFigures() {
    // A figure is worn if one of the equipment tabs holds its slot ID; a tab may be empty.
    std::vector<int32_t> free;
    for (const auto& figure : Player().FigureData) {
        bool worn = false;
        for (const auto& tab : Player().FigureTab)
            worn = worn || (tab && tab->nEquipFigure.Contains(figure->nSlotID));
        if (!worn && !Player().nFigureLockList.Contains(figure->nSlotID))
            free.push_back(figure->nSlotID);
    }
    return free;
}

TEST_F(CrystalRequestsTest, ASecondFeedingOrClaimBeforeTheReplyIsNotSentAndTheServerAnswersBoth) {
    EnterGame("collector");
    const std::vector<int32_t> free = FreeFigures();
    ASSERT_GE(free.size(), 2U);
    // Noted as a plain number now, since the reply changes the record.
    const int64_t expBefore = Player().Relics2Data->llExp;
    std::vector<bool> fed;
    const Callback<bool> feeding = [&](bool succeeded) { fed.push_back(succeeded); };

    EXPECT_TRUE(InterMagicCrystal::Send_Relic2Enchant({free[0]}, feeding));
    EXPECT_FALSE(InterMagicCrystal::Send_Relic2Enchant({free[1]}, feeding)) << "one feeding at a time";
    ASSERT_TRUE(AwaitServer([] { return !Network::Packets().IsAwaiting<_PACKET_REQUEST_RELIC2_ENCHANT>(); }));
    // A single entry also shows that the refused call never ran its callback.
    EXPECT_EQ(fed, std::vector<bool>{true});
    EXPECT_GT(Player().Relics2Data->llExp, expBefore);
    EXPECT_FALSE(Owns(free[0])) << "the figure fed is gone";
    EXPECT_TRUE(Owns(free[1]));

    // The collector's crystal has met the mission of its second level.
    constexpr uint32_t kMet = 2001;
    std::vector<bool> claimed;
    const Callback<bool> claiming = [&](bool succeeded) { claimed.push_back(succeeded); };
    EXPECT_TRUE(UIRelics02Mission::Send_Relic2MissionReward(kMet, claiming));
    EXPECT_FALSE(UIRelics02Mission::Send_Relic2MissionReward(kMet, claiming)) << "one claim at a time";
    // The reply and the push arrive separately, so the wait asks for both: no claim awaited any
    // more, and the mission's record complete.
    ASSERT_TRUE(AwaitServer([] {
        const auto mission = Zelqor::Extensions_Struct::Find(Player().Relic2MissionData, kMet);
        return !Network::Packets().IsAwaiting<_PACKET_REQUEST_RELIC2_MISSION_REWARD>() && mission &&
               mission->nMissionState == Zelqor::Enum::RELICS2MISSION_COMPLETE;
    })) << "the claimed mission's state comes by its push";
    EXPECT_EQ(claimed, std::vector<bool>{true});
}

} // namespace
