/*
 * Tests the trophy window in two ways. The first fixture runs without a server: a test puts
 * records into the global player data, calls the window's button handlers, then fills in a reply
 * by hand, delivers it and steps frames so that the redraw can be checked. The other fixtures
 * enter a game on a local server that can drop, delay or refuse requests, which covers the overlay
 * during a held enchant and the exchange of a trophy for a token. Player data, party infos, the
 * wallet's log-in state and the request watcher are reached through statics or singletons, so
 * tests set them up explicitly and release the watcher when done.
 */
#include "economy/wallet/WalletDeepLinkMng.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/EventSystem.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/ScrollView.h"
#include "engine/widgets/graphics/Text.h"
#include "enhance/cards/ItemFigureInfo.h"
#include "enhance/trophies/InterTrophy.h"
#include "enhance/trophies/UIInventoryTrophy.h"
#include "enhance/trophies/UIItemEnchantTrophy.h"
#include "enhance/trophies/UIItemEnchantTrophyMax.h"
#include "enhance/trophies/UIItemInfoTrophy.h"
#include "flow/state/inventory/InventoryData.h"
#include "growth/stats/AbilityScroll.h"
#include "growth/stats/AbilityValue.h"
#include "inventory/grids/Inventory2.h"
#include "inventory/slots/ItemSlotRowScroller.h"
#include "inventory/slots/ItemSlotThin.h"
#include "modes/master/InterDungeonMaster.h"
#include "net/PacketManager.h"
#include "protocol/ErrorCode.h"
#include "protocol/ErrorCodeTool.h"
#include "protocol/Extensions_Struct.h"
#include "protocol/packets/player/ItemPackets.h"
#include "protocol/packets/player/TrophyPackets.h"
#include "protocol/state/contents/DungeonData.h"
#include "protocol/state/player/ItemData.h"
#include "protocol/state/player/UserData.h"
#include "support/Items.h"
#include "support/OnlineTest.h"
#include "support/Replies.h"
#include "tables/Localize.h"
#include "tables/TableHelper.h"
#include "tables/TableManager.h"
#include "tables/rows/items/EnhanceRows.h"
#include "tables/rows/items/ItemRows.h"
#include "ui/Controls.h"
#include "ui/UIPlayerInfo.h"
#include "ui/UITest.h"
#include "ui/badges/BadgeManager.h"
#include "ui/popups/InterWait.h"
#include "ui/popups/MessageBox.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <algorithm>

using namespace SampleItems;
using namespace Zelqor::Packet;
using Zelqor::Struct::_USER_DATA;

namespace {

/// A trophy of the sample world, whose levels cost 40 essence a level more than the last.
constexpr int32_t kLevels = 15;

/// The trophy window without a server: the tests answer in its place.
class TrophyWindowTest : public UITest {
protected:
    // Three records cover the cases that the tests need: slot 1 at level 2, slot 2 at the highest
    // level and worn in the second place, slot 3 without an enchant. They must exist before the
    // window opens, since it draws from them.
    TrophyWindowTest() {
        Give({.nItemID = kTrophy, .nEnchant = 2, .nSlotID = 1}, &_USER_DATA::TrophyData);
        Give({.nItemID = kTrophy, .nEnchant = kLevels, .nSlotID = 2}, &_USER_DATA::TrophyData);
        Give({.nItemID = kTrophy, .nSlotID = 3}, &_USER_DATA::TrophyData);
        Player().nEquipTrophy = {0, 2, 0, 0};
        window = UGUIManager::Open<InterTrophy>();
        StepFrames(2);
    }

    // This is the live global record, not a copy. Writing to it does not redraw anything, so tests
    // follow a change with Refresh, Show or a delivered reply.
    static _USER_DATA& Player() { return *GameData::Inst()->UserData(); }

    /// What the points of the trophy's levels are paid with.
    static void SetEssence(int64_t amount) {
        // Level rows are keyed by item id times 100 plus the level. Level 1 is enough here, as the
        // row is read just for the kind of point that it consumes.
        const auto level = TableManager::instance().mTableItemIntensionTrophy.Find(kTrophy * 100 + 1);
        Player().llPoint.TrySet(TableHelper::ItemPoint(level->dwConsumeItem), amount);
    }

    // The cost of reaching the given level, not of leaving it: a trophy at level 2 pays Price(3)
    // for its next attempt. The level needs a row in the table, because the result of Find is used
    // without a check.
    static int64_t Price(int32_t level) {
        return TableManager::instance().mTableItemIntensionTrophy.Find(kTrophy * 100 + level)->dwConsumeCount;
    }

