/*
 * Opens the inventory window and checks its grid of slots together with the details beside it.
 * Tests change the player's data directly, then rebuild the grid or switch its tab and step a
 * frame before they read slots, colours or texts. Picking a slot in the grid also sets the item in
 * the details, so several tests read the selection there. Others hand an item straight to the
 * details and leave the grid out.
 */
#include "inventory/grids/Inventory.h"

#include "growth/stats/AbilityScroll.h"
#include "inventory/InterInventory.h"
#include "inventory/details/ItemInfoEquip.h"
#include "protocol/state/player/EquipmentSets.h"
#include "support/Items.h"
#include "tables/TableHelper.h"
#include "tables/rows/items/ItemRows.h"
#include "ui/Controls.h"
#include "ui/UITest.h"

using namespace SampleItems;
using namespace Zelqor::Enum;
using testing::ElementsAre;
using Zelqor::Struct::_USER_DATA;

namespace {

/// The inventory window's grid of equipment, and the details beside it.
class InventoryTest : public UITest {
protected:
    InventoryTest() { StepFrames(2); }

    void Rebuild() const {
        grid->UpdateData(true);
        StepFrames();
    }
    // Lists slot names in the order in which the grid visits them. A piece with its own slot ID is
    // named by both numbers, as in "2 160041"; others by item ID alone.
    std::vector<std::string> SlotNames() const {
        std::vector<std::string> names;
        grid->GetItemSlot([&](const Ref<ItemSlot>& slot) { names.push_back(slot->Object()->Name()); });
        return names;
    }
    void ShowItem(const Item& item) const { details->SetItemData(TableHelper::GetTable(item), item); }
    /// Gives the four pieces of a set with these levels, wears them and shows the set's lines.
    Ref<AbilityScroll> ShowSet(int32_t sword, std::array<int32_t, 4> levels) const {
        // Runs backwards so that the weapon, at i = 0, is shown last and is the item whose set
        // lines are read. Each further slot's piece has an ID 10000 higher, so i = 2 is sword +
        // 20000.
        for (int32_t i = 3; i >= 0; --i) {
            player->nEquipItem[EQUIPSLOT_WEAPON + i] = sword + i * 10000;
            ShowItem(Give({.nItemID = sword + i * 10000, .nEnchant = levels[i]}));
        }
        details->itemInfoEquip->UpdateAbility(ItemInfoEquip::kSetTab);
        return details->GetComponentInChildren<AbilityScroll>();
    }

