/*
 * Plays the accessory, figure and trophy combine screens in a frame-stepped UI, with the tests
 * standing in for both the player and the server. A test puts items into the player's data, opens
 * a screen, taps slots of its grid and compares the selection, the combine button and the notice
 * or question shown. Open must run before the helpers that search the screen, because it sets the
 * root they start from, and a second Open moves them to the newer screen.
 */
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/graphics/Text.h"
#include "enhance/combine/UICombineAccessory.h"
#include "enhance/combine/UICombineFigure.h"
#include "enhance/combine/UICombineTrophy.h"
#include "inventory/InterInventory.h"
#include "inventory/grids/Inventory2.h"
#include "inventory/slots/ItemSlot.h"
#include "inventory/slots/ItemSlotRowScroller.h"
#include "net/PacketManager.h"
#include "protocol/Extensions_Struct.h"
#include "protocol/packets/player/AccessoryPackets.h"
#include "protocol/state/player/UserData.h"
#include "support/Items.h"
#include "tables/TableManager.h"
#include "tables/rows/items/ItemRows.h"
#include "ui/UITest.h"

using namespace SampleItems;
using Player = Zelqor::Struct::_USER_DATA;

namespace {

constexpr int32_t kGrade1Comb = 50011;
constexpr int32_t kGrade2Comb = 50021;

/// A combine screen under the inventory window, without a server: the tests answer in its place.
class UICombineTest : public UITest {
protected:
    UICombineTest() { StepFrames(2); }

    // Loads the screen from the template that its type names and calls OnOpen by hand. root is set
    // last; a later call replaces it, and with it what the helpers below see.
    template <class Screen>
    Ref<Screen> Open() {
        const Ref<Screen> screen = window->LoadUI<Screen>(Screen::kTemplate);
        screen->OnOpen();
        StepFrames();
        root = screen->Object();
        return screen;
    }
    // Looked up afresh on each call, so the grid belongs to the screen opened last. Before the
    // first Open root is null and there is nothing to search.
    Ref<Inventory2> Grid() const { return root->FindDescendant("materials")->GetComponent<Inventory2>(); }
    /// A tap on the grid's slot of the item, or of the piece.
    void Pick(int32_t itemID, int32_t slotID = 0) const {
        Ref<ItemSlot> found;
        // Hidden slots are passed over even if their key matches. A stacked item is found under
        // slot 0, a single piece under its own slot id.
        for (const Ref<ItemSlot>& slot : Grid()->Object()->GetComponentsInChildren<ItemSlot>())
            if (slot->Object()->ActiveInHierarchy() && slot->InvenKey() == InvenKey(itemID, slotID))
                found = slot;
        // A fatal assertion leaves only this helper: the failure is recorded, but the calling test
        // runs on.
        ASSERT_TRUE(found) << itemID << " is not in the grid";
        Grid()->scroller->onClickSlot(found);
        StepFrames();
    }
    std::vector<InvenKey> Selection() const { return Grid()->GetSelectList().ToVector(); }
    bool CanCombine() const { return root->FindDescendant("btnEnchnat")->GetComponent<Button>()->Interactable(); }
    static std::string Notice() {
        StepFrames(2);
        const Ref<SceneObject> notice = Find("InterAttention");
        return notice && notice->ActiveInHierarchy()
                   ? notice->FindDescendant("labelMessage")->GetComponent<Text>()->GetText()
                   : "";
    }
    /// The question on screen, or nothing.
    static std::string Question() {
        StepFrames(2);
        const Ref<SceneObject> popup = Find("MessagePopup");
        return popup && popup->ActiveInHierarchy()
                   ? popup->FindDescendant("labelMessage")->GetComponent<Text>()->GetText()
                   : "";
    }
    /// Once the question can be seen: a popup is drawn from its second frame on.
    static void Answer(bool yes) {
        StepFrames(2);
        Tap(yes ? "buttonOk" : "buttonCancel");
        StepFrames(2);
    }