    void Show(int32_t slotID) const {
        // The details take a grid node rather than a record, and the node is looked up by item id
        // and slot id together. All sample trophies share one item id, so the slot id tells them
        // apart.
        window->uiItemInfoTrophy->SetItemNode(InventoryData::FindItemNode({kTrophy, slotID}));
        StepFrames();
    }

    /// The slot id that each of the four places shows, and whether it offers to be emptied.
    std::vector<std::pair<int32_t, bool>> Worn() const {
        std::vector<std::pair<int32_t, bool>> worn;
        for (int32_t place = 0; place < 4; ++place) {
            const auto slot = window->Object()->FindDescendant(Format("place{0}", place))->GetComponent<ItemSlotThin>();
            // A slot without an item is reported as 0, whatever slot id it may still hold, so an
            // empty place always compares equal to {0, false} when its button is hidden.
            worn.emplace_back(slot->itemID != 0 ? slot->slotID : 0, Controls::IsActive(slot->button));
        }
        return worn;
    }

    // Counts requests, although it is given a reply's id: the watcher is told the id of the reply
    // that a request expects. The counter is shared with the watcher, so it stays valid for as
    // long as either holds it. Passing an empty watcher at the end of a test stops the counting.
    static std::shared_ptr<int> CountReplies(int32_t replyId) {
        auto count = std::make_shared<int>(0);
        Network::Packets().WatchRequests([count, replyId](int32_t id) { *count += id == replyId; });
        return count;
    }

    // Goes through the details as a player would: the trophy must be shown first, because the
    // enchant window opens for the one in the details. The extra frame lets the new window draw
    // before it is looked up.
    Ref<UIItemEnchantTrophy> OpenEnchant(int32_t slotID) const {
        Show(slotID);
        window->uiItemInfoTrophy->OnEnchnat();
        StepFrames();
        return Get<UIItemEnchantTrophy>("UIItemEnchantTrophy");
    }

