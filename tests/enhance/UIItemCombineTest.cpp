/*
 * Checks the panel that turns several copies of a weapon into one of the next grade, from the
 * count picker to the notices after the server's reply. The panel tests give copies, refresh the
 * inventory, open the panel on an item and read its widgets. The last two skip the panel: they
 * call the static senders and run a reply through the packet manager themselves, so the notice
 * depends on how the reply's records differ from what the player held.
 */
#include "enhance/combine/UIItemCombine.h"

#include "engine/widgets/controls/Button.h"
#include "inventory/InterInventory.h"
#include "inventory/MinMaxCount.h"
#include "inventory/details/ItemInfoEquip.h"
#include "inventory/details/UIItemInfo.h"
#include "inventory/grids/Inventory.h"
#include "net/PacketManager.h"
#include "protocol/Enums.h"
#include "protocol/Extensions_Struct.h"
#include "protocol/packets/player/ItemPackets.h"
#include "support/Items.h"
#include "tables/Localize.h"
#include "tables/TableHelper.h"
#include "tables/TableManager.h"
#include "tables/rows/items/ItemRows.h"
#include "tables/rows/items/LootRows.h"
#include "ui/UITest.h"

using namespace SampleItems;

namespace {

/// The combine panel over the inventory's weapons.
class UIItemCombineTest : public UITest {
protected:
    UIItemCombineTest() { StepFrames(2); }

    Ref<UIItemCombine> Open(int32_t itemID) const {
        // The items were put straight into the player's data, so the inventory is refreshed before
        // its panel opens.
        window->GetInventory()->UpdateData(true);
        StepFrames();
        const Ref<UIItemCombine> panel = window->uiItemInfo->itemInfoEquip->uiItemCombine();
        panel->OnOpen(itemID);
        StepFrames();
        return panel;
    }
    static Ref<MinMaxCount> Picker() { return Get<MinMaxCount>("minMaxCount"); }
    static bool CanCombine() { return Get<Button>("btnCombine")->Interactable(); }
    static int32_t CopiesPerCombine(int32_t itemID) { return TableManager::instance().mTableItemMix[itemID]->dwvalue1; }

    // -1 stands for no record at all, 0 for a record whose copies are used up.
    static int64_t FindOwnedCount(int32_t itemID) {
        const auto record = Zelqor::Extensions_Struct::Find(GameData::Inst()->UserData()->ItemData, itemID);
        return record ? record->nCount : -1;
    }

