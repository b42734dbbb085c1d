/*
 * Sends pass claims to a test server and checks how the stored steps, the callback and the waiting
 * cover follow the replies. The tests load the sample tables, enter the game, send a claim and
 * wait until it is no longer awaited. A step's normal and premium values read 0 while closed, 1
 * while open to claim and 2 once claimed.
 */
#include "economy/passes/InterPassShop.h"
#include "economy/passes/PassReward.h"
#include "flow/state/GameData.h"
#include "net/PacketManager.h"
#include "protocol/Extensions_Packet.h"
#include "protocol/packets/contents/ShopPackets.h"
#include "protocol/state/player/TimedData.h"
#include "protocol/state/player/UserData.h"
#include "support/Frames.h"
#include "support/OnlineTest.h"
#include "support/SamplePlayer.h"
#include "ui/popups/InterWait.h"

namespace {

using PassRequestsTest = OnlineTest;
using namespace Zelqor::Packet;

constexpr int32_t kLevelPass = 8001;

// Dereferences the user data, so call it only after EnterGame.
Zelqor::Struct::_USER_DATA& Player() {
    return *GameData::Inst()->UserData();
}

// A step without a record gives -1, -1, which keeps it apart from a closed step at 0, 0.
std::tuple<int32_t, int32_t> StateOf(int32_t passID) {
    const auto step = Zelqor::Extensions_Packet::Find(Player().Pass, passID);
    return step ? std::tuple{step->nNormal, step->nPremium} : std::tuple{-1, -1};
}

// True once no request of that type is on its way. It says nothing of whether the claim was
// accepted or refused.
template <class Request>
bool Answered() {
    return !Network::Packets().IsAwaiting<Request>();
}

TEST_F(PassRequestsTest, OneClaimAtATimeAndTheReplyIsStored) {
    // Level 10 opens the first three steps of the level pass.
    LoadSampleTables();
    EnterGame("new", R"({"points": {"LEVEL": 10}})");
    ASSERT_EQ(StateOf(800101), std::tuple(1, 1));
    int answers = 0;
    const Callback<> answered = [&] { ++answers; };

    EXPECT_TRUE(InterPassShop::Send_PassReward(kLevelPass, 800101, 0, answered));
    EXPECT_FALSE(InterPassShop::Send_PassReward(kLevelPass, 800102, 0, answered)) << "one claim at a time";
    ASSERT_TRUE(AwaitServer(&Answered<_PACKET_REQUEST_PASS_REWARD>));
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(StateOf(800101), std::tuple(2, 1));
    EXPECT_EQ(StateOf(800102), std::tuple(1, 1));

    // Refused: the premium reward of a pass not bought. Nothing changes and the response is not called.
    EXPECT_TRUE(InterPassShop::Send_PassReward(kLevelPass, 800101, 1, answered));
    ASSERT_TRUE(AwaitServer(&Answered<_PACKET_REQUEST_PASS_REWARD>));
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(StateOf(800101), std::tuple(2, 1));
    EXPECT_EQ(PopupTexts().size(), 1U) << "the refusal is told";
    ConfirmPopup();

    // Claim-all takes the pass's whole array, and holds off a second one too.
    EXPECT_TRUE(InterPassShop::Send_PassRewardAll(kLevelPass, answered));
    EXPECT_FALSE(InterPassShop::Send_PassRewardAll(kLevelPass, answered));
    ASSERT_TRUE(AwaitServer(&Answered<_PACKET_REQUEST_PASS_REWARD_ALL>));
    EXPECT_EQ(answers, 2);
    // The normal rewards of the open steps are claimed, while the premium ones stay at 1 because
    // the pass is not bought. Step 800104 was closed and stays so.
    EXPECT_EQ(StateOf(800102), std::tuple(2, 1));
    EXPECT_EQ(StateOf(800103), std::tuple(2, 1));
    EXPECT_EQ(StateOf(800104), std::tuple(0, 0));
}

TEST_F(PassRequestsTest, AReplyForAStepWithoutARecordChangesNothing) {
    LoadSampleTables();
    EnterGame();
    // The server knows of a step that the client has lost.
    for (const auto& pass : Player().Pass)
        pass->PassReward.RemoveIf([](const auto& step) { return step->nPassID == 800101; });
    int answers = 0;
    EXPECT_TRUE(InterPassShop::Send_PassReward(kLevelPass, 800101, 0, [&] { ++answers; }));
    ASSERT_TRUE(AwaitServer(&Answered<_PACKET_REQUEST_PASS_REWARD>));
    // The claim is accepted and so the callback runs, but the reply must not make the lost step
    // anew.
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(StateOf(800101), std::tuple(-1, -1));
}

TEST_F(PassRequestsTest, ASecondTapWhileAClaimIsOnItsWayLeavesTheScreenCovered) {
    LoadSampleTables();
    EnterGame("new", R"({"points": {"LEVEL": 10}})");
    UGUIManager::LoadManager();
    StepFrames(1);
    const auto window = UGUIManager::Open<InterPassShop>();
    StepFrames(3);
    const Ref<PassReward> row = window->Rows().at(800101);
    const Ref<InterWait> overlay = UGUIManager::GetUI<InterWait>();
    // Comes before the first tap: the half second holds the reply back while the other taps are
    // made and the cover is checked.
    server.Delay("PASS_REWARD", 0.5);

    row->OnReward();
    // This tap and the claim-all after it are turned away while the first claim is awaited.
    // Neither may take down the cover, which belongs to that first claim.
    row->OnReward();
    window->OnAllReceive();
    StepFrames(2);
    EXPECT_TRUE(overlay->Object()->ActiveSelf()) << "the first claim's reply is still to come";
    ASSERT_TRUE(AwaitServer(&Answered<_PACKET_REQUEST_PASS_REWARD>));
    StepFrames(2);
    EXPECT_FALSE(overlay->Object()->ActiveSelf());
    EXPECT_EQ(StateOf(800101), std::tuple(2, 1));
}

} // namespace
