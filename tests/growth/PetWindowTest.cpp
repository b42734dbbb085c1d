/*
 * Checks the pet window as a whole: its deck tabs and places, its red dots, and the requests that
 * refresh the inventory, change the preset and equip pets. The decks live in the player's data,
 * which replies update and from which the window draws, so tests replace a deck there and compare
 * it with what is shown. Replies come from the local server, delayed or refused where needed, or
 * are built by hand after the server was told to drop the request. Tests that need the window call
 * Open first; others use the static senders and badge checks alone.
 */
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/Toggle.h"
#include "growth/pets/InterPet.h"
#include "growth/pets/PetDecks.h"
#include "growth/pets/UIPet.h"
#include "inventory/details/UIItemInfo.h"
#include "inventory/slots/ItemSlotThin.h"
#include "net/PacketManager.h"
#include "net/SocketMng.h"
#include "protocol/Extensions_Struct.h"
#include "protocol/packets/player/CompanionPackets.h"
#include "protocol/packets/player/ItemPackets.h"
#include "protocol/state/player/EquipmentSets.h"
#include "protocol/state/player/ItemData.h"
#include "protocol/state/player/UserData.h"
#include "support/Frames.h"
#include "support/OnlineTest.h"
#include "support/Replies.h"
#include "support/SamplePlayer.h"
#include "tables/TableManager.h"
#include "ui/Controls.h"
#include "ui/popups/InterWait.h"

#include <gmock/gmock.h>

using namespace Zelqor::Packet;
using Zelqor::Struct::_PET_DECK;
using Zelqor::Struct::_USER_DATA;

namespace {

constexpr int32_t kEmberKit = 101002;
constexpr int32_t kRussetFox = 101003;
constexpr int32_t kPondTurtle = 101012;

// A place that holds 0 is empty.
Shared<_PET_DECK> Deck(SharedList<int32_t> places) {
    const auto deck = MakeShared<_PET_DECK>();
    deck->nEquipPet = std::move(places);
    return deck;
}

/// The pet window over the hub, beside a server that owns the player's pets.
class PetWindowTest : public OnlineTest {
protected:
    // The window is not opened here, so a test can change decks, drop a reply or call the static
    // senders first.
    PetWindowTest() {
        LoadSampleTables();
        EnterGame("new", R"({"items": {"101002": 1, "101003": 1, "101012": 1, "100002": 4},
                             "fields": {"nPetPreset": 2}})");
        UGUIManager::LoadManager();
        StepFrames(2);
        player = GameData::Inst()->UserData();
        player->nMaxZone = 999999;
    }

    void Open() {
        window = UGUIManager::Open<InterPet>();
        // Opening waits for the refresh of the inventory, so the server has to be given time
        // before the window counts as open.
        ASSERT_TRUE(AwaitServer([this] { return window->IsOpened(); }));
        InterWait::Show(false);
        StepFrames(2);
    }

    // Reads the tabs and not the player's data, so that a test can compare the two. The result is
    // -1 when no tab is on.
    int32_t ShownDeck() const {
        for (int32_t deck = 0; deck < 3; ++deck)
            if (window->Object()->FindDescendant(Format("deck{0}", deck))->GetComponent<Toggle>()->IsOn())
                return deck;
        return -1;
    }

    /// For each place: its pet, whether it offers to take it out, and whether it is marked as free to fill.
    std::vector<std::tuple<int32_t, bool, bool>> Places() const {
        std::vector<std::tuple<int32_t, bool, bool>> places;
        for (int32_t place = 0; place < 5; ++place) {
            const Ref<SceneObject> found = window->uiInventoryPet->Object()->FindDescendant(Format("place{0}", place));
            const Ref<ItemSlotThin> slot = found->GetComponent<ItemSlotThin>();
            // A place without a marker object counts as unmarked. The marker's own flag is read,
            // whatever the state of its parents.
            const Ref<SceneObject> marker = found->FindDescendant("placeNew");
            places.emplace_back(slot->itemID, Controls::IsActive(slot->button), marker && marker->ActiveSelf());
        }
        return places;
    }

