/*
 * Opens the pass window over the sample player's passes and checks which pass it shows, what can
 * be claimed or bought there, and how it follows changed records and replies. Tests arrange the
 * player's steps in place, open the window, step frames and read its widgets. A step's values are
 * 0 for closed, 1 for open to claim and 2 for claimed, the premium one counting only for a bought
 * pass. Changes made while the window is open need UpdateTable or a delivered reply before they
 * show.
 */
#include "economy/passes/InterBuffList.h"
#include "economy/passes/InterPassShop.h"
#include "economy/passes/PassReward.h"
#include "economy/shop/ShopItem.h"
#include "economy/wallet/WalletDeepLinkMng.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/ScrollView.h"
#include "engine/widgets/controls/Toggle.h"
#include "engine/widgets/layout/Layout.h"
#include "flow/startup/Purchase.h"
#include "flow/startup/StartupServices.h"
#include "protocol/Extensions_Packet.h"
#include "protocol/packets/contents/ShopPackets.h"
#include "protocol/state/player/TimedData.h"
#include "support/Frames.h"
#include "support/Passes.h"
#include "support/Replies.h"
#include "tables/Localize.h"
#include "tables/TableManager.h"
#include "tables/rows/items/ShopRows.h"
#include "ui/UITest.h"
#include "ui/hints/GreyedHint.h"

using namespace Zelqor::Struct;

namespace {

// The sample world's passes: two of the hero's level (six and four steps) and one of the stages (six steps).
constexpr int32_t kLevelPass = 8001, kVeteranPass = 8002, kStagePass = 9001;

class PassWindowTest : public UITest {
protected:
    PassWindowTest() {
        StartupServices::instance()->SetServices({.defaults = {{.store = Purchase::GetMarkeType()}}});
        // A linked wallet, so that the pass shop's opening offers no log-in.
        WalletDeepLinkMng::EMAIL = "ada@wallet.invalid";
    }

