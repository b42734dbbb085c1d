/*
 * Checks that the owned-goods window lists a given choice of goods when opened with ids, and the
 * whole table when opened again without.
 */
#include "battle/hud/popups/InterOwnGoods.h"

#include "battle/hud/HudTest.h"
#include "tables/TableManager.h"

TEST_F(HudTest, OwnedGoodsShowAChoiceAndThenAllAgain) {
    // No goods row has the id 9999, so it gets no slot.
    const auto window = UGUIManager::Open<InterOwnGoods>(SharedList<uint32_t>{2, 9999});
    const auto chosen = window->GetComponentsInChildren<UIGoodsSlot>();
    ASSERT_EQ(chosen.size(), 1);
    EXPECT_EQ(chosen[0]->ID(), 2);

    window->OnOpen();
    EXPECT_EQ(window->GetComponentsInChildren<UIGoodsSlot>().size(), TableManager::instance().mTableGoodsList.Count());
}
