/*
 * Plays the exchange window's card page against a test server and checks what a mint or an equip
 * does to the requests sent and to the player's card list. The fixture enters the game with the
 * wallet marked as linked; each case then opens the window, selects the first guardian card and
 * calls the page's own handlers. Replies come some frames later, so the cases wait on the server's
 * counts before they look at the list.
 */
#include "economy/wallet/WalletDeepLinkMng.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/EventSystem.h"
#include "flow/state/GameData.h"
#include "flow/state/inventory/ItemNode.h"
#include "mine/exchange/InterMineExchange.h"
#include "mine/exchange/UIKeeperCardManager.h"
#include "protocol/Extensions_Struct.h"
#include "protocol/enums/SlotEnums.h"
#include "protocol/state/player/ItemData.h"
#include "protocol/state/player/UserData.h"
#include "support/Frames.h"
#include "support/OnlineTest.h"
#include "support/SamplePlayer.h"
#include "tables/Localize.h"
#include "tables/TableManager.h"
#include "tables/rows/items/ItemRows.h"
#include "ui/panels/UGUIManager.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace {

using Mng = WalletDeepLinkMng;

/// The partner's sample player, whose guardian card may be minted, with its wallet linked and the exchange open.
class MineExchangeOnlineTest : public OnlineTest {
protected:
    // EMAIL and _InitWallet are static, so they are written straight into the manager without its
    // log-in; a case that needs the real log-in has to reset both.
    MineExchangeOnlineTest() {
        LoadSampleTables();
        EnterGame("wallet");
        UGUIManager::LoadManager();
        StepFrames(2);
        Mng::EMAIL = "known@wallet";
        Mng::_InitWallet = true;
    }
};

TEST_F(MineExchangeOnlineTest, ACardMadeAnNftLeavesTheCardsAndTheSelection) {
    // A reference to the player's own list, so the lookup at the end sees the removal; the card is
    // held apart from it, which keeps its slot id readable afterwards.
    const auto& cards = GameData::Inst()->UserData()->GuardianCardData;
    ASSERT_GE(cards.Count(), 1u);
    const auto card = cards.At(0);
    const Ref<InterMineExchange> exchange = UGUIManager::Open<InterMineExchange>();
    ASSERT_TRUE(exchange);
    StepFrames(2);
    const Ref<UIKeeperCardManager> page = exchange->GetKeeperCardManager();
    page->OnSelect(MakeShared<ItemNode>(TableManager::instance().mTableItem.Find(card->nItemID), card));
    ASSERT_TRUE(page->SelectedNode());

    // The mint's reply comes late, as from a busy server.
    server.Delay("CREATE_NFT", 0.2);
    page->RunCreateNFT();
    ASSERT_TRUE(StepUntil([&] { return server.Count("CREATE_NFT") == 1; }, 10))
        << server.Count("checkregion") << " " << testing::PrintToString(PopupTexts());
    // The card leaves with the mint's reply.
    ASSERT_TRUE(AwaitReplies());
    EXPECT_FALSE(page->SelectedNode());
    EXPECT_FALSE(Zelqor::Extensions_Struct::FindSlotID(cards, card->nSlotID));
}

TEST_F(MineExchangeOnlineTest, ACardWhoseMintPageIsCancelledIsBackAmongTheCardsAtOnce) {
    // Serves for two dialogs in turn, the log-in page and later the mint page, as both appear
    // under the same object name.
    const auto pageShown = [] { return static_cast<bool>(Scene::FindObject("systemDialog")); };
    // The card page is the base's, which loads the cards again.
    nlohmann::ordered_json base = nlohmann::ordered_json::parse(server.Player()).at("Arcana");
    base["nState"] = 1;
    server.EditPlayer(nlohmann::ordered_json{{"fields", {{"Arcana", base}}}}.dump());
    // The partner's pages want the wallet that a log-in links.
    Mng::EMAIL.clear();
    // Without this reset the wait for _InitWallet below would be met at once by the value the
    // constructor set.
    Mng::_InitWallet = false;
    Mng::instance()->OnClickWalletLogin({});
    ASSERT_TRUE(StepUntil(pageShown, 10));
    EventSystem::Click(Scene::FindObject("firstButton"));
    ASSERT_TRUE(StepUntil([] { return Mng::_InitWallet; }, 10));
    const auto& cards = GameData::Inst()->UserData()->GuardianCardData;
    ASSERT_GE(cards.Count(), 1u);
    const auto card = cards.At(0);
    // Kept as a number, because the returned card is looked up by its slot and need not be the
    // same object.
    const int32_t slot = card->nSlotID;
    const Ref<InterMineExchange> exchange = UGUIManager::Open<InterMineExchange>();
    StepFrames(2);
    const Ref<UIKeeperCardManager> page = exchange->GetKeeperCardManager();
    page->OnSelect(MakeShared<ItemNode>(TableManager::instance().mTableItem.Find(card->nItemID), card));

    page->RunCreateNFT();
    ASSERT_TRUE(StepUntil(pageShown, 10));
    // The card is already out of the list while the mint page is still open, so the cancel has
    // something to give back.
    EXPECT_FALSE(Zelqor::Extensions_Struct::FindSlotID(cards, slot));
    EventSystem::Click(Scene::FindObject("secondButton"));
    ASSERT_TRUE(StepUntil([&] { return server.Count("checkmintqr") == 1; }, 10));
    ASSERT_TRUE(StepUntil([&] { return Zelqor::Extensions_Struct::FindSlotID(cards, slot); }, 10));
    ASSERT_TRUE(AwaitQuiet());
    EXPECT_THAT(PopupTexts(), testing::Contains(Localize("UI_wallet_mint_given_back")));
}

TEST_F(MineExchangeOnlineTest, ACardGoesToThePositionOfItsGradeAndOneNotEquippedIsNotTakenOff) {
    const auto card = GameData::Inst()->UserData()->GuardianCardData.At(0);
    ASSERT_TRUE(card);
    const auto row = TableManager::instance().mTableItem.Find(card->nItemID);
    const Ref<InterMineExchange> exchange = UGUIManager::Open<InterMineExchange>();
    StepFrames(2);
    const Ref<UIKeeperCardManager> page = exchange->GetKeeperCardManager();
    page->OnSelect(MakeShared<ItemNode>(row, card));
    page->OnUnequip(-1);
    StepFrames(2);
    EXPECT_EQ(server.Count("GUARDIANCARD_EQUIP"), 0) << "the card is in no place of its type";

    page->OnEquip();
    // The count runs over the whole case, so exactly one also shows that the earlier unequip sent
    // nothing late.
    ASSERT_TRUE(StepUntil([&] { return server.Count("GUARDIANCARD_EQUIP") == 1; }, 10));
    const nlohmann::json body = nlohmann::json::parse(server.Bodies("GUARDIANCARD_EQUIP").at(0));
    // Places count from 0 at grade 2: a card of grade 5 goes to place 3.
    EXPECT_EQ(body.at("nEquipSlot"), row->dwGradeMain - 2);
    // The type is sent as an offset from the monarch slot, so a card of that very type sends 0.
    EXPECT_EQ(body.at("nType"), row->dwEquipItemType - Zelqor::Enum::EQUIPSLOT_GUARDIANCARD_MONARCH);
}

} // namespace