    /// Waits for the server to have answered a preset change, and for the window to have drawn it.
    void AwaitPreset() {
        // This also holds at once when no preset change is under way, so it can be used after an
        // action that may or may not send one.
        ASSERT_TRUE(AwaitServer([] { return !Network::Packets().IsAwaiting<_PACKET_REQUEST_PETPRESET_CHANGE>(); }));
        StepFrames(2);
    }

    Shared<_USER_DATA> player;
    Ref<InterPet> window;
};

using Place = std::tuple<int32_t, bool, bool>;

TEST_F(PetWindowTest, ThePlacesShowTheActiveDeckAndMarkAsManyFreeOnesAsThereArePetsToFillThem) {
    Open();
    struct Case {
        SharedList<int32_t> deck;
        std::vector<Place> places;
    };
    // The account holds three pets. With an empty deck, the first three of the five places are
    // marked. With two pets placed, one is left over and one place is marked. With all three
    // placed, none is marked, although two places are free.
    for (const auto& [deck, places] : {
             // Three pets and two free places: both are marked.
             Case{{0, 0, 0, 0, 0},
                  {{0, false, true}, {0, false, true}, {0, false, true}, {0, false, false}, {0, false, false}}},
             Case{{kEmberKit, kRussetFox, 0, 0, 0},
                  {{kEmberKit, true, false},
                   {kRussetFox, true, false},
                   {0, false, true},
                   {0, false, false},
                   {0, false, false}}},
             // A pet that the player no longer owns leaves its place free, with nothing to take out.
             Case{{101999, kEmberKit, kRussetFox, kPondTurtle, 0},
                  {{0, false, false},
                   {kEmberKit, true, false},
                   {kRussetFox, true, false},
                   {kPondTurtle, true, false},
                   {0, false, false}}},
         }) {
        // The deck is swapped in the client's data alone, and UpdateEquip redraws from it without
        // asking the server.
        player->PetDeck[2] = Deck(deck);
        window->UpdateEquip();
        EXPECT_THAT(Places(), testing::ElementsAreArray(places));
    }
    // The last deck still stands and holds all three pets, so only the four soul stones could
    // raise this count.
    EXPECT_EQ(UIPet::CountEquipableItem(Zelqor::Enum::EQUIPSLOT_PET), 0) << "soul stones are not pets";
}

TEST_F(PetWindowTest, AskingForTheChosenDeckAgainKeepsThePlayerOnTheActiveOneEvenAfterARefusal) {
    Open();
    EXPECT_EQ(ShownDeck(), 2);
    // A red-dot report asks for the chosen deck again: the player must stay on the third.
    window->UpdateData();
    AwaitPreset();
    EXPECT_EQ(player->nPetPreset, 2);

    // The refusal covers one request: the change to deck 0 further down is accepted again.
    server.Refuse("PETPRESET_CHANGE", -1);
    window->Object()->FindDescendant("deck1")->GetComponent<Toggle>()->SetIsOn(true);
    AwaitPreset();
    EXPECT_EQ(player->nPetPreset, 2);
    EXPECT_EQ(ShownDeck(), 2) << "the tabs go back to the deck that is active";
    // After a refusal the window must ask for the active deck again. Asking for the tab that was
    // tapped would move the player to deck 1 here, as the server now accepts.
    window->UpdateData();
    AwaitPreset();
    EXPECT_EQ(player->nPetPreset, 2);

    window->Object()->FindDescendant("deck0")->GetComponent<Toggle>()->SetIsOn(true);
    AwaitPreset();
    EXPECT_EQ(std::pair(player->nPetPreset, ShownDeck()), std::pair(0, 0));
}

