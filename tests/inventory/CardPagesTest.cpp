/*
 * Checks the figure and gold card pages of the inventory as drawn, and how equip replies change
 * the player. The page tests fill the player's equip lists with slot ids before showing a page,
 * then read back the item and frame of its places, the owned count or the cost gauge. The reply
 * tests hand replies of their own to the packet dispatcher, so these can name places that a kind
 * does not have.
 */
#include "engine/widgets/controls/Slider.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"
#include "inventory/grids/InventoryTab.h"
#include "inventory/pages/UIInventoryFigure.h"
#include "inventory/pages/UIInventoryGoldCard.h"
#include "inventory/slots/ItemSlotThin.h"
#include "net/PacketManager.h"
#include "protocol/packets/player/FigurePackets.h"
#include "protocol/packets/player/GoldCardPackets.h"
#include "protocol/state/player/EquipmentSets.h"
#include "support/Items.h"
#include "support/OnlineTest.h"
#include "ui/Controls.h"
#include "ui/UITest.h"

using namespace SampleItems;
using namespace Zelqor::Enum;
using namespace Zelqor::Packet;
using Zelqor::Struct::_USER_DATA;

namespace {

constexpr int32_t kMasterFigure = 170031;
constexpr int32_t kWingCard = 310021;

/// What a row shows: the item of each place, and the sprite of its frame.
std::vector<std::pair<int32_t, std::string>> Row(const Ref<SceneObject>& page) {
    std::vector<std::pair<int32_t, std::string>> places;
    for (const Ref<ItemSlotThin>& slot : page->GetComponentsInChildren<ItemSlotThin>())
        places.emplace_back(slot->itemID, slot->rank->SpriteName());
    return places;
}

using CardPagesTest = UITest;

TEST_F(CardPagesTest, AnEmptyFigurePlaceShowsTheFrameOfItsGradeAndAFigureNoLongerOwnedLeavesItEmpty) {
    const auto figure = Give({.nItemID = kMasterFigure, .nSlotID = 7}, &_USER_DATA::FigureData);
    Give({.nItemID = kMasterFigure, .nCount = 0, .nSlotID = 8}, &_USER_DATA::FigureData);
    // Place 0 is empty, place 1 names slot id 99, which no owned figure has, and place 2 names the
    // figure given above. The first two both show item 0, and the places past the end of this list
    // are drawn empty too.
    player->FigureTab.At(1)->nEquipFigure = {0, 99, 7};
    const auto page = Show(R"(<Include src="Datas/UI/Inventory/UIInventoryFigure"/>)");
    StepFrames(2);
    page->GetComponentInChildren<InventoryTab>()->SetTab(ITEMTYPE_EQUIP_ITEM, EQUIPSLOT_MASTER_FIGURE);
    const auto row = Row(page);
    ASSERT_EQ(row.size(), 8);
    EXPECT_EQ(row[0], std::pair(0, std::string("item_frame_1")));
    EXPECT_EQ(row[1], std::pair(0, std::string("item_frame_2")));
    EXPECT_EQ(row[2].first, kMasterFigure);
    EXPECT_EQ(row[7], std::pair(0, std::string("item_frame_8")));
    // A figure used up or without a slot id is no figure.
    EXPECT_EQ(page->FindDescendant("textSlotCount")->GetComponent<Text>()->GetText(), "1 / 400");
    EXPECT_EQ(figure->nSlotID, 7);
}

TEST_F(CardPagesTest, TheGaugeShowsWhatTheCardsCostAgainstTheKindsCapacity) {
    // The costs 2 + 3 + 5 make 10 of the capacity 20, half the gauge. The 0 at index 1 of the
    // equip list below is a place left free and adds nothing.
    for (const auto& [slot, cost] : {std::pair{1, 2}, {2, 3}, {3, 5}})
        Give({.nItemID = kWingCard, .nSlotID = slot, .nCost = cost}, &_USER_DATA::GoldCardData);
    player->GoldCardTab.At(0)->nEquipGoldCard = {1, 0, 2, 3};
    player->llPoint.TrySet(GOLD_CARD_WING_COST, 20);
    const auto object = Show(R"(<Include src="Datas/UI/Inventory/UIInventoryGoldCard"/>)");
    StepFrames(2);
    const auto text = [&] { return object->FindDescendant("gaugeCost")->GetComponentInChildren<Text>()->GetText(); };
    const auto gauge = [&] { return object->FindDescendant("gaugeCost")->GetComponent<Slider>()->NormalizedValue(); };
    EXPECT_EQ(text(), "10 / 20");
    EXPECT_FLOAT_EQ(gauge(), 0.5f);
    EXPECT_EQ(Row(object)[1], std::pair(0, std::string("bg_item_grade_00_3")));

    // Without a capacity the text drops its second half and the gauge stands at 0 instead of
    // showing a ratio. UpdateData then redraws the page after the direct write.
    player->llPoint.TrySet(GOLD_CARD_WING_COST, 0);
    object->GetComponent<UIInventoryGoldCard>()->UpdateData(true, false, false);
    EXPECT_EQ(text(), "10");
    EXPECT_FLOAT_EQ(gauge(), 0);
}

class CardRepliesTest : public OnlineTest {
protected:
    CardRepliesTest() {
        // Tables are loaded before the game is entered, and the player record is fetched last, so
        // that it is the one the replies write to.
        LoadSampleTables();
        EnterGame();
        player = GameData::Inst()->UserData();
    }

