/*
 * Drives the accessory page with rings, from a player record that the tests write directly through
 * to the row of slots, the requests and the red dot. WearRings fills the current preset, Give adds
 * the rings that are owned, and the page is then asked to redraw or to send. No server answers
 * here: the tests build each reply and run it through the packet dispatcher, which handles it
 * before the next line. A reply counts only while its request is waiting, so the sending call has
 * to come first.
 */
#include "engine/widgets/controls/Button.h"
#include "inventory/grids/InventoryTab.h"
#include "inventory/pages/UIInventoryAccessory.h"
#include "inventory/slots/ItemSlotThin.h"
#include "net/PacketManager.h"
#include "protocol/packets/player/AccessoryPackets.h"
#include "protocol/state/player/EquipmentSets.h"
#include "support/Items.h"
#include "ui/Controls.h"
#include "ui/UITest.h"

using namespace SampleItems;
using namespace Zelqor::Enum;
using Zelqor::Struct::_USER_DATA;

namespace {

constexpr int32_t kRing = 60021;
constexpr int32_t kOtherRing = 60031;
constexpr int32_t kThirdRing = 60041;

class AccessoryPageTest : public UITest {
protected:
    AccessoryPageTest() {
        // High enough for accessories to be open; the red dot test sets it to 0 to shut them
        // again.
        player->nMaxZone = 999999;
        page = Show(R"(<Include src="Datas/UI/Inventory/UIInventoryAccessory"/>)")
                   ->GetComponentInChildren<UIInventoryAccessory>();
        StepFrames(2);
    }

    // The places go into deck 1, which becomes the current preset, while deck 0 stays blank, so
    // reading the wrong deck would show. Each call replaces both decks. The list may be shorter
    // than the row of three, and some tests rely on that.
    void WearRings(SharedList<int32_t> places) {
        const auto deck = MakeShared<Zelqor::Struct::_RING_DECK>();
        deck->nEquipRing = std::move(places);
        player->RingDeck = {MakeShared<Zelqor::Struct::_RING_DECK>(), deck};
        player->nRingPreset = 1;
    }

    /// For each place: its item, whether it offers to take it off, and whether it is marked as free to fill.
    std::vector<std::tuple<int32_t, bool, bool>> Row() const {
        // Slots are taken in the order the page's children are found, and the expectations read
        // that as the order of the places.
        std::vector<std::tuple<int32_t, bool, bool>> places;
        for (const Ref<ItemSlotThin>& slot : page->GetComponentsInChildren<ItemSlotThin>())
            places.emplace_back(slot->itemID, Controls::IsActive(slot->button), Controls::IsActive(slot->goNew));
        return places;
    }