    // The grid and the details are taken from the window, so it has to be declared before them.
    // All three are set before the constructor body steps its frames.
    const Ref<InterInventory> window = UGUIManager::Open<InterInventory>();
    const Ref<Inventory> grid = window->GetInventory();
    const Ref<UIItemInfo> details = window->uiItemInfo;
};

TEST_F(InventoryTest, LockedGradesAreListedUpToTheHighestThatIsOwned) {
    EXPECT_FALSE(grid->GetItemSlot(kSetSword));
    Give({.nItemID = kSetSword});
    Rebuild();
    // Owning one sword brings in others that are not owned, such as kSetSword + 3, but not
    // kMiracleSword.
    EXPECT_TRUE(grid->GetItemSlot(kSetSword + 3));
    EXPECT_FALSE(grid->GetItemSlot(kMiracleSword));
    EXPECT_EQ(grid->NextSlot(kFirstSword), grid->GetItemSlot(kFirstSword + 1));
    EXPECT_FALSE(grid->NextSlot(kSetSword - 1)) << "the walk stops at a locked grade";

    ShowItem(grid->GetItemData({kSetSword, 0}));
    EXPECT_TRUE(IsShown("textNeedCondition"));
    EXPECT_FALSE(IsShown("goButtons"));
}

TEST_F(InventoryTest, SelectsWhatIsWornUntilThePlayerPicks) {
    player->nEquipItem[EQUIPSLOT_ARMOR] = Give({.nItemID = 20006})->nItemID;
    grid->ChangeType(ITEMTYPE_EQUIP_ITEM, EQUIPSLOT_ARMOR);
    StepFrames();
    // Nothing has been clicked yet, so the worn piece is what the tab selects by itself.
    EXPECT_EQ(details->itemID, 20006u);
    EXPECT_TRUE(grid->GetItemSlot(20006)->IsEquip());

    // 20006 stays worn, so the selection after the rebuild shows that a pick by the player comes
    // first.
    grid->GetItemSlot(20002)->OnClickSlot();
    Rebuild();
    EXPECT_EQ(details->itemID, 20002u);
    EXPECT_TRUE(grid->GetItemSlot(20002)->IsSelect());
    EXPECT_FALSE(grid->GetItemSlot(20006)->IsSelect());
}

TEST_F(InventoryTest, ARebuildKeepsNoMarkThatAnOwnerLeftOnASlot) {
    const Ref<ItemSlot> slot = grid->GetItemSlot(kFirstSword);
    // These marks are set by hand, as another user of the slot would leave them. The rebuild must
    // clear them all.
    slot->filter = 1;
    slot->index = 9;
    slot->itemNode = InventoryData::FindItemNode({kFirstSword, 0});
    Controls::SetActive(slot->confirmed, true);
    Rebuild();
    // A newly made slot would pass the checks below without any clearing, so the test stops here
    // unless it is the same one.
    ASSERT_EQ(grid->GetItemSlot(kFirstSword), slot) << "the slot is reused";
    EXPECT_EQ(slot->filter, 0);
    EXPECT_EQ(slot->index, 0);
    EXPECT_FALSE(slot->itemNode);
    EXPECT_FALSE(Controls::IsActive(slot->confirmed));
}

TEST_F(InventoryTest, OwnedTabsFilterWhatTheyList) {
    grid->OnTab(ITEMTYPE_EQUIP_ITEM, EQUIPSLOT_MONSTER_FIGURE);
    StepFrames();
    EXPECT_TRUE(Controls::IsActive(grid->textNoHave));
    EXPECT_EQ(details->itemID, 0u);

    int32_t slotID = 0;
    for (const int32_t itemID : {kFigure, kFigure, kFigure - 20, kFigure + 10000})
        Give({.nItemID = itemID, .nSlotID = ++slotID}, &_USER_DATA::FigureData);
    // The figure with slot ID 1 is now worn and gets hidden. Of the other three, the grade floor
    // and the tab leave only slot 2, a second copy of the same figure.
    player->FigureTab[0]->nEquipFigure[0] = 1;
    grid->HideEquipItem = true;
    grid->MinGrade = ITEMGRADE_BLUE;
    Rebuild();
    EXPECT_THAT(SlotNames(), ElementsAre("2 160041"));

    Give({.nItemID = 550001});
    Give({.nItemID = kSkillBook});
    grid->OnTab(0, 0);
    StepFrames();
    EXPECT_THAT(SlotNames(), ElementsAre("550001"));
}

TEST_F(InventoryTest, ASetCountsByItsWeakestPiece) {
    const auto colourOfSet = [&](int32_t level) {
        // Only the third piece varies; the others are at 250, 260 and 251. At 300 the weakest is
        // 250 and the line is active, while at 249 it is merely possible, so the step lies at 250
        // and one piece is enough to miss it.
        return ShowSet(kSetSword, {250, 260, level, 251})->GetAbilityValue(0)->textValue->GetColor();
    };
    EXPECT_EQ(colourOfSet(300), AbilityValue::colorActivated);
    EXPECT_EQ(colourOfSet(249), AbilityValue::colorPossible);

    // Only the highest step reached is marked: 99 reaches none, 180 the second, and 250 the fourth
    // without the second staying lit. The other pieces have 260 or more, so an average or a
    // maximum would give other marks.
    for (const auto& [weakest, selected] : {std::pair(99, "----"), {180, "-x--"}, {250, "---x"}}) {
        std::string marks;
        ShowSet(kMiracleSword, {260, weakest, 270, 280})->GetAbilityValue([&](int32_t, const Ref<AbilityValue>& line) {
            marks += line->textValue->GetColor() == AbilityValue::colorActivated ? 'x' : '-';
        });
        EXPECT_EQ(marks, selected);
    }
}

TEST_F(InventoryTest, ShowsTheMasteryThatTheTotalHasReached) {
    // Points spent on a level leave the counter: 19 shows 19/20, and 20 shows level 1 with 0/40.
    // Each level adds 2%, so a total far beyond the table stops at level 20 with 40% and shows MAX
    // in place of a count.
    const std::pair<int32_t, const char*> cases[] = {
        {19, "Lv. 0 Attack +0% 19/20"}, {20, "Lv. 1 Attack +2% 0/40"}, {99999, "Lv. 20 Attack +40% MAX"}};
    for (const auto& [total, text] : cases) {
        player->nTotalEnchant[EQUIPSLOT_WEAPON] = total;
        // The total was written straight into the player's data, so the details have to be told to
        // read it again.
        details->ResetData();
        EXPECT_EQ(Format("{0} {1} {2}", TextOf("textAddLevel"), TextOf("textAddAbility"), TextOf("textAddPoint")),
                  text);
    }
}

TEST_F(InventoryTest, AFullDeckTakesNoMoreAccessories) {
    // Fills every place of the current preset with another accessory, so the new one finds none
    // empty. The attempt to wear it must then bring up exactly one message.
    std::ranges::fill(player->CombDeck[player->nCombPreset]->nEquipComb, kComb - 10);
    ShowItem(Give({.nItemID = kComb}, &_USER_DATA::AccData));
    details->itemInfoEquip->OnEquip();
    EXPECT_EQ(MessageBox::Inst()->MessageList().size(), 1u);
}

} // namespace
