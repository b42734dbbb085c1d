/*
 * Checks that the power-saving screen slows the game's step, tallies clears, failures and rewards
 * while it is open, and starts from zero when reopened.
 */
#include "battle/hud/popups/InterPowerSaving.h"

#include "battle/hud/HudTest.h"
#include "inventory/slots/ItemSlot.h"
#include "net/PushHooks.h"

TEST_F(HudTest, PowerSavingTalliesUntilItIsReopened) {
    const auto screen = UGUIManager::Open<InterPowerSaving>();
    EXPECT_TRUE(game->isPowerSaving);
    EXPECT_FLOAT_EQ(game->TimeStep, 1.0f / 20);
    EXPECT_EQ(TextOf("textFailCount"), "-");

    // Only the clears of a repeated stage are timed.
    screen->UpdateGameInfo(1, 100201, true, 50);
    EXPECT_EQ(TextOf("textClearTime"), "No repeated clear yet");
    // A result of -400 counts as a failure and 1 as a clear.
    screen->UpdateGameInfo(-400, 100101, false, 0);
    screen->UpdateGameInfo(1, 100101, false, 10);
    // Stage 42 is unknown: its clear counts, but the last known stage stays on show. The two
    // repeated clears average (10 + 15) / 2 = 12.5 seconds.
    screen->UpdateGameInfo(1, 42, false, 15);
    EXPECT_EQ(TextOf("textClearCount"), "3");
    EXPECT_EQ(TextOf("textFailCount"), "1");
    EXPECT_EQ(TextOf("textClearTime"), "12.5 s");
    EXPECT_EQ(TextOf("textCurrentStage"), "Stage 1-1");

    PushHooks::rewardedWhilePowerSaving(Gains({{2, 900}, {99, 5}, {100, 1}}), Gains({{10002, 1}, {10003, 0}}));
    PushHooks::rewardedWhilePowerSaving(Gains({{2, 200}, {102, 5}}), Gains({{10002, 2}}));
    EXPECT_EQ(TextOf("textGold"), "1,100");
    // Gains 99 and 102 both add to experience, 5 + 5.
    EXPECT_EQ(TextOf("textEXP"), "10");
    EXPECT_EQ(screen->GetComponentsInChildren<ItemSlot>().size(), 2);
    StepSeconds(62);
    EXPECT_EQ(TextOf("textElapsedTime"), "Resting for 0 h 1 min");

    // Closing must restore the normal step of 1/30.
    screen->OnClose();
    EXPECT_FALSE(game->isPowerSaving);
    EXPECT_FLOAT_EQ(game->TimeStep, 1.0f / 30);
    screen->OnOpen();
    EXPECT_EQ(TextOf("textClearCount"), "0");
    EXPECT_EQ(TextOf("textGold"), "0");
    EXPECT_EQ(TextOf("textElapsedTime"), "Resting for 0 h 0 min");
    EXPECT_TRUE(screen->GetComponentsInChildren<ItemSlot>().empty());
}
