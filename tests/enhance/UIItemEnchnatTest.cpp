/*
 * Opens the enchant panel on several weapons of the inventory and checks where its arrows lead and
 * when its price is shown. Open refreshes the inventory first, so pieces given just before are
 * known to the panel.
 */
#include "enhance/UIItemEnchnat.h"

#include "inventory/InterInventory.h"
#include "inventory/details/ItemInfoEquip.h"
#include "inventory/details/UIItemInfo.h"
#include "inventory/grids/Inventory.h"
#include "protocol/Enums.h"
#include "support/Items.h"
#include "tables/TableManager.h"
#include "tables/rows/items/ItemRows.h"
#include "ui/UITest.h"

using namespace SampleItems;

namespace {

/// The enchant panel over the inventory's weapons.
class UIItemEnchnatTest : public UITest {
protected:
    UIItemEnchnatTest() { StepFrames(2); }

    void Open(int32_t itemID) const {
        window->GetInventory()->UpdateData(true);
        StepFrames();
        window->uiItemInfo->itemInfoEquip->uiItemEnchnat()->OnOpen(itemID);
        StepFrames();
    }

    const Ref<InterInventory> window = UGUIManager::Open<InterInventory>();
};

TEST_F(UIItemEnchnatTest, TheArrowsLeadOnlyToOwnedPiecesAndAMaxedPieceShowsNoPrice) {
    Give({.nItemID = kFirstSword + 2});
    Give({.nItemID = kFirstSword + 5});
    // Opens the panel anew for each piece and returns the visibility of the back and forward
    // arrows, in that order.
    const auto arrows = [&](int32_t itemID) {
        Open(itemID);
        return std::pair(IsShown("buttonPre"), IsShown("buttonNext"));
    };
    EXPECT_EQ(arrows(kFirstSword), std::pair(false, true));
    EXPECT_EQ(arrows(kFirstSword + 2), std::pair(true, true)) << "past the pieces that are not owned";
    EXPECT_EQ(arrows(kFirstSword + 5), std::pair(true, false)) << "the last owned piece";

    EXPECT_TRUE(IsShown("goCost"));
    const int32_t maximum = TableManager::instance().mTableItem[kFirstSword + 5]->dwItemIntensionMax;
    // The same piece again, now at the top enchant of its table row, where the price gives way to
    // the maximum sign.
    Give({.nItemID = kFirstSword + 5, .nEnchant = maximum});
    Open(kFirstSword + 5);
    EXPECT_TRUE(IsShown("goEnchnatMax"));
    EXPECT_FALSE(IsShown("goCost"));
}

} // namespace
