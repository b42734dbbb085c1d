/*
 * Taps level-up on one relic twice with a change of tab in between, and checks that a single
 * request goes out and that the level rises by one at most. The fixture enters the game, opens the
 * treasure window and records the reply id of each request, which the test then counts. The answer
 * comes from a real server, so the test waits until the request is no longer pending before it
 * reads the level.
 */
#include "enhance/treasure/InterTreasure.h"
#include "enhance/treasure/UIRelic.h"
#include "net/PacketManager.h"
#include "protocol/packets/player/RelicPackets.h"
#include "protocol/state/player/RelicData.h"
#include "protocol/state/player/UserData.h"
#include "support/Frames.h"
#include "support/OnlineTest.h"
#include "support/SamplePlayer.h"
#include "ui/popups/InterWait.h"

using namespace Zelqor::Packet;

namespace {

/// A relic of the first page that the collector can level: level 5, with copies to spare.
constexpr int32_t kRelic = 130001;

/// The treasure window of the collector, beside the server.
class TreasureRequestsTest : public OnlineTest {
protected:
    TreasureRequestsTest() {
        LoadSampleTables();
        EnterGame("collector");
        UGUIManager::LoadManager();
        StepFrames(1);
        Network::Packets().WatchRequests([this](int32_t replyId) { asked.push_back(replyId); });
        window = UGUIManager::Open<InterTreasure>();
        AwaitServer([this] { return window->IsOpened(); });
        InterWait::Show(false);
        window->OnTab(InterTreasure::kRelics1);
        StepFrames(2);
    }
    ~TreasureRequestsTest() override { Network::Packets().WatchRequests({}); }

    int Sent(int32_t replyId) const { return static_cast<int>(std::ranges::count(asked, replyId)); }
    static int32_t RelicLevel() {
        const auto& relics = GameData::Inst()->UserData()->RelicData->Relic;
        return relics.Find([](const auto& relic) { return relic->nRelicGroup == kRelic; })->nRelicLevel;
    }

    Ref<InterTreasure> window;
    std::vector<int32_t> asked;
};

TEST_F(TreasureRequestsTest, AChangeOfTabSendsNoSecondLevelUpWhileOneIsOut) {
    const Ref<UIRelicItem> cell = window->uiRelic->_listSItem.at(kRelic);
    const int32_t level = RelicLevel();
    cell->OnClickLevelUp();
    window->OnTab(InterTreasure::kRelics2);
    window->OnTab(InterTreasure::kRelics1);
    cell->OnClickLevelUp();
    EXPECT_EQ(Sent(_PACKET_RESPONSE_RELIC_LEVELUP::kId), 1);

    ASSERT_TRUE(AwaitServer([] { return !Network::Packets().IsAwaiting<_PACKET_REQUEST_RELIC_LEVELUP>(); }));
    StepFrames(2);
    // The roll may fail as well, so the difference is 0 or 1; a 2 would mean that both taps were
    // carried out.
    EXPECT_LE(RelicLevel() - level, 1) << "one attempt, one level at most";
    // The cell's id joins group and level: relic 130001 at level 6 gives 130001006.
    EXPECT_EQ(cell->RelicID(), kRelic * 1000 + RelicLevel()) << "the cell asks for the level that it now has";
}

} // namespace
