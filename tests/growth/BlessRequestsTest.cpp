/*
 * Sends the blessing requests to a test server and checks what the replies write into the player's
 * record. The fixture enters the game with one blessing at level 8 and 5000 emblem points. A test
 * then lets the server answer, has it refuse, or drops the request and runs a reply made by hand
 * through the packet manager. Whichever way the reply comes, its effect is read from the shared
 * GameData record, which the helpers look up again on each call.
 */
#include "growth/blesses/BlessRequests.h"

#include "flow/state/GameData.h"
#include "growth/blesses/InterBlessEnchant.h"
#include "net/PacketManager.h"
#include "protocol/Enums.h"
#include "protocol/Extensions_Packet.h"
#include "protocol/RecordHooks.h"
#include "protocol/packets/player/GrowthPackets.h"
#include "protocol/state/player/UserData.h"
#include "support/OnlineTest.h"
#include "support/SamplePlayer.h"

using namespace Zelqor;

namespace {

constexpr uint32_t kFirstBless = 1110001;
/// Two levels before the one that opens the first option line.
constexpr int32_t kStartLevel = 8;

/// The player's growth record with one blessing at `enchant` levels, of which every ten open an option line.
std::string WithBless(int32_t enchant) {
    // Starts with one zero and adds 99 more, each behind its comma, because a JSON array may not
    // end in a comma.
    std::string zeros = "0";
    for (int32_t i = 1; i < 100; ++i)
        zeros += ", 0";
    const std::string deck = R"({"nGrowthLevel": [)" + zeros + "]}";
    const std::string line = R"({"nIndex": 0, "nPoint": 0, "nGrade": 0, "nGroup": 0, "nLock": 0})";
    const std::string lines = line + ", " + line + ", " + line + ", " + line + ", " + line;
    const auto number = [](int64_t value) { return std::to_string(value); };
    // Stars and expansion follow from the level by whole division. Level 8 gives star grade 1 and
    // expansion 0; level 10 would give 2 and 1, which is what the first test expects after two
    // enchants.
    return R"({"fields": {"GrowthData": {"Growth": [)" + deck + ", " + deck + ", " + deck +
           R"(], "nEmblemIndex": 110048, "Bless": [{"nBlessID": )" + number(kFirstBless) +
           R"(, "nAbilityIndex": 0, "nEnchant": )" + number(enchant) + R"(, "nStarGrade": )" + number(enchant / 5) +
           R"(, "nExpansionLevel": )" + number(enchant / 10) + R"(, "RandomAbility": [)" + lines +
           R"(]}], "PatternData": []}}, "points": {"EMBLEM": 5000}})";
}

class BlessRequestsTest : public OnlineTest {
protected:
    BlessRequestsTest() {
        LoadSampleTables();
        // The list is static and outlives a test, so a mark left by an earlier one would make
        // EnableOptionChange true here.
        InterBlessEnchant::optionSlotOpened.clear();
        EnterGame("new", WithBless(kStartLevel));
    }

    static bool IsEnchanting() { return Network::Packets().IsAwaiting<Packet::_PACKET_REQUEST_GROWTH_ENCHANT_BLESS>(); }
    // Searches the record each time instead of caching, so a test would notice if a reply had put
    // another object in its place.
    static Shared<Struct::_BLESS_DATA> Bless() {
        return Extensions_Packet::FindBless(GameData::Inst()->UserData()->GrowthData, kFirstBless);
    }
    static int64_t Shards() { return GameData::Inst()->UserData()->llPoint[Enum::EMBLEM]; }

