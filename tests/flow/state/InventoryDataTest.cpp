/*
 * Fills a small item table, then feeds owned records to the inventory index and to the player's
 * own lists and checks what each lookup returns. The fixture adds the table rows first, then
 * initialises the index from them, and last makes an empty player the current one. Because
 * GameData holds the same player object, a test can change `player` and call an update to see the
 * index follow. Some tests call InventoryData directly; others go through the free functions on
 * the player's lists, which must keep the index in step.
 */
#include "flow/state/inventory/InventoryData.h"

#include "engine/json/Json.h"
#include "flow/state/GameData.h"
#include "protocol/Extensions_Struct.h"
#include "protocol/packets/RewardItem.h"
#include "protocol/state/player/UserData.h"
#include "support/ExpectLog.h"
#include "tables/TableManager.h"
#include "tables/rows/items/ItemRows.h"

#include <gmock/gmock.h>

using namespace Zelqor;
using namespace Zelqor::Extensions_Struct;
using testing::ElementsAre;
using testing::Pair;

namespace {

constexpr int32_t kFigure = 160111;
constexpr int32_t kGoldCard = 310111;

// The doubled braces are Format's escapes, so Owned(11, 2) reads
// {"nItemID":11,"nCount":2,"nSlotID":0}.
Item Owned(int32_t itemID, int64_t count, int32_t slotID = 0) {
    return Json::Read<Item>(Format(R"({{"nItemID":{0},"nCount":{1},"nSlotID":{2}}})", itemID, count, slotID));
}

SharedList<int32_t> ItemsIn(int32_t tab) {
    return FromTupleKey1(InventoryData::UpdateInvenKey(tab));
}

// Slot numbers in walking order, so a test sees both which pieces remain and which one is the
// head.
std::vector<int32_t> FigureChain() {
    std::vector<int32_t> slots;
    InventoryData::GetItemNodeNext(kFigure, [&](const auto& node) { slots.push_back(node->itemData->nSlotID); });
    return slots;
}

class InventoryDataTest : public testing::Test {
protected:
    InventoryDataTest() {
        // Id, type, slot, main grade, sub-grade.
        constexpr std::array<int32_t, 5> kRows[] = {
            {11, 1, 1, 6, 1},  {12, 1, 1, 7, 1},       {13, 1, 1, 8, 1},        {51, 1, 5, 1, 1},  {61, 1, 6, 1, 1},
            {62, 1, 6, 1, 2},  {63, 1, 6, 2, 1},       {71, 1, 7, 1, 1},        {81, 1, 41, 1, 1}, {90, 2, 0, 1, 1},
            {91, 2, 29, 1, 1}, {kFigure, 1, 26, 1, 1}, {kGoldCard, 1, 51, 1, 1}};
        for (const auto [id, type, slot, main, sub] : kRows) {
            const auto row = MakeShared<_TABLE_ITEM>();
            std::tie(row->dwID, row->dwItemType, row->dwEquipItemType, row->dwGradeMain, row->dwGradeSub) =
                std::tuple(id, type, slot, main, sub);
            TableManager::instance().mTableItem.Add(id, row);
        }
        // Must follow the loop above, since the nodes are made from the rows present at this
        // moment.
        InventoryData::Init();
        GameData::Inst()->UpdateUserData(player);
    }

