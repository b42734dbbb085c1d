/*
 * Opens supply boxes against the test server, through the popup for one kind and the popup that
 * uses all kinds. OpenSupplies sets the server's items, refreshes the player record and opens the
 * bag; a test then calls the popup's handlers and waits until the server has counted the opening
 * and the client is no longer sending. What went out is read from the request bodies, and what
 * came back from the player record. The reply test instead drops the server's answer and runs a
 * reply of its own, to control each field.
 */
#include "core/GameUtils.h"
#include "engine/widgets/controls/ScrollView.h"
#include "engine/widgets/controls/Toggle.h"
#include "inventory/InterInventory.h"
#include "inventory/boxes/UISuppliesUse.h"
#include "inventory/boxes/UISuppliesUseAll.h"
#include "inventory/pages/UIInventorySupplies.h"
#include "inventory/slots/ItemSlot.h"
#include "net/PacketManager.h"
#include "protocol/ErrorCode.h"
#include "protocol/Extensions_Struct.h"
#include "protocol/packets/player/ItemPackets.h"
#include "support/Frames.h"
#include "support/Items.h"
#include "support/OnlineTest.h"
#include "support/SamplePlayer.h"
#include "tables/TableManager.h"
#include "tables/rows/items/ItemRows.h"
#include "tables/rows/items/LootRows.h"
#include "ui/panels/UGUIManager.h"
#include "ui/popups/InterWait.h"

using namespace SampleItems;
using namespace Zelqor::Packet;
using testing::ElementsAre;

namespace {

// The choice box needs a selection before it opens and is left out of use-all; the mixed box is
// offered there. The figure box is limited by the room for figures.
constexpr int32_t kChoiceBox = 500007;
constexpr int32_t kMixedBox = 500008;
constexpr int32_t kFigureBox = 520001;
constexpr int32_t kChoiceRing = 60021;

// Figures are told apart by slot ID, so they need one; the other entries are found by item ID and
// leave it at 0.
Shared<_REWARD_ITEM> Entry(int32_t itemID, int64_t count, int32_t slotID = 0) {
    const auto entry = MakeShared<_REWARD_ITEM>();
    entry->nItemID = itemID;
    entry->nCount = count;
    entry->nSlotID = slotID;
    return entry;
}

class BoxOpeningTest : public OnlineTest {
protected:
    // The tables are loaded before the game is entered, and the player record is taken last. The
    // tests keep this one pointer and read later changes through it.
    BoxOpeningTest() {
        LoadSampleTables();
        EnterGame();
        UGUIManager::LoadManager();
        StepFrames(2);
        player = GameData::Inst()->UserData();
    }

    /// The bodies of the openings that the server was sent, as their counts.
    std::vector<int64_t> CountsSent() const {
        // A body without a readable count adds -1 instead of being skipped, so it shows up as a
        // mismatch.
        std::vector<int64_t> counts;
        for (const std::string& body : server.Bodies("BOX_OPEN"))
            counts.push_back(Strings::Parse<int64_t>(JsonMember(body, "nCount")).value_or(-1));
        return counts;
    }

    // Reads a plain number from flat JSON, not strings that hold a comma or brace. The 3 covers
    // two quotes and the colon: for nCount in {"nCount":200,"x":1} the key is found at 1, the
    // value starts at 1 + 6 + 3 = 10 and ends before the comma. A missing key gives an empty
    // string.
    static std::string JsonMember(std::string_view body, std::string_view key) {
        const size_t at = body.find(Format("\"{0}\":", key));
        if (at == std::string_view::npos)
            return {};
        const size_t start = at + key.size() + 3;
        return std::string(body.substr(start, body.find_first_of(",}", start) - start));
    }

    /// Opens the bag at its supplies, after the server gave these.
    Ref<InterInventory> OpenSupplies(std::string_view items) {
        // Doubled braces stand for literal ones, so {"500001": 350} becomes {"items": {"500001":
        // 350}}. The refresh comes before the window opens, so that the window is filled from the
        // new items.
        server.EditPlayer(Format(R"({{"items": {0}}})", items));
        Refresh();
        const auto window = UGUIManager::Open<InterInventory>(Zelqor::Enum::EQUIPSLOT_STONE);
        EXPECT_TRUE(AwaitServer([&] { return window->GetTabIndex() == InterInventory::kSupplies; }));
        InterWait::Show(false);
        StepFrames(2);
        return window;
    }

    /// Takes the server's record of the items.
    void Refresh() {
        // Only the second request has a callback, so its answer is taken as the sign that the
        // first was answered too. A failed assertion leaves this method alone; the calling test
        // goes on.
        InterInventory::Send_InventoryInfo();
        bool done = false;
        InterInventory::Send_AccInfo([&] { done = true; });
        ASSERT_TRUE(AwaitServer([&] { return done; }));
    }

