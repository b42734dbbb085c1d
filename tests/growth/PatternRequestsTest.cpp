/*
 * Checks that pattern level-ups and combines go out to a server and come back as changes to the
 * player's stored patterns and points. Some cases let the local server answer. Others have it drop
 * the request and then pass a hand-built reply to the packet manager. The two kinds of request
 * share one busy state, so a request must be answered before the next can be sent.
 */
#include "growth/patterns/PatternRequests.h"

#include "flow/state/GameData.h"
#include "growth/patterns/Patterns.h"
#include "net/PacketManager.h"
#include "protocol/Enums.h"
#include "protocol/packets/player/GrowthPackets.h"
#include "protocol/state/player/GrowthData.h"
#include "protocol/state/player/UserData.h"
#include "support/OnlineTest.h"

using namespace Zelqor;
using Packet::_PACKET_RESPONSE_GROWTH_PATTERN_COMBINE;
using Packet::_PACKET_RESPONSE_GROWTH_PATTERN_LEVEL_UP;

namespace {

class PatternRequestsTest : public OnlineTest {
protected:
    PatternRequestsTest() {
        EnterGame("rich", R"({"points": {"PATTERN_PIECE_1": 500, "PATTERN_PIECE_5": 0}})");
        player = GameData::Inst()->UserData();
    }

    SharedList<Shared<Struct::_PATTERN_DATA>>& Stored() const { return player->GrowthData->PatternData; }

    /// Sends a level-up that the server does not answer, and answers it with `reply`.
    void AnswerLevelUp(const Shared<_PACKET_RESPONSE_GROWTH_PATTERN_LEVEL_UP>& reply) {
        // The drop is set before sending, so that the hand-built reply is the only answer. The
        // count is taken first and awaited as one more, because this helper runs several times in
        // one test.
        server.Drop("GROWTH_PATTERN_LEVEL_UP");
        const auto asked = server.Count("GROWTH_PATTERN_LEVEL_UP");
        ASSERT_TRUE(PatternRequests::Send_LevelUp(0, Patterns::ID(0) + 1, [this](bool ok) { heard.push_back(ok); }));
        ASSERT_TRUE(AwaitServer([&] { return server.Count("GROWTH_PATTERN_LEVEL_UP") == asked + 1; }));
        // The reply is handled within this call, so callers check the result without waiting.
        Network::Packets().RunEvent(reply->nID, reply);
    }

    static Shared<_PACKET_RESPONSE_GROWTH_PATTERN_LEVEL_UP> LevelUp(int32_t pattern, uint32_t id) {
        auto reply = MakeShared<_PACKET_RESPONSE_GROWTH_PATTERN_LEVEL_UP>();
        reply->nReturnCode = 1;
        reply->eGrowth = static_cast<Enum::eGROWTHPATTERN>(pattern);
        reply->nPatternID = id;
        return reply;
    }

    Shared<Struct::_USER_DATA> player;
    std::vector<bool> heard;
};

TEST_F(PatternRequestsTest, ALevelIsBoughtFromTheServerAndBlocksACombineMeanwhile) {
    ASSERT_TRUE(PatternRequests::Send_LevelUp(0, Patterns::ID(0) + 1, [this](bool ok) { heard.push_back(ok); }));
    EXPECT_FALSE(PatternRequests::Send_Combine({20, 0, 0, 0}, {5, 0, 0, 0}, {})) << "one request of the two at a time";
    ASSERT_TRUE(AwaitServer([this] { return !heard.empty(); }));

    EXPECT_EQ(heard, std::vector{true});
    EXPECT_EQ(Patterns::Level(0), 1);
    EXPECT_LT(player->llPoint[Enum::PATTERN_PIECE_1], 500) << "the server's points are taken";
    EXPECT_FALSE(PatternRequests::IsBusy());
}

TEST_F(PatternRequestsTest, ALevelOfAPatternThatDoesNotExistWritesNothing) {
    // One past the end, below the start and far outside. The list is emptied on each pass, so even
    // a single padding entry would show.
    for (const int32_t pattern : {Patterns::kCount, -1, 1000}) {
        SCOPED_TRACE(pattern);
        Stored().Clear();
        AnswerLevelUp(LevelUp(pattern, 120001005));
        EXPECT_EQ(Stored().Count(), 0U);
        EXPECT_FALSE(PatternRequests::IsBusy());
    }
    // The ID is 120001000 + 1000 * 3 + 2, so pattern 3 stands at level 2. The list was empty, and
    // storing index 3 also creates entries 0 to 2.
    AnswerLevelUp(LevelUp(3, 120004002));
    ASSERT_EQ(Stored().Count(), 4U) << "a new player's list grows to hold the pattern";
    EXPECT_EQ(Patterns::Level(3), 2);
    EXPECT_EQ(Patterns::Level(0), 0);
}

TEST_F(PatternRequestsTest, ALostCombineStillTakesThePieces) {
    server.Drop("GROWTH_PATTERN_COMBINE");
    std::vector<int32_t> codes;
    ASSERT_TRUE(
        PatternRequests::Send_Combine({20, 0, 0, 0}, {5, 0, 0, 0}, [&codes](int32_t code) { codes.push_back(code); }));
    ASSERT_TRUE(AwaitServer([this] { return server.Count("GROWTH_PATTERN_COMBINE") == 1; }));
    auto reply = MakeShared<_PACKET_RESPONSE_GROWTH_PATTERN_COMBINE>();
    reply->nReturnCode = 0;
    reply->llPoint = player->llPoint;
    // The player entered with 500 pieces, so 495 can only come from this reply, whose return code
    // 0 still reaches the callback.
    reply->llPoint[Enum::PATTERN_PIECE_1] = 495;
    Network::Packets().RunEvent(reply->nID, reply);

    EXPECT_EQ(codes, std::vector{0});
    EXPECT_EQ(player->llPoint[Enum::PATTERN_PIECE_1], 495);
    EXPECT_FALSE(PatternRequests::IsBusy());
}

} // namespace