    Ref<UIInventoryAccessory> page;
};

using Place = std::tuple<int32_t, bool, bool>;

TEST_F(AccessoryPageTest, AReplyWritesOnlyTheKindItWasAskedForAndARefusalNothing) {
    using namespace Zelqor::Packet;
    WearRings({kRing, 0, 0});
    // Neither ring reply below carries a 2, so a preset number written to the wrong kind would be
    // noticed.
    player->nCombPreset = 2;
    player->nNeklacePreset = 2;
    const int32_t combs = player->CombDeck.Count();
    int responses = 0;
    // Takes any reply type, since the dispatcher finds the handler by the reply's own nID.
    const auto answer = [](auto reply, int32_t code) {
        reply->nReturnCode = code;
        Network::Packets().RunEvent(reply->nID, reply);
    };

    // The reply is given a preset number but no kind, so the kind has to come from this request.
    UIInventoryAccessory::Send_AccPresetChange(ACCDECKSLOT_RING, 0, [&] { ++responses; });
    auto preset = MakeShared<_PACKET_RESPONSE_ACCPRESET_CHANGE>();
    preset->nAccPreset = 0;
    answer(preset, 1);
    EXPECT_EQ(std::tuple(player->nRingPreset, player->nCombPreset, player->nNeklacePreset), std::tuple(0, 2, 2));
    UIInventoryAccessory::Send_AccPresetChange(ACCDECKSLOT_RING, 1, [&] { ++responses; });
    preset = MakeShared<_PACKET_RESPONSE_ACCPRESET_CHANGE>();
    preset->nAccPreset = 1;
    // The refused reply names preset 1, yet the preset stays at the 0 that the first reply set.
    answer(preset, -6);
    EXPECT_EQ(player->nRingPreset, 0);

    // A ring preset's reply that carries other kinds' decks and not the rings' own.
    UIInventoryAccessory::Send_EquipAcc(ACCDECKSLOT_RING, 1, SharedList<int32_t>{0, 0, 0}, [&] { ++responses; });
    const auto deck = MakeShared<_PACKET_RESPONSE_EQUIP_ACC>();
    deck->CombDeck = {MakeShared<Zelqor::Struct::_COMB_DECK>()};
    answer(deck, 1);
    // The request asked for three empty places, but the worn ring stays: places are stored from
    // the ring decks of a reply, and this one has none.
    EXPECT_THAT(player->RingDeck.At(1)->nEquipRing, testing::ElementsAre(kRing, 0, 0));
    EXPECT_EQ(player->CombDeck.Count(), combs);
    // The count alone would not tell if the player had one comb deck already and it was swapped
    // for the reply's, so the decks themselves are compared.
    EXPECT_NE(player->CombDeck.At(0), deck->CombDeck.At(0));
    EXPECT_EQ(responses, 2);
}

TEST_F(AccessoryPageTest, APlaceBeyondAShortPresetHasNothingToTakeOff) {
    Give({.nItemID = kRing}, &_USER_DATA::AccData);
    WearRings({kRing});
    page->GetComponentInChildren<InventoryTab>()->SetTab(ITEMTYPE_EQUIP_ITEM, EQUIPSLOT_RING1);
    const auto slots = page->GetComponentsInChildren<ItemSlotThin>();
    ASSERT_EQ(slots.size(), 3);
    // Calls the slot's handler directly, for index 2 of a preset that holds one entry.
    slots[2]->onButton(slots[2]);
    // Nothing went out: a reply that comes now is no answer to anything.
    const auto reply = MakeShared<Zelqor::Packet::_PACKET_RESPONSE_EQUIP_ACC>();
    reply->nReturnCode = 1;
    // Were a request waiting, this single blank deck would replace the rings, and deck 1 would no
    // longer hold kRing.
    reply->RingDeck = {MakeShared<Zelqor::Struct::_RING_DECK>()};
    Network::Packets().RunEvent(reply->nID, reply);
    EXPECT_THAT(player->RingDeck.At(1)->nEquipRing, testing::ElementsAre(kRing));
}

TEST_F(AccessoryPageTest, TheRowShowsTheCurrentPresetAndMarksAsManyFreePlacesAsThereAreRingsToFillThem) {
    for (const int32_t ring : {kRing, kOtherRing, kThirdRing})
        Give({.nItemID = ring}, &_USER_DATA::AccData);
    // A place that names a ring no longer owned is free.
    WearRings({999991, kRing, 0});
    page->UpdateEquip(ITEMTYPE_EQUIP_ITEM, EQUIPSLOT_RING1);
    EXPECT_THAT(Row(), testing::ElementsAre(Place{0, false, true}, Place{kRing, true, false}, Place{0, false, true}));
    // Three rings are owned and one is worn, which leaves two; the place that names an unowned
    // ring takes nothing off the count.
    EXPECT_EQ(UIInventoryAccessory::CountEquipableItem(EQUIPSLOT_RING1), 2);

    WearRings({0, kRing, kOtherRing});
    page->UpdateEquip(ITEMTYPE_EQUIP_ITEM, EQUIPSLOT_RING1);
    EXPECT_THAT(Row(),
                testing::ElementsAre(Place{0, false, true}, Place{kRing, true, false}, Place{kOtherRing, true, false}));

    // A preset shorter than the row leaves its last places empty.
    WearRings({kRing});
    page->UpdateEquip(ITEMTYPE_EQUIP_ITEM, EQUIPSLOT_RING1);
    EXPECT_THAT(Row(), testing::ElementsAre(Place{kRing, true, false}, Place{0, false, true}, Place{0, false, true}));
}

TEST_F(AccessoryPageTest, TheRedDotWantsAnEmptyPlaceAndARingToFillItOnceAccessoriesAreOpen) {
    using Arguments = BadgeManager::Arguments;
    Give({.nItemID = kRing}, &_USER_DATA::AccData);
    WearRings({0, 0, 0});
    // The kind comes as a number in text, and a word beside it is passed over. With 5, or with a
    // word alone, there is no dot although a ring is free.
    EXPECT_TRUE(UIInventoryAccessory::BadgeCheckEmptySlot(Arguments{"none", "6"}));
    EXPECT_FALSE(UIInventoryAccessory::BadgeCheckEmptySlot(Arguments{"5"}));
    EXPECT_FALSE(UIInventoryAccessory::BadgeCheckEmptySlot(Arguments{"none"}));

    WearRings({kRing, 0, 0});
    // Two places are empty, but the one ring owned is already worn.
    EXPECT_FALSE(UIInventoryAccessory::BadgeCheckEmptySlot(Arguments{"6"}));
    Give({.nItemID = kOtherRing}, &_USER_DATA::AccData);
    EXPECT_TRUE(UIInventoryAccessory::BadgeCheckEmptySlot(Arguments{"6"}));
    // Both owned rings are worn. The last place names a ring that was never given, and nothing is
    // left to fill it either way.
    WearRings({kRing, kOtherRing, kRing + 1});
    EXPECT_FALSE(UIInventoryAccessory::BadgeCheckEmptySlot(Arguments{"6"}));

    // Empty places and free rings gave a dot before; now the zone alone holds it back.
    WearRings({0, 0, 0});
    player->nMaxZone = 0;
    EXPECT_FALSE(UIInventoryAccessory::BadgeCheckEmptySlot(Arguments{"6"}));
}

} // namespace