    Ref<InterTrophy> window;
};

// The third place names slot 9, which has no record, so it is drawn like the places that hold 0.
// The count comes to 3 because the fixture's three records count and the added one in slot 4 has a
// count of zero.
TEST_F(TrophyWindowTest, ThePlacesShowTheWornRecordsAndTheCountOnlyOwnedOnes) {
    // A place whose trophy is gone from the records is drawn empty, and a record without a count is not counted.
    Player().nEquipTrophy = {0, 2, 9, 0};
    Give({.nItemID = kTrophy, .nCount = 0, .nSlotID = 4}, &_USER_DATA::TrophyData);
    window->Refresh();
    EXPECT_EQ(Worn(), (std::vector<std::pair<int32_t, bool>>{{0, false}, {2, true}, {0, false}, {0, false}}));
    EXPECT_EQ(TextOf("textSlotCount"), "3 / 200");
}

TEST_F(TrophyWindowTest, TheEquipReplyPutsItsOwnSlotIdIntoItsOwnPlaceAndIgnoresAPlaceOutOfRange) {
    Show(1);
    window->uiItemInfoTrophy->OnEquip();
    const auto reply = Replies::Answered<_PACKET_RESPONSE_TROPHY_EQUIP>();
    reply->nEquipSlot = 0;
    // The details show slot 1 while the reply names slot 3. The difference proves that the handler
    // stores the id from the reply and not the one on display.
    reply->nSlotID = 3;
    Replies::Deliver(reply);
    StepFrames(2);
    EXPECT_EQ(Player().nEquipTrophy.ToVector(), (std::vector<int32_t>{3, 2, 0, 0}));
    EXPECT_EQ(Worn()[0], std::pair(3, true));

    window->uiItemInfoTrophy->OnEquip();
    // Valid places run from 0 to 3. The same reply object is delivered again with place 7 and must
    // leave all four entries as they were, not write past them or fall back to another place.
    reply->nEquipSlot = 7;
    Replies::Deliver(reply);
    StepFrames(2);
    EXPECT_EQ(Player().nEquipTrophy.ToVector(), (std::vector<int32_t>{3, 2, 0, 0}));
}

TEST_F(TrophyWindowTest, EquipNeedsAFreePlaceAndUnequipAWornTrophy) {
    const auto asked = CountReplies(_PACKET_RESPONSE_TROPHY_EQUIP::kId);
    // The four places hold ids other than 1, so neither button has anything to do: there is no
    // free place for slot 1, and slot 1 is not worn. One counter covers both, since equipping and
    // unequipping await the same kind of reply.
    Player().nEquipTrophy = {5, 6, 7, 8};
    Show(1);
    window->uiItemInfoTrophy->OnEquip();
    window->uiItemInfoTrophy->OnUnequip();
    EXPECT_EQ(*asked, 0);

    // With slot 1 worn, the buttons swap, and unequipping sends the one request that the counter
    // sees.
    Player().nEquipTrophy = {0, 1, 0, 0};
    Show(1);
    EXPECT_TRUE(IsShown("buttonUnequip"));
    EXPECT_FALSE(IsShown("buttonEquip"));
    window->uiItemInfoTrophy->OnUnequip();
    EXPECT_EQ(*asked, 1);
    Network::Packets().WatchRequests({});
}

TEST_F(TrophyWindowTest, TheTabsListAbilitiesContestAbilitiesAndOptionsWithTheirNotes) {
    Show(3);
    // Each line: "ability" for a stat, its text for any other.
    const auto lines = [&] {
        std::vector<std::string> texts;
        const auto scroll = window->uiItemInfoTrophy->Object()->GetComponentInChildren<AbilityScroll>();
        for (const Ref<SceneObject>& child : scroll->scrollRect->Content()->Object()->Children()) {
            // Inactive children are skipped so that the list holds what a player would see and not
            // lines that are merely kept in the content object.
            if (!child->ActiveSelf())
                continue;
            if (const auto line = child->GetComponent<AbilityValue>())
                texts.push_back(line->tbl ? "ability" : line->textValue->GetText());
            else if (const auto text = child->GetComponent<Text>())
                texts.push_back(text->GetText());
        }
        return texts;
    };
    window->uiItemInfoTrophy->UpdateAbility(UIItemInfoTrophy::kOptionTab);
    // Slot 3 has no option lines, so the tab holds exactly the text for no ability followed by its
    // note. The order matters, as the vectors are compared element by element.
    EXPECT_EQ(lines(), (std::vector<std::string>{Localize("UI_NoAbility2"), Localize("UI_InterDungeon_016")}));
    window->uiItemInfoTrophy->UpdateAbility(UIItemInfoTrophy::kDungeonTab);
    // Here the number of stat lines depends on the tables, so the test checks that the note comes
    // last and that at least one line is a stat.
    EXPECT_EQ(lines().back(), Localize("UI_InterDungeon_015"));
    EXPECT_THAT(lines(), testing::Contains("ability"));
    // The enchant is offered below the highest level only.
    EXPECT_TRUE(IsShown("buttonEnchant"));
    Show(2);
    EXPECT_FALSE(IsShown("buttonEnchant"));
}

TEST_F(TrophyWindowTest, ATrophyLookedAtReportsItsMaskOnceAndAWornOneIsNoToken) {
    const auto reported = CountReplies(_PACKET_RESPONSE_TROPHY_REDDOT::kId);
    const auto record = Zelqor::Extensions_Struct::FindSlotID(Player().TrophyData, 3);
    const auto row = TableManager::instance().mTableItem.Find(kTrophy);
    // Stores the very mask that the tables give for this record. Showing the trophy then finds
    // nothing changed, so no report goes out; a differing mask, as set further down, is what
    // triggers one.
    record->nRedDot = static_cast<Zelqor::REDDOTMASK>(TableHelper::GetRedDotMask(
        record, row, TableManager::instance().mTableItemAbility.Find(row->dwItemAbilityIndex)));
    Show(3);
    EXPECT_EQ(*reported, 0) << "the mask is the one stored";
    record->nRedDot = Zelqor::REDDOTMASK::NEW;
    Show(3);
    EXPECT_EQ(*reported, 1);
    Network::Packets().WatchRequests({});

    // Slot 2 is worn in the second place since the constructor, so asking for a token ends in a
    // message instead of going ahead.
    Show(2);
    window->uiItemInfoTrophy->OnCreateNFT();
    StepFrames(2);
    EXPECT_EQ(Find("MessagePopup")->FindDescendant("labelMessage")->GetComponent<Text>()->GetText(),
              Localize("UI_NFT_1"));
}

TEST_F(TrophyWindowTest, ATrophyNotLookedAtLightsTheRedDotOnlyOnceTrophiesAreOpen) {
    // The first argument is a word and not a tab type. It comes first on purpose: a check that
    // gave up at it would never reach the valid tab type behind it.
    const BadgeManager::Arguments arguments{"trophies", Format("{0}", InterTrophy::kTabType)};
    // A zone this high opens the contest, so the first result is false for want of a new trophy
    // and not because the feature is closed.
    Player().nMaxZone = 999999;
    EXPECT_FALSE(InterTrophy::BadgeCheckInven(arguments));
    Zelqor::Extensions_Struct::FindSlotID(Player().TrophyData, 3)->nRedDot = Zelqor::REDDOTMASK::NEW;
    EXPECT_TRUE(InterTrophy::BadgeCheckInven(arguments)) << "a word among the tab types is passed over";
    // The record in slot 3 is still marked as new, so the zone alone turns the result back to
    // false.
    Player().nMaxZone = 0;
    EXPECT_FALSE(InterTrophy::BadgeCheckInven(arguments)) << "no red dot before the contest is open";
}

TEST_F(TrophyWindowTest, AtTheHighestLevelTheNextLevelIsForgottenAndNothingGoesOut) {
    // Points are plentiful, so a request that fails to go out later can be put down to the level
    // and not to the price.
    SetEssence(1000000);
    const auto enchant = OpenEnchant(1);
    ASSERT_TRUE(enchant->NextLevel());
    EXPECT_FALSE(IsShown("goEnchnatMax"));

    // Browsing on to the trophy at its highest level keeps no row of the one before.
    enchant->Object()->GetComponentInChildren<ItemFigureInfo>()->SetSelect(2);
    StepFrames();
    // NextLevel gave a row for the trophy at level 2. If that row survived the change of
    // selection, both buttons would act on a level that the trophy now shown does not have.
    EXPECT_FALSE(enchant->NextLevel());
    EXPECT_TRUE(IsShown("goEnchnatMax"));
    const auto asked = CountReplies(_PACKET_RESPONSE_ENCHANT_TROPHY::kId);
    enchant->OnEnchnat();
    enchant->OnEnchnatMax();
    EXPECT_EQ(*asked, 0);
    Network::Packets().WatchRequests({});
}

TEST_F(TrophyWindowTest, ATicBetweenTheReplyAndTheRedrawSendsNothing) {
    SetEssence(1000000);
    // One level below the top, so a single success reaches it and leaves no next level to pay for.
    Zelqor::Extensions_Struct::FindSlotID(Player().TrophyData, 1)->nEnchant = kLevels - 1;
    const auto enchant = OpenEnchant(1);
    enchant->OnEnchnat();
    // The reply reached the top, and the window redraws in the next frame.
    const auto reply = Replies::Answered<_PACKET_RESPONSE_ENCHANT_TROPHY>();
    reply->TrophyData = Make({.nItemID = kTrophy, .nEnchant = kLevels, .nSlotID = 1});
    // The reply gets its own copy of the points, so the player's balance and the reply's do not
    // share one object.
    reply->llPoint = Player().llPoint.Clone();
    Replies::Deliver(reply);
    // Counting starts after the first request, so the counter sees just the second press, which
    // falls between the delivery and the next frame. By then the record is at the top, while the
    // window has not redrawn yet.
    const auto asked = CountReplies(_PACKET_RESPONSE_ENCHANT_TROPHY::kId);
    enchant->OnEnchnat();
    EXPECT_EQ(*asked, 0);
    StepFrames(2);
    EXPECT_TRUE(IsShown("goEnchnatMax"));
    // The press that sent nothing must not raise the wait overlay either, as no reply would come
    // to take it down.
    EXPECT_FALSE(IsShown("InterWait"));
    Network::Packets().WatchRequests({});
}

TEST_F(TrophyWindowTest, AFailedRollSpendsThePointsSilentlyAndClosingReloadsTheInventoryOnce) {
    // Exactly one attempt is affordable: the trophy is at level 2 and Price(3) is the whole
    // balance. After the roll the balance is 0, which also sets up the check for points running
    // short.
    SetEssence(Price(3));
    const auto enchant = OpenEnchant(1);
    enchant->OnEnchnat();
    const auto reply = Replies::Answered<_PACKET_RESPONSE_ENCHANT_TROPHY>(Zelqor::ErrorCode::ERROR_ENCHANT_FAIL);
    reply->TrophyData = Make({.nItemID = kTrophy, .nEnchant = 2, .nSlotID = 1});
    reply->llPoint = Player().llPoint.Clone();
    // The clone matters here. Setting the balance on a shared object would empty the player's
    // points before the delivery, and the check below would pass even if the reply were ignored.
    reply->llPoint.TrySet(TableHelper::ItemPoint(enchant->NextLevel()->dwConsumeItem), 0);
    // Read before the delivery and compared afterwards, so errors counted by earlier tests do not
    // disturb the result.
    const int32_t errors = UIPlayerInfo::ErrorCount(1);
    Replies::Deliver(reply);
    StepFrames(3);
    EXPECT_EQ(UIPlayerInfo::ErrorCount(1), errors) << "a failed roll is no error";
    EXPECT_EQ(TableHelper::OwnedPoint(enchant->NextLevel()->dwConsumeItem), 0);
    EXPECT_EQ(Zelqor::Extensions_Struct::FindSlotID(Player().TrophyData, 1)->nEnchant, 2);

    // Points short: the notice, and no request.
    const auto asked = CountReplies(_PACKET_RESPONSE_ENCHANT_TROPHY::kId);
    enchant->OnEnchnat();
    EXPECT_EQ(*asked, 0);
    const auto reloads = CountReplies(_PACKET_RESPONSE_INVENTORY_INFO::kId);
    // The second close stands for a repeated press on a window that is already closing; the
    // inventory must still be asked for just once.
    enchant->OnClose();
    enchant->OnClose();
    EXPECT_EQ(*reloads, 1);
    Network::Packets().WatchRequests({});
}

TEST_F(TrophyWindowTest, OnlyALevelGainedChangesTheStatsAndTheContestAbilities) {
    SetEssence(Price(3) + Price(4));
    Player().llAbility = {11, 12, 13};
    Player().LastAbility = {"21", "22"};
    const auto party = MakeShared<Zelqor::Struct::_DUNGEONMASTER_PARTY_INFO>();
    // The member id has to equal the player's id for SetPartyInfos to pick this entry as the
    // player's own. MyPartyInfo is then the same object as party, so later changes can be read
    // through the local pointer.
    party->memberid = static_cast<int32_t>(Player().dwPlayerID);
    InterDungeonMaster::SetPartyInfos({party});
    ASSERT_EQ(InterDungeonMaster::MyPartyInfo, party);
    party->dungeonmasterlastability = {"31"};
    const auto enchant = OpenEnchant(1);

    // A failed roll whose reply carries no ability arrays: the stats stay as they were.
    enchant->OnEnchnat();
    auto reply = Replies::Answered<_PACKET_RESPONSE_ENCHANT_TROPHY>(Zelqor::ErrorCode::ERROR_ENCHANT_FAIL);
    reply->TrophyData = Make({.nItemID = kTrophy, .nEnchant = 2, .nSlotID = 1});
    // The balance comes back unchanged, so the second attempt below can be paid for as well.
    reply->llPoint = Player().llPoint.Clone();
    Replies::Deliver(reply);
    StepFrames(3);
    EXPECT_THAT(Player().llAbility, testing::ElementsAre(11, 12, 13));
    EXPECT_THAT(Player().LastAbility, testing::ElementsAre("21", "22"));
    EXPECT_THAT(party->dungeonmasterlastability, testing::ElementsAre("31"));

    // A level gained takes what its reply carries, contest abilities that it lacks too.
    enchant->OnEnchnat();
    reply = Replies::Answered<_PACKET_RESPONSE_ENCHANT_TROPHY>();
    reply->TrophyData = Make({.nItemID = kTrophy, .nEnchant = 3, .nSlotID = 1});
    reply->llAbility = {14, 15, 16};
    reply->LastAbility = {"23", "24"};
    Replies::Deliver(reply);
    StepFrames(3);
    EXPECT_THAT(Player().llAbility, testing::ElementsAre(14, 15, 16));
    EXPECT_THAT(Player().LastAbility, testing::ElementsAre("23", "24"));
    // The success reply carries no contest abilities, and the old {"31"} must go rather than stay
    // beside the new stats. After the failed roll, the same gap in the reply left it untouched.
    EXPECT_FALSE(party->dungeonmasterlastability);
    EXPECT_EQ(Zelqor::Extensions_Struct::FindSlotID(Player().TrophyData, 1)->nEnchant, 3);
    // The party infos are static and would otherwise still be there for the next test.
    InterDungeonMaster::SetPartyInfos({});
}

TEST_F(TrophyWindowTest, TheLimitViewOpensOnlyWhenTheNextLevelIsPaidAndAimsAtTheLastOneReached) {
    const auto view = [&] { return Get<UIItemEnchantTrophyMax>("uiItemEnchantTrophyMax"); };
    // One point short of the next level, so the view must stay closed.
    SetEssence(Price(3) - 1);
    const auto enchant = OpenEnchant(1);
    view()->OnOpen(enchant->Object()->GetComponentInChildren<ItemFigureInfo>()->itemData());
    EXPECT_FALSE(view()->Object()->ActiveSelf());

    // From level 2 the sum pays for level 3 and level 4 and leaves Price(5) - 1, one point too few
    // for level 5. The view therefore aims at 4.
    SetEssence(Price(3) + Price(4) + Price(5) - 1);
    view()->OnOpen(Zelqor::Extensions_Struct::FindSlotID(Player().TrophyData, 1));
    EXPECT_TRUE(view()->Object()->ActiveSelf());
    EXPECT_EQ(view()->enchantMax, 4);
}

/// The enchant beside the local server, which drops the enchants so that a reply stays out.
class TrophyEnchantOnlineTest : public OnlineTest {
protected:
    // The order is needed: the window reads the tables and the player data, so both are loaded
    // before the interface is brought up and the window opened.
    TrophyEnchantOnlineTest() {
        LoadSampleTables();
        EnterGame("collector");
        UGUIManager::LoadManager();
        StepFrames(1);
        window = UGUIManager::Open<InterTrophy>();
        StepFrames(2);
    }