    Shared<_USER_DATA> player;
    int responses = 0;
};

TEST_F(CardRepliesTest, AnEquipReplyWritesOnlyIntoAPlaceThatTheKindHas) {
    server.Drop("FIGURE_EQUIP", 2);
    // Type 1 has a place 2, which takes slot id 5. Type 3, place 0 is no place of a kind and must
    // be passed over; the callback still runs for both, hence two responses.
    for (const auto& [type, place] : {std::pair{1, 2}, {3, 0}}) {
        UIInventoryFigure::Send_FigureEquip(5, type, place, [this] { ++responses; });
        const auto reply = MakeShared<_PACKET_RESPONSE_FIGURE_EQUIP>();
        reply->nReturnCode = 1;
        reply->nSlotID = 5;
        reply->nType = type;
        reply->nEquipSlot = place;
        Network::Packets().RunEvent(reply->nID, reply);
    }
    EXPECT_EQ(player->FigureTab.At(1)->nEquipFigure.At(2), 5);
    EXPECT_EQ(responses, 2);

    // Whatever kind it was about, a gold card's reply brings all three capacities.
    server.Drop("GOLDCARD_EQUIP");
    // Place 99 is out of range, so card 6 must not turn up among the places of kind 2. The three
    // capacities are stored all the same, and the callback runs, taking the count to 3.
    UIInventoryGoldCard::Send_GoldcardEquip(6, 2, 99, [this] { ++responses; });
    const auto reply = MakeShared<_PACKET_RESPONSE_GOLDCARD_EQUIP>();
    reply->nReturnCode = 1;
    reply->nSlotID = 6;
    reply->nType = 2;
    reply->nEquipSlot = 99;
    reply->GOLD_CARD_WING_COST = 4;
    reply->GOLD_CARD_SHIELD_COST = 5;
    reply->GOLD_CARD_CROWN_COST = 6;
    Network::Packets().RunEvent(reply->nID, reply);
    EXPECT_EQ(player->llPoint.At(GOLD_CARD_WING_COST), 4);
    EXPECT_EQ(player->llPoint.At(GOLD_CARD_SHIELD_COST), 5);
    EXPECT_EQ(player->llPoint.At(GOLD_CARD_CROWN_COST), 6);
    EXPECT_FALSE(player->GoldCardTab.At(2)->nEquipGoldCard.Contains(6));
    EXPECT_EQ(responses, 3);
}

} // namespace