TEST_F(PetWindowTest, AShownPetIsReportedSeenOnceEvenWhenTheServerRefusesAndTheDeckStays) {
    Open();
    const auto pet = Zelqor::Extensions_Struct::Find(player->ItemData, kEmberKit);
    ASSERT_TRUE(pet);
    pet->nRedDot = static_cast<Zelqor::REDDOTMASK>(0xFF);
    int reports = 0;
    Network::Packets().WatchRequests(
        [&](int32_t replyId) { reports += replyId == _PACKET_REQUEST_REDDOT::kReplyId ? 1 : 0; });
    // Each report is refused, so the red dot is not cleared by an answer. Without a memory of what
    // was reported, the window would send it again on later updates.
    server.Refuse("REDDOT", -1, "{}", LocalServer::kAlways);
    window->uiItemInfo->SetItemData(TableManager::instance().mTableItem.Find(kEmberKit), pet);
    StepSeconds(3);
    AwaitPreset();
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(player->nPetPreset, 2);

    // Shown again after another item, it is reported again.
    window->uiItemInfo->SetItemData(TableManager::instance().mTableItem.Find(kRussetFox),
                                    Zelqor::Extensions_Struct::Find(player->ItemData, kRussetFox));
    window->uiItemInfo->SetItemData(TableManager::instance().mTableItem.Find(kEmberKit), pet);
    StepSeconds(1);
    // At least two, because showing the other pet in between may have sent a report of its own.
    EXPECT_GE(reports, 2);
    // The watcher holds a reference to the local counter, so it is removed before the counter goes
    // out of scope.
    Network::Packets().WatchRequests({});
}

TEST_F(PetWindowTest, ARefreshTakesWhatTheReplyHoldsAndKeepsWhatItLeavesOut) {
    player->PetDeck = {Deck({kEmberKit, 0, 0, 0, 0}), Deck({0, 0, 0, 0, 0}), Deck({kRussetFox, 0, 0, 0, 0})};
    const auto pets = player->ItemData.Count();
    player->SlateData = MakeShared<Zelqor::Struct::_SLATE_DATA>();
    player->SlateData->data[0] = {1, 2, 3};
    std::vector<int32_t> heard;
    const auto hear = [&](int32_t changed) { heard.push_back(changed); };

    // The server's own answer is dropped, so the reply handed over below is the one that is
    // applied.
    server.Drop("INVENTORY_INFO");
    InterPet::Send_InventoryInfo(hear);
    // A reply with nothing filled in must count as no change, not as an empty inventory; the
    // callback hears 0 for it.
    Replies::Deliver(Replies::Answered<_PACKET_RESPONSE_INVENTORY_INFO>());
    EXPECT_EQ(player->ItemData.Count(), pets);
    EXPECT_EQ(player->PetDeck.Count(), 3);
    EXPECT_THAT(player->SlateData->data[0], testing::ElementsAre(1, 2, 3));

    // A reply with two decks, the second absent, and a slate array of another length.
    server.Drop("INVENTORY_INFO");
    InterPet::Send_InventoryInfo(hear);
    auto reply = Replies::Answered<_PACKET_RESPONSE_INVENTORY_INFO>();
    // The first deck is replaced. The null entry is passed over, and the third deck lies beyond
    // the end of the reply, so it stays as it was.
    reply->PetDeck = {Deck({kPondTurtle, 0, 0, 0, 0}), nullptr};
    reply->nSummonLev = {4};
    reply->SlateData = MakeShared<Zelqor::Struct::_SLATE_DATA>();
    // Slate values are taken one by one as far as the reply goes: {7} over {1, 2, 3} gives {7, 2,
    // 3}.
    reply->SlateData->data[0] = {7};
    Replies::Deliver(reply);
    EXPECT_THAT(player->PetDeck[0]->nEquipPet, testing::ElementsAre(kPondTurtle, 0, 0, 0, 0));
    EXPECT_THAT(player->PetDeck[2]->nEquipPet, testing::ElementsAre(kRussetFox, 0, 0, 0, 0));
    EXPECT_THAT(player->SlateData->data[0], testing::ElementsAre(7, 2, 3));
    EXPECT_THAT(heard, testing::ElementsAre(0, PetDecks::kDecksChanged | PetDecks::kSummonLevChanged));

    // Without a connection nothing goes out, and the answer comes in the next frame.
    server.Disconnect();
    ASSERT_TRUE(AwaitServer([] { return !Network::SocketMng::IsConnectionUp(); }));
    heard.clear();
    InterPet::Send_InventoryInfo(hear);
    // The callback must not run inside the call itself, so a caller can finish its own work before
    // it hears the result.
    EXPECT_TRUE(heard.empty());
    StepFrames(1);
    EXPECT_THAT(heard, testing::ElementsAre(0));
}