    Ref<InterTrophy> window;
};

TEST_F(TrophyEnchantOnlineTest, AHeldEnchantSendsOneAtATimeAndKeepsTheOverlayOfTheOneOut) {
    server.Drop("ENCHANT_TROPHY", 2);
    auto& player = *GameData::Inst()->UserData();
    // Entries of the list can be null, so the pointer is tested first. A trophy at level 0 is
    // wanted because the row looked up below is the one for level 1.
    const auto trophy = player.TrophyData.Find([](const auto& owned) { return owned && owned->nEnchant == 0; });
    ASSERT_TRUE(trophy);
    const auto level = TableManager::instance().mTableItemIntensionTrophy.Find(trophy->nItemID * 100 + 1);
    player.llPoint.TrySet(TableHelper::ItemPoint(level->dwConsumeItem), 1000000);
    window->uiItemInfoTrophy->SetItemNode(InventoryData::FindItemNode({trophy->nItemID, trophy->nSlotID}));
    window->uiItemInfoTrophy->OnEnchnat();
    StepFrames();
    const auto enchant = window->Object()->GetComponentInChildren<UIItemEnchantTrophy>();
    ASSERT_TRUE(enchant);

    int sent = 0;
    // The watcher holds a reference to the local counter, so it has to be removed before the test
    // body ends.
    Network::Packets().WatchRequests([&](int32_t id) { sent += id == _PACKET_RESPONSE_ENCHANT_TROPHY::kId; });
    enchant->OnEnchnat();
    StepFrames(2);
    // Makes sure that the first request is really out. Without this, a single request at the end
    // could also mean that the first press was lost and the second one sent.
    ASSERT_TRUE(Network::Packets().IsAwaiting<_PACKET_REQUEST_ENCHANT_TROPHY>());
    enchant->OnEnchnat();
    StepFrames(2);
    EXPECT_EQ(sent, 1) << "a tic while the reply is out sends nothing";
    EXPECT_TRUE(UGUIManager::GetUI<InterWait>()->Object()->ActiveSelf()) << "and leaves the overlay of that reply";
    Network::Packets().WatchRequests({});
}

/// The partner's sample player, with its wallet linked, in the trophy window.
class TrophyMintOnlineTest : public OnlineTest {
protected:
    // The wallet counts as linked before the window opens, so mint tests skip the log-in unless
    // they undo this through ShowFreeTrophyUnlinked.
    TrophyMintOnlineTest() {
        LoadSampleTables();
        EnterGame("wallet");
        UGUIManager::LoadManager();
        StepFrames(1);
        WalletDeepLinkMng::EMAIL = "known@wallet";
        WalletDeepLinkMng::_InitWallet = true;
        window = UGUIManager::Open<InterTrophy>();
        StepFrames(2);
    }