    const User player = MakeShared<Struct::_USER_DATA>();
};

TEST_F(InventoryDataTest, ACollectionShowsWhatIsUnlockedOrOwned) {
    // Nothing is owned yet: 11 shows by itself, while 12 and 13, of higher main grade in the same
    // slot, stay hidden until owned.
    EXPECT_THAT(ItemsIn(1001), ElementsAre(11));
    InventoryData::Add(Owned(12, 1));
    EXPECT_THAT(ItemsIn(1001), ElementsAre(11, 12));
    // Three rows belong to the tab (11, 12 and 13), and one of them is owned.
    EXPECT_THAT(InventoryData::GetCount(1001), Pair(3, 1));
    // 63 comes last for its main grade of 2. Within grade 1 the slots run 6, 7, 5, and 62 with
    // sub-grade 2 precedes 61.
    EXPECT_THAT(ItemsIn(InventoryData::kAccessoryTab), ElementsAre(62, 61, 71, 51, 63));
    EXPECT_FALSE(InventoryData::UpdateInvenKey(4242));

    const int32_t tab = InventoryData::kAccessoryTab;
    // The walk from 62 passes over 61 and 71, which the filter refuses, and stops at 51.
    EXPECT_EQ(InventoryData::Next(tab, {62, 0}, [](InvenKey key) { return key.first < 60; })->tbl->dwID, 51U);
    EXPECT_EQ(InventoryData::Pre(tab, {71, 0})->tbl->dwID, 61U);
    // Neither end wraps round to the other.
    EXPECT_FALSE(InventoryData::Next(tab, {63, 0}) || InventoryData::Pre(tab, {62, 0}));

    std::vector<int32_t> listed;
    InventoryData::GetTabTypeInfo(9, [&](int32_t number, int32_t, int32_t) { listed.push_back(number); });
    EXPECT_THAT(listed, ElementsAre(1000000, 50000, 51000, 52000, 4000, 5000));
}

TEST_F(InventoryDataTest, PiecesChainBehindTheirHeadAndMayLeaveDuringAWalk) {
    // The second 9 updates the piece already there instead of adding another.
    for (const int32_t slot : {5, 9, 12, 9})
        InventoryData::UpdateItemData(Owned(kFigure, 1, slot));
    // A count of zero removes the piece. Slot 5 was the head, so 9 has to take its place.
    InventoryData::UpdateItemData(Owned(kFigure, 0, 5));
    EXPECT_THAT(FigureChain(), ElementsAre(9, 12));

    // Locks are listed by slot number, and the existing nodes notice the change without a rebuild.
    player->nFigureLockList = {9};
    EXPECT_TRUE(InventoryData::FindItemNode({kFigure, 9})->IsLock());
    EXPECT_FALSE(InventoryData::FindItemNode({kFigure, 12})->IsLock());
    {
        // Position 0 agrees (9 and 9) and is not logged; position 1 differs and gives the one
        // line.
        ExpectLog expected("1026\n[1] 12 != 13\n");
        InventoryData::Check(1026, ToTupleKey2({9, 13}));
    }
    // The callback removes the very node it was handed, so the walk must not need that node to
    // find the next.
    InventoryData::GetItemNodeNext(kFigure,
                                   [](const auto& node) { InventoryData::Remove(node->itemData->InvenKey()); });
    EXPECT_THAT(FigureChain(), ElementsAre());
}

TEST_F(InventoryDataTest, UnlistedItemsGetANodeUnlessTheyNeedSlots) {
    for (const int32_t id : {90, 91, 999})
        InventoryData::Add(Owned(id, 1));
    EXPECT_TRUE(InventoryData::FindItemNode({90, 0}));
    // 91 has a row, but with slot type 29; 999 has no row at all.
    EXPECT_FALSE(InventoryData::FindItemNode({91, 0}) || InventoryData::FindItemNode({999, 0}));
}

TEST_F(InventoryDataTest, RebuildsCleanTheirOwnKinds) {
    InventoryData::Add(Owned(81, 1));
    // The pet is marked dirty, yet that mark does not count for IsDirtyInventory, as the gold
    // card's does.
    EXPECT_TRUE(InventoryData::IsDirty(InventoryType::Pet) && !InventoryData::IsDirtyInventory());
    InventoryData::AddDirty(InventoryType::GoldCard);
    EXPECT_TRUE(InventoryData::IsDirtyInventory());

    // A record with a count of zero still gets its node in this rebuild.
    player->GoldCardData = {Owned(kGoldCard, 0, 3)};
    InventoryData::UpdateGoldCardData();
    EXPECT_TRUE(InventoryData::FindItemNode({kGoldCard, 3}));
    EXPECT_TRUE(InventoryData::IsDirty(InventoryType::Pet) && !InventoryData::IsDirtyInventory());
    // Clears out the gold card although the player's list still has it. Item 81 keeps its node
    // from the table but loses its record, which was never in the player's lists.
    InventoryData::UpdateItemData();
    EXPECT_FALSE(InventoryData::FindItemNode({kGoldCard, 3}) || InventoryData::FindItemNode({81, 0})->itemData);
    EXPECT_FALSE(InventoryData::IsDirty(InventoryType::Pet));
}

TEST_F(InventoryDataTest, MergesKeepOneRecordInListAndIndex) {
    std::vector<std::pair<int64_t, int64_t>> changes;
    const ItemChange note = [&](int32_t, const Item& old, const Item& now) {
        changes.emplace_back(old->nCount, now->nCount);
    };
    // The repeated count of 2 reports no change and the null entry is skipped, which leaves 0 to 2
    // and 2 to 5.
    UpdateItemData(player->ItemData, ItemList{Owned(11, 2), Owned(11, 2), nullptr, Owned(11, 5)}, note);
    EXPECT_THAT(changes, ElementsAre(Pair(0, 2), Pair(2, 5)));

    const auto reward = Json::Read<Shared<Packet::_REWARD_ITEM>>(R"({"nItemID":11,"nCount":7})");
    // This sets the count to 7, and the next call adds 7 more, hence 14 below.
    UpdateItemDataCount(player->ItemData, reward);
    AddItemData(player->ItemData, reward);
    ASSERT_EQ(player->ItemData.size(), 1U);
    // Compares pointers: index and list must share one object, or a later change would reach just
    // one of them.
    EXPECT_EQ(InventoryData::FindItemNode({11, 0})->itemData, player->ItemData[0]);
    EXPECT_EQ(player->ItemData[0]->nCount, 14);
}

TEST_F(InventoryDataTest, CopyingTheServersArrayDropsOnlyVanishedItemIds) {
    ItemList& pieces = player->FigureData;
    Copy(pieces, {Owned(kFigure, 1, 1), Owned(kFigure, 1, 2), Owned(kGoldCard, 1, 3)});
    // Slot 1 is absent here but stays, because its item id still occurs. The gold card's id no
    // longer occurs, so its record and node go.
    Copy(pieces, {Owned(kFigure, 1, 2), Owned(kFigure, 1, 4)});
    EXPECT_THAT(FigureChain(), ElementsAre(1, 2, 4));
    EXPECT_FALSE(ContainsItemID(pieces, kGoldCard) || InventoryData::FindItemNode({kGoldCard, 3}));
    // Takes away a single piece, the last one, not all with this id.
    RemoveItemID(pieces, kFigure);
    EXPECT_THAT(FigureChain(), ElementsAre(1, 2));
    EXPECT_EQ(GetEquipSlotRemainCount(player, 26), 398);
}

} // namespace