    // A step that is not found fails the test but leaves just this helper, since a gtest ASSERT
    // returns from the function it stands in.
    void SetStep(int32_t passID, int32_t normal, int32_t premium) const {
        const auto step = Zelqor::Extensions_Packet::Find(player->Pass, passID);
        ASSERT_TRUE(step) << passID;
        step->nNormal = normal;
        step->nPremium = premium;
    }
    /// Every step of the pass in that state.
    void SetPass(int32_t shopID, int32_t normal, int32_t premium) const {
        for (const auto& pass : player->Pass)
            if (pass->nShopID == shopID)
                for (const auto& step : pass->PassReward)
                    SetStep(step->nPassID, normal, premium);
    }
    // One purchase on record makes the pass count as bought, which opens its premium rewards to
    // claiming.
    void Bought(int32_t shopID) const {
        player->LimitShopData.Add(MakeShared<_SHOP_DATA>(_SHOP_DATA{.nShopID = shopID, .nCount = 1}));
    }
    static Ref<InterPassShop> Open() {
        const auto window = UGUIManager::Open<InterPassShop>();
        StepFrames(3);
        return window;
    }
    // The rows are keyed by step ID, and at() throws for a step without a row instead of passing
    // it off as a dead button.
    static bool ClaimLive(const Ref<InterPassShop>& window, uint32_t passID, std::string_view button) {
        return window->Rows().at(passID)->Object()->FindDescendant(button)->GetComponent<Button>()->Interactable();
    }
};

TEST_F(PassWindowTest, OpensOnTheLowestPassWithAClaimElseOnTheLast) {
    struct Case {
        std::string_view what;
        std::function<void()> arrange;
        int32_t tab;
        int32_t shown;
        std::string_view subTab;
    };
    // The cases share one player and run in this order, each on top of what the last one left.
    // Clearing the passes has to come last, because SetStep finds no step after it.
    const std::vector<Case> cases{
        {"a claim on the second level pass",
         [&] {
             // The level pass is claimed and the stage pass closed, which leaves the third step of
             // the veteran pass. That pass is the second on the first tab, hence tab 0 and sub-tab
             // pass1_2.
             SetPass(kLevelPass, 2, 0);
             SetPass(kStagePass, 0, 0);
             SetStep(800203, 1, 0);
         },
         0, kVeteranPass, "pass1_2"},
        {"nothing left anywhere",
         [&] {
             for (const int32_t pass : {kLevelPass, kVeteranPass, kStagePass})
                 SetPass(pass, 2, 0);
         },
         1, kStagePass, "pass2_1"},
        {"no pass at all", [&] { player->Pass.Clear(); }, 0, kLevelPass, "pass1_1"},
    };
    for (const Case& c : cases) {
        c.arrange();
        const auto window = Open();
        EXPECT_EQ(window->TabIndex(), c.tab) << c.what;
        EXPECT_EQ(window->ShownShopID(), c.shown) << c.what;
        EXPECT_TRUE(Get<Toggle>(c.subTab)->IsOn()) << c.what;
        EXPECT_FALSE(Find("subTabs1")->GetComponent<Row>()->Enabled()) << "two sub-tabs keep their places";
        // Closed so that the next case opens the window again and its pass is chosen anew.
        window->OnClose();
        StepFrames();
    }
}

TEST_F(PassWindowTest, TheStripOpensAtTheFirstStepWithSomethingLeft) {
    SetPass(kLevelPass, 2, 0);
    // The fifth of six steps is open and the four before it are claimed, so the strip has to
    // scroll away from its start to show it.
    SetStep(800105, 1, 0);
    const auto window = Open();
    const Rect strip = Bounds("steps");
    const Rect open = window->Rows().at(800105)->Object()->GetComponent<UIRect>()->WorldRect();
    EXPECT_GT(Get<ScrollView>("steps")->HorizontalNormalizedPosition(), 0);
    // The tolerance of 1 on both sides takes up rounding in the layout.
    EXPECT_GE(open.x, strip.x - 1);
    EXPECT_LE(open.x + open.width, strip.x + strip.width + 1) << "the open step is in sight";
}

TEST_F(PassWindowTest, OnlyPremiumRewardsLeftWaitForThePassToBeClaimedAll) {
    // Nothing left but a premium reward of the stage pass, which the window opens on as the last.
    for (const int32_t pass : {kLevelPass, kVeteranPass, kStagePass})
        SetPass(pass, 2, 0);
    // The normal reward is claimed and the premium one is open, but the pass is not bought yet, so
    // claim-all stays grey and its hint speaks of buying.
    SetStep(900101, 2, 1);
    const auto window = Open();
    ASSERT_EQ(window->ShownShopID(), kStagePass);
    const Ref<Button> claimAll = Get<Button>("buttonAllReceive");
    EXPECT_FALSE(claimAll->Interactable());
    EXPECT_EQ(claimAll->GetComponent<GreyedHint>()->Words(), Localize("UI_pass_buy_first"));
    Bought(kStagePass);
    // The purchase was written straight into the player's data, so the window has to read it again
    // before the button can change.
    window->UpdateTable();
    StepFrames(2);
    EXPECT_TRUE(claimAll->Interactable());

    // Claimed to the last reward, it says that no step has any left.
    SetStep(900101, 2, 2);
    window->UpdateTable();
    StepFrames(2);
    EXPECT_FALSE(claimAll->Interactable());
    EXPECT_EQ(claimAll->GetComponent<GreyedHint>()->Words(), Localize("UI_pass_nothing_to_claim"));
}

TEST_F(PassWindowTest, AStepWithoutARecordHasNothingToClaim) {
    // A reference, so that the removal reaches the player's own list. The row of 800102 is still
    // there to be read below; only its record is gone.
    auto& steps = player->Pass[0]->PassReward;
    steps.RemoveIf([](const auto& step) { return step->nPassID == 800102; });
    SetStep(800101, 1, 1);
    const auto window = Open();
    EXPECT_FALSE(ClaimLive(window, 800102, "buttonClaim"));
    EXPECT_FALSE(ClaimLive(window, 800102, "buttonClaimPremium"));
    EXPECT_TRUE(ClaimLive(window, 800101, "buttonClaim"));
}

TEST_F(PassWindowTest, APassWithoutItsGoodsHasNothingToBuy) {
    // The steps of the veteran pass name goods that the shop table lacks.
    TableManager::instance().mTableShopPass.Values();
    for (const uint32_t id : {800201, 800202, 800203, 800204})
        TableManager::instance().mTableShopPass[id]->dwopen = 8999;
    // Removes a window that may have been built from the unchanged table, so that Open makes a new
    // one.
    UGUIManager::RemoveUI<InterPassShop>();
    // A claim on the level pass makes the window open there, so a price is on show before the tab
    // changes.
    SetStep(800101, 1, 0);
    const auto window = Open();
    // A price button that is missing and one that is hidden both count as not shown.
    const auto priceShown = [] {
        const Ref<SceneObject> price = Find("passGoods")->FindDescendant("buttonPrice1");
        return price && price->ActiveInHierarchy();
    };
    ASSERT_EQ(window->ShownShopID(), kLevelPass);
    EXPECT_TRUE(priceShown());

    Tap("pass1_2");
    StepFrames(2);
    EXPECT_EQ(window->ShownShopID(), 8999);
    EXPECT_FALSE(priceShown()) << "the level pass's price must not stay, to buy it from here";
    EXPECT_EQ(Get<ShopItem>("passGoods")->shopID, 0);
    EXPECT_FALSE(Get<ShopItem>("passGoods")->Table());

    Tap("pass1_1");
    StepFrames(2);
    EXPECT_TRUE(priceShown()) << "back with its own pass";
}

TEST_F(PassWindowTest, AClaimAllReplyWithoutTheStepsKeepsThem) {
    int answers = 0;
    // The request goes out first, so that its callback is there for the reply to call. The reply
    // below names the pass but is given no steps, and that must not be taken as an empty pass.
    ASSERT_TRUE(InterPassShop::Send_PassRewardAll(kLevelPass, [&] { ++answers; }));
    auto reply = Replies::Answered<Zelqor::Packet::_PACKET_RESPONSE_PASS_REWARD_ALL>();
    reply->nShopID = kLevelPass;
    Replies::Deliver(reply);
    EXPECT_EQ(answers, 1);
    EXPECT_TRUE(Zelqor::Extensions_Packet::Find(player->Pass, 800101)) << "the level pass's steps are kept";
}

TEST_F(PassWindowTest, ASubTabShowsItsPassAndFourOfThemPackTheirRow) {
    // Four sub-tabs on the level tab.
    SamplePasses::MakeFourLevelPasses();
    UGUIManager::RemoveUI<InterPassShop>();
    const auto window = Open();
    // Four sub-tabs switch on the row that packs them, while the stage tab beside it keeps its
    // fixed places.
    EXPECT_TRUE(Find("subTabs1")->GetComponent<Row>()->Enabled());
    EXPECT_FALSE(Find("subTabs2")->GetComponent<Row>()->Enabled());
    EXPECT_TRUE(IsShown("pass1_4"));

    Tap("pass1_2");
    StepFrames(2);
    EXPECT_EQ(window->ShownShopID(), kVeteranPass);
    Tap("pass1_3");
    StepFrames(2);
    EXPECT_EQ(window->ShownShopID(), kStagePass);
}

TEST_F(PassWindowTest, AClaimClearsTheDotsOfItsPass) {
    // The first step of the level pass to claim, and nothing else.
    SetStep(800101, 1, 1);
    Open();
    const Ref<SceneObject> levelDot = Find("tabLevel")->FindDescendant("RedDot");
    ASSERT_TRUE(levelDot);
    // Gives the dots time to refresh before they are read, here and after the reply.
    StepSeconds(1.5);
    EXPECT_TRUE(levelDot->ActiveSelf());

    const auto window = UGUIManager::GetOpened<InterPassShop>();
    // Claims through the row, so that a request is awaited when the reply is delivered.
    window->Rows().at(800101)->OnReward();
    auto reply = Replies::Answered<Zelqor::Packet::_PACKET_RESPONSE_PASS_REWARD>();
    reply->nShopID = kLevelPass;
    reply->nPassID = 800101;
    reply->nNormal = 2;
    // The premium reward stays open in the reply. As the pass is not bought, it must not keep the
    // dot lit.
    reply->nPremium = 1;
    Replies::Deliver(reply);
    StepSeconds(1.5);
    EXPECT_FALSE(levelDot->ActiveSelf());
}

TEST_F(PassWindowTest, TheBuffListPutsWhatCannotBeBoughtFirst) {
    // The sold buff 17001 and the given one 17002, which is listed while the player has it.
    const DateTime end = game->GetServerDateTimeNow().AddSeconds(3600);
    const auto buff = MakeShared<_BUFF_DATA>();
    buff->nBuffID = TableManager::instance().mTableShop[17002]->dwBuff.At(0);
    // The end is stored as two plain numbers. A time of 09:05:07 becomes "090507" and then 90507,
    // as std::stoi drops the leading zero.
    buff->nDate = std::stoi(end.ToString("yyyyMMdd"));
    buff->nTime = std::stoi(end.ToString("HHmmss"));
    player->BuffData.Add(buff);
    UGUIManager::Open<InterBuffList>();
    StepFrames(2);

    std::vector<std::string> listed;
    // Hidden cells are passed over, and the last six characters of a cell's name serve as its ID.
    // The order of the children is the order in the list.
    for (SceneObject* cell : Find("buff")->Parent()->ChildrenView())
        if (cell->ActiveSelf())
            listed.push_back(cell->Name().substr(cell->Name().size() - 6));
    EXPECT_EQ(listed, (std::vector<std::string>{"017002", "017001"}));
}

} // namespace