    /// Sends, and gives what the answer heard.
    std::optional<bool> Enchant() {
        // Stays empty until the callback runs, which lets a caller tell "never answered" from an
        // answer of false.
        std::optional<bool> heard;
        EXPECT_TRUE(BlessRequests::Send_EnchantBless(kFirstBless, [&](bool ok) { heard = ok; }));
        // Sent while the first request is still pending, so it must be turned down. Its callback
        // is empty, so only the first request can set `heard`.
        EXPECT_FALSE(BlessRequests::Send_EnchantBless(kFirstBless, {})) << "one at a time";
        // Waits for the request to stop being awaited, not for `heard` to be set. A reply that
        // forgot its callback would then show as an empty result.
        EXPECT_TRUE(AwaitServer([] { return !IsEnchanting(); }));
        return heard;
    }
};

TEST_F(BlessRequestsTest, AnEnchantTakesItsMaterialsAndTheLevelThatOpensALineMarksIt) {
    // Held across both enchants: the later reads of `kept` show 9 and 10 only if the reply is
    // copied into this very object.
    const Shared<Struct::_BLESS_DATA> kept = Bless();
    ASSERT_TRUE(kept);

    EXPECT_EQ(Enchant(), true);
    EXPECT_EQ(Bless(), kept) << "the stored record takes the reply";
    EXPECT_EQ(kept->nEnchant, 9);
    EXPECT_EQ(Shards(), 5000 - 500) << "the material's total as the server has it";
    EXPECT_FALSE(InterBlessEnchant::EnableOptionChange(kept));

    // The second enchant goes from 9 to 10 and costs 550, which leaves 3950. Ten is the level that
    // opens an option line, so the mark appears now and not after the first enchant.
    EXPECT_EQ(Enchant(), true);
    EXPECT_EQ(kept->nEnchant, 10);
    EXPECT_EQ(kept->nStarGrade, 2);
    EXPECT_EQ(kept->nExpansionLevel, 1);
    EXPECT_EQ(Shards(), 5000 - 500 - 550);
    EXPECT_TRUE(InterBlessEnchant::EnableOptionChange(kept)) << "its option window has not been shown since";
}

TEST_F(BlessRequestsTest, ARefusalChangesNothing) {
    // The negative code reaches the callback as false. Level, points and the list of opened lines
    // must all be as they were before the request.
    server.Refuse("GROWTH_ENCHANT_BLESS", -6);
    EXPECT_EQ(Enchant(), false);
    EXPECT_EQ(Bless()->nEnchant, kStartLevel);
    EXPECT_EQ(Shards(), 5000);
    EXPECT_TRUE(InterBlessEnchant::optionSlotOpened.empty());
}

TEST_F(BlessRequestsTest, ABlessingAlreadyListedIsNotAddedTwiceAndAPointOutOfRangeWritesNothing) {
    // The server still counts the request but does not answer it, so the reply built below is the
    // one that settles it.
    server.Drop("GROWTH_GET_BLESS");
    std::optional<bool> heard;
    ASSERT_TRUE(BlessRequests::Send_GetBless(kFirstBless, [&](bool ok) { heard = ok; }));
    ASSERT_TRUE(AwaitServer([this] { return server.Count("GROWTH_GET_BLESS") == 1; }));

    const auto reply = MakeShared<Packet::_PACKET_RESPONSE_GROWTH_GET_BLESS>();
    // A positive code marks success, so what is left unwritten below is left for its content and
    // not because of a refusal.
    reply->nReturnCode = 1;
    reply->BlessData = MakeShared<Struct::_BLESS_DATA>();
    // Names the blessing that the player already owns and leaves its level at the default. Had it
    // replaced the stored one, the level would no longer read 8.
    reply->BlessData->nBlessID = kFirstBless;
    // An index beyond the end of the point list. The count taken before the reply shows that the
    // list is not stretched to make room for it.
    reply->ePOINT = static_cast<Enum::ePOINT>(100000);
    reply->llPoint = 7;
    const auto points = GameData::Inst()->UserData()->llPoint.Count();
    Network::Packets().RunEvent(reply->nID, reply);
    EXPECT_EQ(heard, true);
    EXPECT_EQ(GameData::Inst()->UserData()->GrowthData->Bless.Count(), 1);
    EXPECT_EQ(Bless()->nEnchant, kStartLevel) << "the stored one stays";
    EXPECT_EQ(GameData::Inst()->UserData()->llPoint.Count(), points);
    EXPECT_EQ(Shards(), 5000);
}

TEST_F(BlessRequestsTest, ASecondLockWaitsForTheFirstReplyAndTheCodeIsHeard) {
    std::vector<int32_t> codes;
    const BlessRequests::CodeResponse hear = [&](int32_t code) { codes.push_back(code); };
    EXPECT_TRUE(BlessRequests::Send_OptionLock(kFirstBless, {1, 0, 0, 0, 0}, hear));
    EXPECT_FALSE(BlessRequests::Send_OptionLock(kFirstBless, {1, 1, 0, 0, 0}, hear)) << "settled by the first reply";
    ASSERT_TRUE(AwaitServer([&] { return !codes.empty(); }));
    EXPECT_EQ(Bless()->RandomAbility[0]->nLock, 1);
    EXPECT_EQ(Bless()->RandomAbility[1]->nLock, 0);

    // No line is open yet, so the server refuses a reroll.
    EXPECT_TRUE(BlessRequests::Send_OptionChange(kFirstBless, 0, 1, {}, hear));
    EXPECT_TRUE(BlessRequests::IsChangingOptions());
    // One code from the accepted lock and one from the reroll; the lock that was held back adds
    // none.
    ASSERT_TRUE(AwaitServer([&] { return codes.size() == 2; }));
    EXPECT_LT(codes[1], 0);
}

TEST_F(BlessRequestsTest, ARerollTakesOnlyTheStonesTotalOfThePoints) {
    // What a reroll costs or gives back is no reward of play.
    std::vector<int64_t> recorded;
    RecordHooks::pointGained.Connect([&](int32_t, int64_t change) { recorded.push_back(change); });
    server.Drop("GROWTH_BLESS_OPTION_CHANGE");
    ASSERT_TRUE(BlessRequests::Send_OptionChange(kFirstBless, 0, 1, {}, {}));
    ASSERT_TRUE(AwaitServer([this] { return server.Count("GROWTH_BLESS_OPTION_CHANGE") == 1; }));
    const auto reply = MakeShared<Packet::_PACKET_RESPONSE_GROWTH_BLESS_OPTION_CHANGE>();
    reply->nReturnCode = 1;
    // A total and not a change, so the player's stones must read exactly 42 whatever they were
    // before. The reply carries no blessing record, and the stored one has to survive that.
    reply->OPTION_SMITHING_STONE = 42;
    Network::Packets().RunEvent(reply->nID, reply);
    EXPECT_EQ(GameData::Inst()->UserData()->llPoint[Enum::OPTION_SMITHING_STONE], 42);
    EXPECT_EQ(Shards(), 5000);
    EXPECT_EQ(Bless()->nEnchant, kStartLevel) << "a reply without the record leaves it";
    EXPECT_TRUE(recorded.empty());
}

} // namespace
