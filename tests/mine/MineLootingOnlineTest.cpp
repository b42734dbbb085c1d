#include "engine/time/Time.h"
#include "mine/looting/InterMineLooting.h"
#include "mine/looting/UIMineLooting.h"
#include "net/PacketManager.h"
#include "protocol/packets/contents/MinePackets.h"
#include "support/Frames.h"
#include "support/OnlineTest.h"
#include "support/SamplePlayer.h"
#include "ui/panels/UGUIManager.h"

using namespace Zelqor::Packet;

namespace {

/// A raider of the sample world, with the looting window open on its search.
class MineLootingOnlineTest : public OnlineTest {
protected:
    MineLootingOnlineTest() {
        LoadSampleTables();
        EnterGame("mine-raider");
        UGUIManager::LoadManager();
        StepFrames(2);
        window = UGUIManager::Open<InterMineLooting>();
        StepFrames(2);
    }

    /// Shows a log tab, then goes back to the search; gives whether the logs have then been asked for `count` times.
    bool ShowAsked(int32_t tab, int count) {
        window->OnChangeTab(tab);
        StepFrames(2);
        window->OnChangeTab(InterMineLooting::kTabLooting);
        const bool reached = AwaitServer([&] { return server.Count("getminelog") >= count; });
        StepFrames(3);
        return reached && server.Count("getminelog") == count;
    }

    Ref<InterMineLooting> window;
};

TEST_F(MineLootingOnlineTest, EachLogIsAskedForOncePerPeriodAndTheRaidsLogAgainAfterARaid) {
    ASSERT_TRUE(window);
    ASSERT_TRUE(AwaitServer([&] { return window->Looting()->List().Count() > 0; }));
    EXPECT_TRUE(ShowAsked(InterMineLooting::kTabAttackLog, 1));
    EXPECT_TRUE(ShowAsked(InterMineLooting::kTabAttackLog, 1));

    // A raid's end makes the player's own log stale.
    bool attacked = false;
    Network::Packets().Send_ReqMineAttack(
        [&](_PACKETE_RESPONSE_MINE_ATTACK& reply) {
            attacked = reply.nReturnCode > 0;
            return 0;
        },
        900001);
    ASSERT_TRUE(AwaitServer([&] { return attacked; }));
    window->Looting()->LootPvpDone(1, 900001);
    ASSERT_TRUE(AwaitServer([&] { return server.Count("MINE_ATTACK_END") == 1; }));
    StepFrames(3);
    EXPECT_TRUE(ShowAsked(InterMineLooting::kTabAttackLog, 2));

    // The raids on the player's mines are asked for again after ten minutes, the player's own after a day.
    EXPECT_TRUE(ShowAsked(InterMineLooting::kTabDefenceLog, 3));
    Time::Sleep(500);
    EXPECT_TRUE(ShowAsked(InterMineLooting::kTabDefenceLog, 3));
    Time::Sleep(101);
    EXPECT_TRUE(ShowAsked(InterMineLooting::kTabDefenceLog, 4));
    EXPECT_TRUE(ShowAsked(InterMineLooting::kTabAttackLog, 4));
}

} // namespace