    const Ref<InterInventory> window = UGUIManager::Open<InterInventory>();
};

TEST_F(UIItemCombineTest, ThePickerOffersWholeCombinesUpToAThousandAndStartsAtItsMaximum) {
    const int32_t step = CopiesPerCombine(kFirstSword);
    // With a step of 1 the last case would have no copies and the middle one no remainder, and
    // neither would test the rounding.
    ASSERT_GT(step, 1);
    // combines is the picker's maximum and its first value alike. With a step of 4, 2500 combines'
    // worth is capped at 1000, 15 copies round down to 3 and 3 copies give 0.
    const struct {
        int64_t copies;
        int64_t combines;
    } cases[] = {{2500LL * step, 1000}, {3LL * step + step - 1, 3}, {step - 1, 0}};
    for (const auto& [copies, combines] : cases) {
        Give({.nItemID = kFirstSword, .nCount = copies});
        Open(kFirstSword);
        EXPECT_EQ(Picker()->max, combines) << copies;
        EXPECT_EQ(Picker()->count(), combines) << copies;
        EXPECT_EQ(CanCombine(), combines != 0) << copies;
    }
    EXPECT_EQ(TextOf("textMessage"), Format("{0} copies make one of the next grade.", step));
}

TEST_F(UIItemCombineTest, TheCountsShowWhatTheChosenCombinesTakeAndGive) {
    const int32_t step = CopiesPerCombine(kFirstSword);
    Give({.nItemID = kFirstSword, .nCount = 10LL * step});
    Give({.nItemID = kFirstSword + 1, .nCount = 4});
    Open(kFirstSword);
    Picker()->Setcount(3);
    // Three combines use up 3 * step copies and add 3 to the 4 pieces already owned.
    EXPECT_EQ(TextOf("combineCount"), Format("{0} <color=\"red\">(-{1})</color>", 10 * step, 3 * step));
    EXPECT_EQ(TextOf("combineCountNext"), "4 <color=\"green\">(+3)</color>");

    Picker()->Setcount(0);
    EXPECT_EQ(TextOf("combineCount"), Format("{0}", 10 * step)) << "no combine shows the plain counts";
    EXPECT_EQ(TextOf("combineCountNext"), "4");
    EXPECT_FALSE(CanCombine());
}

TEST_F(UIItemCombineTest, AnItemWithoutACombineRowSaysSoAndCannotBeCombined) {
    auto& mixes = TableManager::instance().mTableItemMix;
    int32_t lastWeapon = kFirstSword;
    // Climbs until a weapon has no combine row, or until the next id has no item; the assertion
    // below makes sure that the combine row is what is missing.
    while (TableManager::instance().mTableItem.Find(lastWeapon + 1) && mixes.Find(lastWeapon))
        ++lastWeapon;
    ASSERT_FALSE(mixes.Find(lastWeapon));
    // A hundred copies rule out a shortage as the reason for the maximum of 0.
    Give({.nItemID = lastWeapon, .nCount = 100});
    Open(lastWeapon);
    EXPECT_EQ(TextOf("textMessage"), "This item can't be combined.");
    EXPECT_EQ(Picker()->max, 0);
    EXPECT_FALSE(CanCombine());
}

TEST_F(UIItemCombineTest, NextLeadsOnlyToAPieceWhoseResultIsStillCombinedByHand) {
    auto& items = TableManager::instance().mTableItem;
    ASSERT_EQ(items[kMiracleSword]->dwGradeMain, Zelqor::Enum::ITEMGRADE_MIRACLE);
    // Both the pieces tried and those that follow them are owned, so a refusal to move on comes
    // from the grade.
    for (const int32_t itemID : {kFirstSword, kFirstSword + 1, kMiracleSword - 2, kMiracleSword - 1, kMiracleSword})
        Give({.nItemID = itemID, .nCount = 10});
    const auto shownAfterNext = [&](int32_t itemID) {
        const Ref<UIItemCombine> panel = Open(itemID);
        panel->OnNext();
        StepFrames();
        return static_cast<int32_t>(panel->Object()->FindDescendant("itemSlot")->GetComponent<ItemSlot>()->tbl->dwID);
    };
    EXPECT_EQ(shownAfterNext(kFirstSword), kFirstSword + 1);
    EXPECT_EQ(shownAfterNext(kMiracleSword - 2), kMiracleSword - 2) << "its next piece would make a miracle one";
    EXPECT_EQ(shownAfterNext(kMiracleSword - 1), kMiracleSword - 1) << "the miracle grade is not combined";
}

TEST_F(UIItemCombineTest, CombiningAllSaysWhetherAnythingChangedAndLeavesARefusalUnanswered) {
    Give({.nItemID = kFirstSword, .nCount = 20});
    int32_t answered = 0;
    const auto send = [&](int32_t code, int64_t count) {
        ASSERT_TRUE(UIItemCombine::Send_AllMixItem(Zelqor::Enum::EQUIPSLOT_WEAPON, [&] { ++answered; }));
        const auto reply = MakeShared<Zelqor::Packet::_PACKET_RESPONSE_ALL_MIX_ITEM>();
        reply->nReturnCode = code;
        reply->ItemData = {Make({.nItemID = kFirstSword, .nCount = count})};
        Network::Packets().RunEvent(reply->nID, reply);
        StepFrames(2);
    };
    // The refused reply carries a count of 0, which must not reach the player: the next one, with
    // 20, still counts as no change.
    send(-3, 0);
    EXPECT_EQ(answered, 0);
    EXPECT_FALSE(IsShown("InterAttention"));

    send(1, 20);
    EXPECT_EQ(answered, 1);
    EXPECT_EQ(TextOf("labelMessage"), "There is nothing to combine.");
    send(1, 0);
    EXPECT_EQ(answered, 2);
    EXPECT_EQ(TextOf("labelMessage"), "Everything that could be combined has been combined.");
    EXPECT_EQ(FindOwnedCount(kFirstSword), 0);
}

TEST_F(UIItemCombineTest, ACombineTellsOfWhatItsRecordsShowRoseAndOfNothingIfNoneDid) {
    Give({.nItemID = kFirstSword, .nCount = 20});
    // A missing record gives -1; raised to 0, it lets next + 2 stand for exactly two more.
    const int64_t next = std::max<int64_t>(FindOwnedCount(kFirstSword + 1), 0);
    // Each record holds a new total, not a difference: 20 to 16 is the cost and goes unmentioned,
    // next to next + 2 is told as 2 made.
    const auto send = [&](std::initializer_list<Shared<Zelqor::Struct::_ITEM_DATA>> records) {
        ASSERT_TRUE(UIItemCombine::Send_MixItem(kFirstSword, 2, [] {}));
        const auto reply = MakeShared<Zelqor::Packet::_PACKET_RESPONSE_MIX_ITEM>();
        reply->nReturnCode = 1;
        reply->ItemData = records;
        Network::Packets().RunEvent(reply->nID, reply);
        StepFrames(2);
    };
    // Two kinds out of one combine, as a row with several rewards may give.
    send({Make({.nItemID = kFirstSword, .nCount = 16}), Make({.nItemID = kFirstSword + 1, .nCount = next + 2}),
          Make({.nItemID = kMiracleSword, .nCount = std::max<int64_t>(FindOwnedCount(kMiracleSword), 0) + 1})});
    EXPECT_EQ(TextOf("labelMessage"), Localize("UI_made_count", TableHelper::GetItemName(kFirstSword + 1), "2") + "\n" +
                                          Localize("UI_made_count", TableHelper::GetItemName(kMiracleSword), "1"));

    // Takes the first notice off the screen, so that one shown after this would belong to the
    // second reply.
    UGUIManager::CloseAll();
    StepFrames(2);
    send({Make({.nItemID = kFirstSword, .nCount = 12})});
    EXPECT_FALSE(IsShown("InterAttention"));
}

} // namespace
