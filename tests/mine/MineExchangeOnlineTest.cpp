#include "economy/wallet/WalletDeepLinkMng.h"
#include "flow/state/GameData.h"
#include "flow/state/inventory/ItemNode.h"
#include "mine/exchange/InterMineExchange.h"
#include "mine/exchange/UIKeeperCardManager.h"
#include "protocol/Extensions_Struct.h"
#include "protocol/state/player/ItemData.h"
#include "protocol/state/player/UserData.h"
#include "support/Frames.h"
#include "support/OnlineTest.h"
#include "support/SamplePlayer.h"
#include "tables/TableManager.h"
#include "tables/rows/items/ItemRows.h"
#include "ui/panels/UGUIManager.h"

namespace {

using Mng = WalletDeepLinkMng;

/// The partner's sample player, whose guardian card may be minted, with its wallet linked and the exchange open.
class MineExchangeOnlineTest : public OnlineTest {
protected:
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
    const auto& cards = GameData::Inst()->UserData()->GuardianCardData;
    ASSERT_GE(cards.Count(), 1u);
    const auto card = cards.At(0);
    const Ref<InterMineExchange> exchange = UGUIManager::Open<InterMineExchange>();
    ASSERT_TRUE(exchange);
    StepFrames(2);
    const Ref<UIKeeperCardManager> page = exchange->GetKeeperCardManager();
    page->OnSelect(MakeShared<ItemNode>(TableManager::instance().mTableItem.Find(card->nItemID), card));
    ASSERT_TRUE(page->SelectedNode());

    page->RunCreateNFT();
    ASSERT_TRUE(StepUntil([&] { return server.Count("CREATE_NFT") == 1; }, 10))
        << server.Count("checkregion") << " " << testing::PrintToString(PopupTexts());
    StepFrames(3);
    EXPECT_FALSE(page->SelectedNode());
    EXPECT_FALSE(Zelqor::Extensions_Struct::FindSlotID(cards, card->nSlotID));
}

} // namespace