    Shared<Zelqor::Struct::_USER_DATA> player;
};

TEST_F(BoxOpeningTest, AReplyStoresTheCountsThatTheIndexKnowsAndKeepsThePointsItLeavesOut) {
    Give({.nItemID = kBox, .nCount = 5}, &Zelqor::Struct::_USER_DATA::Inventory);
    player->llPoint.TrySet(Zelqor::Enum::GOLD, 77);
    // Without this the server's own answer could arrive in place of the reply built below.
    server.Drop("BOX_OPEN");
    std::optional<int32_t> code;
    ASSERT_TRUE(UISuppliesUse::Send_BoxOpen(kBox, 3, 0, [&](int32_t retValue, const auto&) { code = retValue; }));
    // One is out: no second goes until it is answered.
    EXPECT_FALSE(UISuppliesUse::Send_BoxOpen(kBox, 1, 0, {}));

    const auto reply = MakeShared<_PACKET_RESPONSE_BOX_OPEN>();
    reply->nReturnCode = 1;
    // The box belongs in Inventory and the sword in ItemData, though both come in one list; 999999
    // is an item the index does not know.
    reply->ItemData = {Entry(kBox, 2), Entry(kFirstSword, 4), Entry(999999, 1)};
    reply->AccData = {Entry(kComb, 1)};
    reply->FigureData = {Entry(kFigure, 1, 9001)};
    reply->RewardItem = {Entry(kFirstSword, 3)};
    Network::Packets().RunEvent(reply->nID, reply);

    EXPECT_EQ(code, 1);
    EXPECT_EQ(player->llPoint.At(Zelqor::Enum::GOLD), 77);
    // Counts in a reply are new totals, not changes: the box goes from 5 to 2. The sword ends at
    // 4, so the 3 listed as a reward are not added on top.
    EXPECT_EQ(Zelqor::Extensions_Struct::Find(player->Inventory, kBox)->nCount, 2);
    EXPECT_EQ(Zelqor::Extensions_Struct::Find(player->ItemData, kFirstSword)->nCount, 4);
    EXPECT_FALSE(Zelqor::Extensions_Struct::Find(player->ItemData, 999999));
    EXPECT_EQ(Zelqor::Extensions_Struct::Find(player->AccData, kComb)->nCount, 1);
    EXPECT_TRUE(Zelqor::Extensions_Struct::FindSlotID(player->FigureData, 9001));
    EXPECT_TRUE(InventoryData::FindItemNode({kFigure, 9001}));
}

TEST_F(BoxOpeningTest, ACountOutsideOneTo200SendsNothing) {
    for (const int64_t count : {0, -1, 201})
        EXPECT_FALSE(UISuppliesUse::Send_BoxOpen(kBox, count, 0, {})) << count;
    // A count turned down must not leave the sending state set, or it would block the next
    // opening.
    EXPECT_FALSE(UISuppliesUse::IsSending());
}

TEST_F(BoxOpeningTest, AStackAbove200OpensInSeriesToItsEnd) {
    const Ref<InterInventory> window = OpenSupplies(R"({"500001": 350})");
    const Ref<UISuppliesUse> popup = window->uiSuppliesUse();
    popup->SetData(kBox);
    const auto toggle = popup->Object()->GetComponentInChildren<Toggle>();
    ASSERT_TRUE(toggle->Interactable());
    toggle->SetIsOn(true);
    popup->OnBoxOpen();
    // One press starts the whole series, and the popup closing by itself marks its end: 350 goes
    // out as 200 and then 150.
    ASSERT_TRUE(AwaitServer([&] { return !popup->Object()->ActiveSelf(); }));
    EXPECT_THAT(CountsSent(), ElementsAre(200, 150));
    EXPECT_EQ(Zelqor::Extensions_Struct::Find(player->Inventory, kBox)->nCount, 0);
}

TEST_F(BoxOpeningTest, UseAllOpensAStackBeyondThe32BitCounts200AtATime) {
    // 2^32 + 100: cut to 32 bits it would be a last step of 100.
    const Ref<InterInventory> window = OpenSupplies(R"({"500001": 4294967396})");
    window->uiInventorySupplies->OnUseAll();
    const Ref<UISuppliesUseAll> popup = window->uiSuppliesUseAll();
    popup->OnToggleAll(true);
    popup->OnButton();
    // Waits for the first answer only, then closes the popup to end the series, which would
    // otherwise take over 21 million steps. The stack is left at 4294967396 - 200 = 4294967196.
    ASSERT_TRUE(AwaitServer([&] { return server.Count("BOX_OPEN") == 1 && !UISuppliesUse::IsSending(); }));
    popup->OnClose();
    EXPECT_THAT(CountsSent(), ElementsAre(200));
    EXPECT_EQ(Zelqor::Extensions_Struct::Find(player->Inventory, kBox)->nCount, 4294967196);
}

TEST_F(BoxOpeningTest, AFigureBoxOpensNoMoreThanThereIsRoomFor) {
    // With 397 figures there is room for three more, so 3 of the 30 boxes are opened and 27
    // remain.
    const Ref<InterInventory> window = OpenSupplies(R"({"520001": 30, "160021": 397})");
    const Ref<UISuppliesUse> popup = window->uiSuppliesUse();
    popup->SetData(kFigureBox);
    popup->OnBoxOpen();
    ASSERT_TRUE(AwaitServer([&] { return server.Count("BOX_OPEN") == 1 && !UISuppliesUse::IsSending(); }));
    EXPECT_THAT(CountsSent(), ElementsAre(3));
    EXPECT_EQ(UISuppliesUse::FreeFigurePlaces(), 0);
    EXPECT_EQ(Zelqor::Extensions_Struct::Find(player->Inventory, kFigureBox)->nCount, 27);
}

TEST_F(BoxOpeningTest, AChoiceBoxWaitsForAChoiceAndUseAllLeavesItOut) {
    const Ref<InterInventory> window = OpenSupplies(R"({"500007": 2, "500008": 1})");
    const Ref<UISuppliesUse> popup = window->uiSuppliesUse();
    popup->SetData(kChoiceBox);
    popup->OnBoxOpen();
    StepFrames(2);
    EXPECT_EQ(server.Count("BOX_OPEN"), 0);
    EXPECT_THAT(PopupTexts(), testing::Contains(testing::HasSubstr("Choose one first")));

    // Choice slots are found by object name, which is the item ID as text.
    const auto choice = GameUtils::FindChildByName(std::to_string(kChoiceRing), popup->Object());
    ASSERT_TRUE(choice);
    popup->OnClickItem(choice->GetComponent<ItemSlot>());
    EXPECT_EQ(popup->selectID, kChoiceRing);
    popup->OnBoxOpen();
    ASSERT_TRUE(AwaitServer([&] { return Zelqor::Extensions_Struct::Find(player->AccData, kChoiceRing) != nullptr; }));

    // The mixed box is owned as well, so the list proves that the choice box was left out and not
    // merely that nothing was offered.
    std::vector<int32_t> offered;
    for (const auto& node : window->uiInventorySupplies->GetRandomBox())
        offered.push_back(static_cast<int32_t>(node->tbl->dwID));
    EXPECT_THAT(offered, ElementsAre(kMixedBox));
}

TEST_F(BoxOpeningTest, AChoiceBoxShowsItsChoicesFromTheStartEachTime) {
    const Ref<InterInventory> window = OpenSupplies(R"({"500007": 2})");
    // The choices are reached in three steps: the box's drop index finds the pack, and the pack's
    // first group index finds the row that lists them. That row is changed in the loaded table, so
    // it has to happen before SetData draws the list.
    const auto box = TableManager::instance().mTableItem.Find(kChoiceBox);
    const auto pack = TableManager::instance().mTableItemPackNorm.Find(box->dwItemDropIndex);
    const auto choices = TableManager::instance().mTableItemPackNorm01.Find(pack->dwItemGroupIndex.At(0));
    // More than the list can show at once.
    choices->dwItemIndex = SharedList<int32_t>(std::vector<int32_t>(12, kChoiceRing));
    const Ref<UISuppliesUse> popup = window->uiSuppliesUse();
    popup->SetData(kChoiceBox);
    StepFrames(2);
    const auto list = popup->Object()->GetComponentInChildren<ScrollView>();
    list->SetHorizontalNormalizedPosition(1);
    // Proves that the list really scrolled. A list that fits its view could pass the last check
    // without any reset.
    ASSERT_GT(list->HorizontalNormalizedPosition(), 0.9f);

    // The same box is set again while the popup is still up, so the reset cannot depend on the box
    // having changed.
    popup->SetData(kChoiceBox);
    StepFrames(2);
    EXPECT_LT(list->HorizontalNormalizedPosition(), 0.01f);
}

TEST_F(BoxOpeningTest, UseAllStopsAtARefusalBeforeTheNextKind) {
    const Ref<InterInventory> window = OpenSupplies(R"({"500001": 3, "500008": 2, "520001": 2})");
    window->uiInventorySupplies->OnUseAll();
    const Ref<UISuppliesUseAll> popup = window->uiSuppliesUseAll();
    ASSERT_EQ(popup->items.size(), 3);
    popup->OnToggleAll(true);
    popup->OnButton();
    // The refusal is set only once the first kind is used up, so that it meets the second kind's
    // opening and not the first.
    ASSERT_TRUE(AwaitServer([&] { return Zelqor::Extensions_Struct::Find(player->Inventory, kBox)->nCount == 0; }));
    server.Refuse("BOX_OPEN", Zelqor::ErrorCode::ERROR_CONDITION);
    ASSERT_TRUE(AwaitServer([&] { return server.Count("BOX_OPEN") == 2 && !UISuppliesUse::IsSending(); }));
    // Gives a third opening time to go out, if the refusal had not stopped the series.
    StepSeconds(5);

    EXPECT_EQ(server.Count("BOX_OPEN"), 2);
    // The finished kind leaves the popup's items, while the refused one keeps its full count of 2.
    // The figure box, next in turn, is untouched, and the popup stays open.
    EXPECT_FALSE(popup->items.contains(kBox));
    ASSERT_TRUE(popup->items.contains(kMixedBox));
    EXPECT_EQ(popup->items.at(kMixedBox)->GetCount(), 2);
    EXPECT_EQ(Zelqor::Extensions_Struct::Find(player->Inventory, kFigureBox)->nCount, 2);
    EXPECT_TRUE(popup->Object()->ActiveSelf());
}

} // namespace