TEST_F(PetWindowTest, AnEquipReplyWithoutTheDeckThatWasSentWritesNoDeck) {
    // The values are copied into a vector, so that a write to the deck's own list cannot change
    // what it is compared with.
    const std::vector<int32_t> before(player->PetDeck[1]->nEquipPet.begin(), player->PetDeck[1]->nEquipPet.end());
    server.Drop("EQUIP_PET");
    std::vector<bool> heard;
    ASSERT_TRUE(UIPet::Send_PetEquip(1, {kEmberKit, 0, 0, 0, 0}, [&](bool succeeded) { heard.push_back(succeeded); }));
    EXPECT_FALSE(UIPet::Send_PetEquip(1, {kEmberKit, 0, 0, 0, 0}, {})) << "one equip at a time";
    auto reply = Replies::Answered<_PACKET_RESPONSE_EQUIP_PET>();
    // The reply holds one deck, at index 0, while the equip was sent for deck 1. The callback
    // still hears success, but the deck at index 0 must not be taken for the one that was sent.
    reply->PetDeck = {Deck({kRussetFox, 0, 0, 0, 0})};
    Replies::Deliver(reply);
    EXPECT_THAT(player->PetDeck[1]->nEquipPet, testing::ElementsAreArray(before));
    EXPECT_THAT(heard, testing::ElementsAre(true));
}

TEST_F(PetWindowTest, NoPetRedDotIsOnBeforePetsAreOpen) {
    using Arguments = BadgeManager::Arguments;
    player->PetDeck[2] = Deck({0, 0, 0, 0, 0});
    // The active deck is empty and there are pets to fill it, so the dot is on. Below, only the
    // zone changes, which shows that the zone alone turns it off.
    EXPECT_TRUE(UIPet::BadgeCheckEmptySlot(Arguments{"0"}));
    EXPECT_TRUE(InterPet::BadgeCheckInven(Arguments{"1043", "1041"})) << "new pets ask to be looked at";
    player->nMaxZone = 0;
    EXPECT_FALSE(UIPet::BadgeCheckEmptySlot(Arguments{"0"}));
    EXPECT_FALSE(InterPet::BadgeCheckInven(Arguments{"1041"}));
}

TEST_F(PetWindowTest, ARefreshAskedForWhileAnotherIsOnItsWayHearsThatOnesReply) {
    // The delay makes sure that the first request is still unanswered when the second is asked
    // for.
    server.Delay("INVENTORY_INFO", 1);
    std::vector<int32_t> heard;
    InterPet::Send_InventoryInfo([&](int32_t changed) { heard.push_back(changed); });
    InterPet::Send_InventoryInfo([&](int32_t changed) { heard.push_back(changed); });
    ASSERT_TRUE(AwaitServer([&] { return heard.size() == 2; }));
    // Both callbacks hear the flags of the same reply.
    EXPECT_EQ(heard[0], heard[1]);
    EXPECT_TRUE(heard[1] & PetDecks::kDecksChanged) << "not the 0 of a refresh that was skipped";
}

TEST_F(PetWindowTest, WithoutTheRefreshsReplyTheWindowOpensOnWhatTheClientHasOnceTheWaitEnds) {
    server.Drop("INVENTORY_INFO");
    window = UGUIManager::Open<InterPet>();
    // Longer than the window waits for the refresh, after which it opens without it.
    StepSeconds(3);
    EXPECT_TRUE(window->IsOpened());
    window->OnClose();
    StepFrames(2);
    EXPECT_FALSE(window->IsOpened());
}

TEST_F(PetWindowTest, TakingAPetOutWhileAnEquipIsOnItsWayLeavesItsPlace) {
    Open();
    player->PetDeck[2] = Deck({kEmberKit, kRussetFox, 0, 0, 0});
    // The answer to the first removal stays away for the rest of the test, so the second is asked
    // for while an equip is pending.
    server.Delay("EQUIP_PET", 3);
    window->uiInventoryPet->OnUnequip(0);
    // One equip may be under way at a time, so this removal is not sent. Clearing the place anyway
    // would leave the client's deck different from the server's.
    window->uiInventoryPet->OnUnequip(1);
    EXPECT_EQ(player->PetDeck[2]->nEquipPet.At(1), kRussetFox) << "nothing went out for it";
}

} // namespace
