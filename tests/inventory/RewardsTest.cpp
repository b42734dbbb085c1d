/*
 * Opens the reward popups with made-up lists and checks the slots, columns and texts they show.
 * Listed turns the slots of a popup into one string, so order, ids and counts are compared
 * together. The popups are opened repeatedly without being destroyed, which checks that one
 * opening leaves nothing to the next.
 */
#include "engine/widgets/layout/Grid.h"
#include "inventory/rewards/InterReward.h"
#include "inventory/rewards/InterReward2.h"
#include "inventory/rewards/InterRewardRecord.h"
#include "inventory/slots/ItemSlot.h"
#include "support/Items.h"
#include "ui/UITest.h"

using namespace SampleItems;
using namespace Zelqor::Enum;

namespace {

class RewardsTest : public UITest {
protected:
    /// "id x count" for each slot that shows.
    static std::string Listed(const Ref<Component>& popup) {
        std::vector<std::string> slots;
        for (const Ref<ItemSlot>& slot : popup->GetComponentsInChildren<ItemSlot>())
            slots.push_back(Format("{0}x{1}", slot->Key().first, slot->textCount->GetText()));
        return Strings::Join(slots, " ");
    }

    const Ref<InterReward> popup = UGUIManager::GetUI<InterReward>();
};

TEST_F(RewardsTest, SpecialRewardsLeadAndBadEntriesDoNoHarm) {
    popup->OpenReward(eUI_NONE, Equipment(9));
    popup->OpenReward(eUI_NONE,
                      {Reward(kFirstSword, 2), nullptr, Reward(kGold, 5), Reward(kBox, 1, true), Reward(9999, 1)});
    // The nine slots of the first opening are gone. The special box leads, and of the two bad
    // entries one leaves an empty slot with id 0 and the other none.
    EXPECT_EQ(Listed(popup), "500001x1 2x5 0x 10001x2");
}

TEST_F(RewardsTest, TheGridWidensToKeepTwoRows) {
    // Half the count, up to ten columns: 14 rewards take 7, and 21 stay at 10 and run into a third
    // row.
    for (const auto& [count, columns] : {std::pair(12, 6), {14, 7}, {20, 10}, {21, 10}}) {
        popup->OpenReward(eUI_NONE, Equipment(count));
        EXPECT_EQ(popup->GetComponentInChildren<Grid>()->Columns(), columns) << count;
    }
    popup->OpenReward(eUI_NONE, Equipment(1));
    popup->OpenDev(Equipment(30));
    EXPECT_EQ(popup->GetComponentInChildren<Grid>()->Columns(), 10) << "not the single column of the last opening";
}

TEST_F(RewardsTest, TellsHowLongThePlayerWasAway) {
    // Less than a minute still reads as 1 min, a full hour keeps its 0 min, and a whole day is
    // written in hours.
    for (const auto& [seconds, text] : {std::pair(59, "in 1 min"), {3600, "1 h 0 min"}, {86400, "24 hours"}}) {
        popup->OpenReward(eUI_OFFLINE, {}, seconds);
        EXPECT_THAT(TextOf("textTime"), testing::HasSubstr(text));
    }
    popup->OpenReward(eUI_SHOP, {});
    EXPECT_FALSE(IsShown("textTime"));
}

TEST_F(RewardsTest, TheLongListCanScrollPastFortyAndReportsItsClosingOnce) {
    const auto list = UGUIManager::GetUI<InterReward2>();
    list->OpenReward(Equipment(40));
    EXPECT_TRUE(IsShown("frontClose"));
    list->onCancel = [] { Note("closed"); };
    list->OnClose();
    // onCancel is not set again, so the second closing must add no note: the callback is used up
    // by the first.
    list->OpenReward(Equipment(41));
    EXPECT_FALSE(IsShown("frontClose"));
    list->OnClose();
    EXPECT_EQ(TakeNotes(), "closed");
}

TEST_F(RewardsTest, TheRecordSumsGainsInOrderUntilItsWindowIsDestroyed) {
    // The null entry and the one with id 0 are skipped, and the box adds up to 1 + 2 = 3 in the
    // place where it first came. The loss of 3 gold below leaves the 5 gained as they are.
    InterRewardRecord::AddCount({Reward(kBox, 1), Reward(kGold, 5), nullptr, Reward(0, 9), Reward(kBox, 2)});
    InterRewardRecord::AddCount(kGold, -3);
    const auto record = UGUIManager::Open<InterRewardRecord>();
    EXPECT_EQ(Listed(record), "500001x3 2x5");

    UGUIManager::RemoveAll();
    // The record is opened again after frames have passed, so that the removed window's
    // destruction has taken effect.
    StepFrames();
    EXPECT_EQ(Listed(UGUIManager::Open<InterRewardRecord>()), "");
}

} // namespace