    const Ref<InterInventory> window = UGUIManager::Open<InterInventory>();
    Ref<SceneObject> root;
};

// Of 12 owned units 7 are picked. One group of 5 is sent, 7 - 5 = 2 stay picked and 12 - 5 = 7
// stay owned.
TEST_F(UICombineTest, EveryCompleteGroupIsOneCombineAndTheRestStaysPicked) {
    Give({.nItemID = kGrade1Comb, .nCount = 12}, &Player::AccData);
    Open<UICombineAccessory>();
    const int32_t step =
        Grid()->Object()->Parent()->FindDescendant("combineList")->GetComponent<ItemSlotRowScroller>()->Step();
    // The picks below, 4 and then 3 more, fall on either side of one group only while a group is
    // 5.
    ASSERT_EQ(step, 5);
    for (int i = 0; i < 4; ++i)
        Pick(kGrade1Comb);
    EXPECT_FALSE(CanCombine()) << "no complete group";
    for (int i = 0; i < 3; ++i)
        Pick(kGrade1Comb);
    EXPECT_TRUE(CanCombine());

    root->GetComponent<UICombineAccessory>()->OnCombine();
    StepFrames(2);
    EXPECT_EQ(Selection().size(), 2U) << "the units past the group stay picked";
    EXPECT_TRUE(Network::Packets().IsAwaiting<Zelqor::Packet::_PACKET_REQUEST_MIX_ACC_ITEM>() ||
                Zelqor::Extensions_Struct::Find(GameData::Inst()->UserData()->AccData, kGrade1Comb));

    // The reply names just the piece that was made. The fall of the old stack from 12 to 7
    // therefore has to come from the client, which takes off the units it sent.
    const auto reply = MakeShared<Zelqor::Packet::_PACKET_RESPONSE_MIX_ACC_ITEM>();
    reply->nReturnCode = 1;
    reply->AccData = {Make({.nItemID = kGrade2Comb, .nCount = 1})};
    Network::Packets().RunEvent(reply->nID, reply);
    StepFrames(2);
    EXPECT_EQ(Zelqor::Extensions_Struct::Find(GameData::Inst()->UserData()->AccData, kGrade1Comb)->nCount, 7)
        << "the five units sent are taken";
    EXPECT_TRUE(IsShown("InterReward2"));
}

TEST_F(UICombineTest, APickOfAnotherGradeOrOfALockedItemIsRefusedWithItsReason) {
    Give({.nItemID = kGrade1Comb, .nCount = 5}, &Player::AccData);
    Give({.nItemID = kGrade2Comb, .nCount = 5}, &Player::AccData);
    Open<UICombineAccessory>();
    Pick(kGrade1Comb);
    Pick(kGrade2Comb);
    EXPECT_EQ(Notice(), "Only items of one grade combine together.");
    EXPECT_EQ(Selection(), (std::vector<InvenKey>{{kGrade1Comb, 0}}));

    // Taking the one unit back out of the list frees the grade again.
    const Ref<ItemSlotRowScroller> list = root->FindDescendant("combineList")->GetComponent<ItemSlotRowScroller>();
    for (const Ref<ItemSlot>& slot : list->Object()->GetComponentsInChildren<ItemSlot>())
        if (slot->Object()->ActiveInHierarchy() && slot->tbl)
            list->onClickSlot(slot);
    StepFrames();
    Pick(kGrade2Comb);
    EXPECT_EQ(Selection(), (std::vector<InvenKey>{{kGrade2Comb, 0}}));

    GameData::Inst()->UserData()->nLockList = {kGrade1Comb};
    // The reset drops the grade 2 unit picked above. Without it the next pick would clash with
    // that grade, and the notice could not show that the lock is the reason.
    root->GetComponent<UICombineAccessory>()->OnReset();
    StepFrames();
    Pick(kGrade1Comb);
    EXPECT_EQ(Notice(), "This item is locked.");
    EXPECT_TRUE(Selection().empty());
}

TEST_F(UICombineTest, LineUpTakesTheLowestGradeWithAFullGroupOrSaysThereIsNone) {
    Give({.nItemID = kGrade1Comb, .nCount = 4}, &Player::AccData);
    Open<UICombineAccessory>()->OnAutoLineup();
    EXPECT_EQ(Notice(), "Not enough of one grade to combine.");
    EXPECT_TRUE(Selection().empty());

    // Grade 1 is lower but has 4 units, one short of a group, so the line-up passes it over for
    // grade 2.
    Give({.nItemID = kGrade2Comb, .nCount = 7}, &Player::AccData);
    const auto screen = Open<UICombineAccessory>();
    screen->OnAutoLineup();
    StepFrames();
    EXPECT_EQ(Selection().size(), 7U) << "every unit, of which five make a group";
    EXPECT_TRUE(CanCombine());
}

TEST_F(UICombineTest, AnEnchantedFigureIsAddedOnlyOnceThePlayerAgrees) {
    auto& figures = TableManager::instance().mTableItem;
    ASSERT_TRUE(figures.Find(kFigure));
    // Both figures share one item id, so the slot ids 31 and 32 are what tells them apart in the
    // grid and in the selection.
    Give({.nItemID = kFigure, .nEnchant = 2, .nSlotID = 31}, &Player::FigureData);
    Give({.nItemID = kFigure, .nSlotID = 32}, &Player::FigureData);
    Open<UICombineFigure>();
    Pick(kFigure, 31);
    ASSERT_EQ(Question(), "This one is enchanted, and its enchant will be lost. Combine it anyway?");
    Answer(false);
    EXPECT_TRUE(Selection().empty()) << "Cancel adds nothing";
    Pick(kFigure, 31);
    Answer(true);
    EXPECT_EQ(Selection(), (std::vector<InvenKey>{{kFigure, 31}}));
    Pick(kFigure, 32);
    EXPECT_EQ(Question(), "") << "an unenchanted one goes in at once";
    EXPECT_EQ(Selection().size(), 2U);
}

TEST_F(UICombineTest, TheTrophyScreenTakesTrophiesAtTheirTopEnchantOfTheFirstOnesSubGrade) {
    // Three trophies of one grade that combine at enchant 15: two of sub-grades 1 and 2, and one without.
    auto& items = TableManager::instance().mTableItem;
    const std::array<std::pair<int32_t, int32_t>, 3> trophies{{{kTrophy, 1}, {kTrophy + 10, 2}, {kTrophy + 20, 0}}};
    for (const auto& [itemID, subGrade] : trophies) {
        const auto row = items.Find(itemID);
        ASSERT_TRUE(row) << itemID;
        // The table's own rows are edited in place. With the grade, top enchant and mix value
        // equal in all three, the sub-grade is the one that can cause a refusal.
        row->dwGradeMain = items.Find(kTrophy)->dwGradeMain;
        row->dwGradeSub = subGrade;
        row->dwItemIntensionMax = 15;
        row->dwItemMix = 1;
    }
    int32_t slotID = 70;
    // The counter is raised before use, so the three pieces get slots 71, 72 and 73 in the order
    // of the array.
    for (const auto& [itemID, subGrade] : trophies)
        Give({.nItemID = itemID, .nEnchant = 15, .nSlotID = ++slotID}, &Player::TrophyData);
    Give({.nItemID = kTrophy, .nEnchant = 15, .nSlotID = 74}, &Player::TrophyData);
    Give({.nItemID = kTrophy, .nEnchant = 14, .nSlotID = 80}, &Player::TrophyData);
    const auto screen = Open<UICombineTrophy>();
    // This screen reports its unfilled places as {0, 0} keys, so an untouched selection has two
    // entries and is not empty.
    EXPECT_EQ(Selection(), (std::vector<InvenKey>{{0, 0}, {0, 0}})) << "two empty places";
    for (const Ref<ItemSlot>& slot : Grid()->Object()->GetComponentsInChildren<ItemSlot>())
        EXPECT_NE(slot->InvenKey(), InvenKey(kTrophy, 80)) << "below the top enchant";

    Pick(kTrophy, 71);
    Pick(kTrophy + 10, 72);
    EXPECT_EQ(Notice(), "This one can't go with the others.");
    Pick(kTrophy, 74);
    EXPECT_EQ(Selection(), (std::vector<InvenKey>{{kTrophy, 71}, {kTrophy, 74}}));

    screen->OnReset();
    StepFrames();
    EXPECT_EQ(Selection(), (std::vector<InvenKey>{{0, 0}, {0, 0}})) << "the places come back";
    // Sub-grade 0 sets no condition: sub-grade 2, refused above beside sub-grade 1, goes in here.
    Pick(kTrophy + 20, 73);
    Pick(kTrophy + 10, 72);
    EXPECT_EQ(Selection(), (std::vector<InvenKey>{{kTrophy + 20, 73}, {kTrophy + 10, 72}}))
        << "after one without a sub-grade, any";
}

} // namespace
