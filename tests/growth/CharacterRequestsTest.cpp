/*
 * Checks how the player-info request writes its reply into the player's record and hands it to the
 * caller. Each test first puts a known value into the record, so what it reads afterwards tells
 * whether the reply was taken.
 */
#include "flow/state/GameData.h"
#include "growth/character/InterCharacter.h"
#include "net/PacketManager.h"
#include "protocol/Enums.h"
#include "protocol/packets/player/PlayerPackets.h"
#include "protocol/state/player/UserData.h"
#include "support/OnlineTest.h"
#include "ui/UIPlayerInfo.h"

using namespace Zelqor;
using Packet::_PACKET_RESPONSE_PC_INFO;

namespace {

/// The counter of refused requests.
constexpr int32_t kRefusals = ToInt(LogLevel::Exception) + 1;

class CharacterRequestsTest : public OnlineTest {
protected:
    CharacterRequestsTest() {
        EnterGame("rich");
        player = GameData::Inst()->UserData();
    }

    // Gives a reference, so a test can overwrite the amount as well as read it.
    int64_t& Gold() const { return player->llPoint[Enum::GOLD]; }
    bool Heard() const { return !heard.empty(); }

    Shared<Struct::_USER_DATA> player;
    // Copies of the replies, which can be examined after the callback has returned.
    std::vector<_PACKET_RESPONSE_PC_INFO> heard;
    const InterCharacter::PcInfoResponse hear = [this](const _PACKET_RESPONSE_PC_INFO& reply) {
        heard.push_back(reply);
    };
};

TEST_F(CharacterRequestsTest, ASuccessTakesTheServersPointsAndStatsAndHandsOnEachSystemsShare) {
    // Remembers the amount from the server, then spoils the local one. Gold can match again at the
    // end only if the reply wrote it.
    const int64_t gold = Gold();
    ASSERT_GT(gold, 0);
    Gold() = 1;
    player->llAbility[0] = -5;
    InterCharacter::Send_PcInfo(hear);
    ASSERT_TRUE(AwaitServer([this] { return Heard(); }));

    ASSERT_EQ(heard.size(), 1U);
    EXPECT_GT(heard[0].nReturnCode, 0);
    EXPECT_EQ(Gold(), gold);
    EXPECT_NE(player->llAbility[0], -5);
    EXPECT_FALSE(heard[0].GrowthSystem.empty());
}

TEST_F(CharacterRequestsTest, ARefusalIsCountedChangesNothingAndIsStillHeard) {
    server.Refuse("PC_INFO", -1);
    Gold() = 7;
    // The counter is kept outside the fixture and may already hold refusals from elsewhere, so the
    // test compares the difference and not the value.
    const int32_t refusals = UIPlayerInfo::ErrorCount(kRefusals);
    InterCharacter::Send_PcInfo(hear);
    ASSERT_TRUE(AwaitServer([this] { return Heard(); }));

    EXPECT_EQ(heard[0].nReturnCode, -1);
    EXPECT_EQ(Gold(), 7);
    EXPECT_EQ(UIPlayerInfo::ErrorCount(kRefusals), refusals + 1);
}

TEST_F(CharacterRequestsTest, PointsThatAShortReplyLeavesOutKeepTheirAmounts) {
    server.Drop("PC_INFO");
    Gold() = 7;
    InterCharacter::Send_PcInfo();
    ASSERT_TRUE(AwaitServer([this] { return server.Count("PC_INFO") == 1; }));

    const auto reply = MakeShared<_PACKET_RESPONSE_PC_INFO>();
    reply->nReturnCode = 1;
    // Covers indexes 0 and 1 only. LEVEL is within them and takes 100; GOLD lies past the end and
    // keeps its 7.
    reply->llPoint = SharedList<int64_t>{100, 200};
    Network::Packets().RunEvent(reply->nID, reply);
    EXPECT_EQ(player->llPoint[Enum::LEVEL], 100);
    EXPECT_EQ(Gold(), 7);
}

} // namespace
