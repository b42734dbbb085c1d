/*
 * Checks that a growth reply is stored even when the window that asked for it is gone, and that
 * the level-up requests share one guard. The server's answer has to arrive after the window is
 * destroyed, so that happens straight after sending.
 */
#include "growth/steps/GrowthRequests.h"

#include "flow/state/GameData.h"
#include "protocol/Enums.h"
#include "protocol/state/player/UserData.h"
#include "support/OnlineTest.h"
#include "tables/rows/hero/GrowthRows.h"

namespace {

GrowthStep GoldStep(int32_t slot) {
    return MakeShared<_TABLE_STEP_ORDER>(_TABLE_STEP_ORDER{.dworder = slot});
}

class Asker : public Component {
public:
    void OnAnswered(bool /*succeeded*/) { ADD_FAILURE() << "a destroyed window was asked to draw"; }
};

using GrowthRequestsTest = OnlineTest;

} // namespace

TEST_F(GrowthRequestsTest, StoresTheReplyOfAWindowThatWasDestroyed) {
    EnterGame("rich");
    const GrowthStep attack = GoldStep(0);
    const int32_t before = GrowthSteps::Level(attack);
    const Ref<Asker> window = SceneObject::Create("window")->AddComponent<Asker>();

    // Bind ties the callback to the window, so the answer must not reach OnAnswered once the
    // window is destroyed.
    EXPECT_TRUE(GrowthRequests::Send_GrowthLevelup(attack, 3, Bind(window, &Asker::OnAnswered)));
    window->Object()->DestroyNow();
    // Another kind of request, sent while the first is pending, is turned down as well.
    EXPECT_FALSE(GrowthRequests::Send_PlayerLevelup(0, 1, {})) << "the guard is shared, and says that it held";

    ASSERT_TRUE(AwaitServer([] { return !GrowthRequests::IsBusy(); }));
    EXPECT_EQ(GrowthSteps::Level(attack), before + 3);
}