    /// The partner's page is a dialog of the desktop; its buttons confirm or cancel.
    static void LeavePage(std::string_view button) {
        ASSERT_TRUE(StepUntil([] { return static_cast<bool>(Scene::FindObject("systemDialog")); }, 5));
        EventSystem::Click(Scene::FindObject(button));
        ASSERT_TRUE(StepUntil([] { return !Scene::FindObject("systemDialog"); }, 10));
    }

    /// Shows a trophy that is not worn, with the wallet not linked yet, and gives its slot.
    int32_t ShowFreeTrophyUnlinked() {
        WalletDeepLinkMng::EMAIL.clear();
        WalletDeepLinkMng::_InitWallet = false;
        auto& player = *GameData::Inst()->UserData();
        const auto trophy = player.TrophyData.Find(
            [&](const auto& owned) { return owned && !player.nEquipTrophy.Contains(owned->nSlotID); });
        if (!trophy)
            return 0;
        window->uiItemInfoTrophy->SetItemNode(InventoryData::FindItemNode({trophy->nItemID, trophy->nSlotID}));
        StepFrames();
        return trophy->nSlotID;
    }

    Ref<InterTrophy> window;
};

TEST_F(TrophyMintOnlineTest, ATokenShowsTheOpenedOptionLinesAndTheTrophyLeavesTheGridAndTheDetails) {
    auto& player = *GameData::Inst()->UserData();
    const auto trophy = player.TrophyData.Find(
        [&](const auto& owned) { return owned && !player.nEquipTrophy.Contains(owned->nSlotID); });
    ASSERT_TRUE(trophy);
    const auto line = [](int32_t ability, int32_t point) {
        return MakeShared<Zelqor::Struct::_RANDOM_ABILITY>(
            Zelqor::Struct::_RANDOM_ABILITY{.nIndex = ability, .nPoint = point});
    };
    // Two lines open, one of which names no ability; the third is not open yet.
    constexpr int32_t kNamed = 1;
    constexpr int32_t kNameless = 99999;
    // An expansion level of 2 opens the first two of the three lines. The nameless one has no text
    // to offer and is left out, and the line with 70 points is still closed, so the request
    // carries one text, the one for 30 points.
    trophy->nExpansionLevel = 2;
    trophy->RandomAbility = {line(kNamed, 30), line(kNameless, 5), line(kNamed, 70)};
    // The key is copied now because the record is gone from the player's list by the time the grid
    // and the details are checked.
    const InvenKey key{trophy->nItemID, trophy->nSlotID};
    window->uiItemInfoTrophy->SetItemNode(InventoryData::FindItemNode(key));
    StepFrames();
    ASSERT_TRUE(window->uiItemInfoTrophy->itemData());

    window->uiItemInfoTrophy->RunCreateNFT();
    ASSERT_TRUE(StepUntil([&] { return server.Count("CREATE_NFT") == 1; }, 10));
    const nlohmann::json body = nlohmann::json::parse(server.Bodies("CREATE_NFT").at(0));
    const std::string named = TableHelper::AbilityNameValue(kNamed, 30);
    ASSERT_FALSE(named.empty());
    EXPECT_EQ(body.at("Extra"), nlohmann::json::array({named}));
    for (const char* lines : {"Equip", "DEquip"})
        for (const auto& text : body.at(lines))
            EXPECT_FALSE(text.get<std::string>().empty()) << lines;

    ASSERT_TRUE(StepUntil([&] { return !Zelqor::Extensions_Struct::FindSlotID(player.TrophyData, key.second); }, 10));
    StepFrames(2);
    EXPECT_FALSE(window->uiItemInfoTrophy->itemData()) << "the details show none";
    // The node may be missing or remain without item data; either way the grid has no trophy to
    // draw.
    const auto node = InventoryData::FindItemNode(key);
    EXPECT_FALSE(node && node->itemData) << "nor does the grid";
}

// The server's answer to the mint is held back, so that the refusal meets the region check that follows the answer and
// not the one before the request.
TEST_F(TrophyMintOnlineTest, ARegionRefusalAfterTheServerTookTheTrophyOpensNoMintAndSaysSoOnce) {
    auto& player = *GameData::Inst()->UserData();
    const auto trophy = player.TrophyData.Find(
        [&](const auto& owned) { return owned && !player.nEquipTrophy.Contains(owned->nSlotID); });
    ASSERT_TRUE(trophy);
    window->uiItemInfoTrophy->SetItemNode(InventoryData::FindItemNode({trophy->nItemID, trophy->nSlotID}));
    StepFrames();

    server.Delay("CREATE_NFT", 0.5);
    window->uiItemInfoTrophy->RunCreateNFT();
    // The server has counted the request, but its answer is still delayed. The refusal set next
    // therefore misses the first region check and meets the second.
    ASSERT_TRUE(StepUntil([&] { return server.Count("CREATE_NFT") == 1; }, 10));
    server.Refuse("checkregion", Zelqor::ErrorCode::ERROR_CAN_NOT_USE_REGION);
    ASSERT_TRUE(StepUntil([&] { return server.Count("checkregion") == 2; }, 10)) << "the region is asked again";
    StepFrames(5);
    // This is a different request from the CREATE_NFT counted above: that one hands the trophy to
    // the game server, while this one would start the mint with the partner.
    EXPECT_EQ(server.Count("createnft"), 0);
    EXPECT_FALSE(Scene::FindObject("systemDialog")) << "no partner page";
    // Exactly two texts, in either order: a repeated refusal would add a third and fail.
    EXPECT_THAT(PopupTexts(),
                testing::UnorderedElementsAre(Localize("UI_NFT_3"), Zelqor::ErrorCodeTool::GetMessage(
                                                                        Zelqor::ErrorCode::ERROR_CAN_NOT_USE_REGION)));
}

TEST_F(TrophyMintOnlineTest, AMintAskedBeforeTheLogInGoesOnAfterItAndACancelledPageGivesTheTrophyBackAtOnce) {
    auto& player = *GameData::Inst()->UserData();
    const int32_t slot = ShowFreeTrophyUnlinked();
    ASSERT_NE(slot, 0);

    // With no wallet linked, the mint stops at a prompt. Confirming it opens the log-in page, and
    // the mint carries on by itself once that page is confirmed.
    window->uiItemInfoTrophy->RunCreateNFT();
    ASSERT_THAT(PopupTexts(), testing::ElementsAre(Localize("UI_TokenExchange10")));
    ConfirmPopup();
    LeavePage("firstButton");
    ASSERT_TRUE(StepUntil([&] { return server.Count("CREATE_NFT") == 1; }, 10)) << "the mint goes on after the log-in";
    EXPECT_TRUE(WalletDeepLinkMng::_InitWallet);

    // The second page belongs to the mint itself, and cancelling it makes the game check the
    // mint's state, after which the trophy is returned.
    LeavePage("secondButton");
    ASSERT_TRUE(StepUntil([&] { return server.Count("checkmintqr") == 1; }, 10));
    EXPECT_TRUE(StepUntil(
        [&] {
            // The server's player is read anew on each try, since the trophy comes back some time
            // after the check was counted.
            const auto held = nlohmann::json::parse(server.Player()).at("TrophyData");
            return std::ranges::any_of(held, [&](const auto& each) { return each.at("nSlotID") == slot; });
        },
        5))
        << "the server has it back";
    ASSERT_TRUE(StepUntil([&] { return Zelqor::Extensions_Struct::FindSlotID(player.TrophyData, slot); }, 10))
        << "and the bag shows it in this run";
    ASSERT_TRUE(AwaitQuiet());
    // The record is looked up again after the return, not kept from before the mint, because the
    // list dropped the old entry in between.
    const auto trophy = Zelqor::Extensions_Struct::FindSlotID(player.TrophyData, slot);
    const auto node = InventoryData::FindItemNode({trophy->nItemID, slot});
    EXPECT_TRUE(node && node->itemData);
    EXPECT_TRUE(window->uiInventoryTrophy->inventory->GetScroller()->items.Contains(InvenKey{trophy->nItemID, slot}))
        << "the grid shows it";
    EXPECT_THAT(PopupTexts(), testing::Contains(Localize("UI_wallet_mint_given_back")));
    // A cancelled mint must not be reported as finished.
    EXPECT_EQ(server.Count("finishmintqr"), 0);
}

/// A mint that waits for the wallet's log-in, and what became of the prompt that asked for that log-in.
class MintAwaitingLogIn : public TrophyMintOnlineTest, public testing::WithParamInterface<std::string_view> {};

// Only the log-in that the mint's own prompt started takes the trophy: after any other, the player has not been asked.
TEST_P(MintAwaitingLogIn, ALaterLogInOfTheWalletMintsNothing) {
    const int32_t slot = ShowFreeTrophyUnlinked();
    ASSERT_NE(slot, 0);
    window->uiItemInfoTrophy->RunCreateNFT();
    ASSERT_THAT(PopupTexts(), testing::ElementsAre(Localize("UI_TokenExchange10")));

    // The value "anotherLogIn" matches neither branch, which leaves the prompt open and
    // unanswered.
    const std::string_view fate = GetParam();
    if (fate == "closed") {
        // The back key closes every popup, and the close button gives no answer.
        MessageBox::Clear();
    } else if (fate == "notBegun") {
        // The log-in is refused at its first step, so confirming the prompt leads to no page. The
        // mint that waited for it must be forgotten then, not kept for a later log-in.
        server.Answer("getqid", R"({"status":false,"message":"busy"})");
        ConfirmPopup();
        ASSERT_TRUE(AwaitQuiet());
        EXPECT_EQ(server.Count("getqid"), 1);
    }
    // Otherwise the prompt stays unanswered while the wallet window starts a log-in of its own.
    WalletDeepLinkMng::instance()->OnClickWalletLogin({});
    LeavePage("firstButton");
    // The later log-in really has to succeed; otherwise the absence of a mint would prove nothing.
    ASSERT_TRUE(StepUntil([] { return WalletDeepLinkMng::_InitWallet; }, 10));
    ASSERT_TRUE(AwaitQuiet());
    // Extra frames after the traffic has settled give a mint that was wrongly kept time to show up
    // before the count is read.
    StepFrames(5);
    EXPECT_EQ(server.Count("CREATE_NFT"), 0);
    EXPECT_TRUE(Zelqor::Extensions_Struct::FindSlotID(GameData::Inst()->UserData()->TrophyData, slot));
}

// The values double as test names, so they must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Trophy, MintAwaitingLogIn, testing::Values("closed", "notBegun", "anotherLogIn"),
                         [](const auto& info) { return std::string(info.param); });

} // namespace
