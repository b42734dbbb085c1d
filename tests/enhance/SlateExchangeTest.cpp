/*
 * Follows a slate trade from the tab through the choice of a target to the server's answer. The
 * fixture opens the inventory window, loads the trade panel into it and finds slots by their
 * object names. A trade runs in a fixed order: open an owned slate, click a target, exchange,
 * confirm. The reply is then handed straight to the packet events, and the panel must redraw from
 * it.
 */
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/Toggle.h"
#include "engine/widgets/graphics/Text.h"
#include "enhance/combine/UISlateExchange.h"
#include "enhance/combine/UISlateExchangeSlot.h"
#include "inventory/InterInventory.h"
#include "inventory/MinMaxCount.h"
#include "inventory/slots/ItemSlot.h"
#include "net/PacketManager.h"
#include "protocol/packets/player/ItemPackets.h"
#include "support/Items.h"
#include "tables/rows/items/ItemRows.h"
#include "ui/UITest.h"

using namespace SampleItems;

namespace {

// The elements lie 1000 ids apart and the tiers of one element 100 apart, which the expected ids
// below rely on.
constexpr int32_t kWaterSlate = kSlate + 1000;

/// The slate trade under the inventory window, without a server: the tests answer in its place.
class SlateExchangeTest : public UITest {
protected:
    // `window` is opened by its initializer before this body runs, and the frames let it come up
    // before a panel is loaded into it.
    SlateExchangeTest() { StepFrames(2); }

    Ref<UISlateExchange> Open(int32_t tabType) {
        trade = window->LoadUI<UISlateExchange>(UISlateExchange::kTemplate);
        trade->OnOpen(tabType);
        StepFrames();
        return trade;
    }
    Ref<SceneObject> In(std::string_view name) const { return trade->Object()->FindDescendant(name); }
    Ref<ItemSlot> Slot(std::string_view name) const { return In(name)->GetComponent<ItemSlot>(); }
    bool Takes(std::string_view name) const { return Slot(name)->GetComponent<Button>()->Interactable(); }
    /// The targets shown, by item id.
    std::vector<int32_t> Targets() const {
        std::vector<int32_t> shown;
        // A target that is hidden or has no table row is left out, so the list holds what the
        // player is offered.
        for (int i = 0; i < 6; ++i)
            if (const Ref<ItemSlot> slot = Slot(Format("target{0}", i)); slot->Object()->ActiveSelf() && slot->tbl)
                shown.push_back(static_cast<int32_t>(slot->tbl->dwID));
        return shown;
    }

    const Ref<InterInventory> window = UGUIManager::Open<InterInventory>();
    Ref<UISlateExchange> trade;
};

TEST_F(SlateExchangeTest, ARevealedTabOpensItsElementWhoseOwnedSlatesAloneTakeTaps) {
    Give({.nItemID = kSlate, .nCount = 3});
    // A record with a count of 0 differs from no record at all, and neither may take taps.
    Give({.nItemID = kSlate + 100, .nCount = 0});
    Open(1078);
    EXPECT_TRUE(In("tradeFire")->GetComponent<Toggle>()->IsOn());
    EXPECT_EQ(Slot("tier0")->tbl->dwID, uint32_t{kSlate});
    EXPECT_TRUE(Takes("tier0"));
    EXPECT_FALSE(Takes("tier1")) << "nothing left of it";
    EXPECT_FALSE(Takes("tier2")) << "never owned";

    // The same panel is opened again with another tab, so the slots must change from the fire
    // slates to the water ones.
    trade->OnOpen(1072);
    StepFrames();
    EXPECT_EQ(Slot("tier0")->tbl->dwID, uint32_t{kWaterSlate});
}

TEST_F(SlateExchangeTest, TheSlateOffersItsSixCounterpartsAndTradesAllOfItOnlyForAChosenOwnedOne) {
    Give({.nItemID = kSlate, .nCount = 5});
    Give({.nItemID = kWaterSlate, .nCount = 1});
    Open(1071);
    trade->OpenSlot(Slot("tier0"));
    StepFrames();
    ASSERT_TRUE(In("uiSlateExchangeSlot")->ActiveInHierarchy());
    EXPECT_EQ(Targets(), (std::vector<int32_t>{kWaterSlate, kSlate + 2000, kSlate + 3000, kSlate + 4000, kSlate + 5000,
                                               kSlate + 6000}))
        << "every other element, and never the slate itself";
    const Ref<MinMaxCount> picker = In("minMaxCount")->GetComponent<MinMaxCount>();
    EXPECT_EQ(picker->count(), 5) << "all of it";

    const auto panel = In("uiSlateExchangeSlot")->GetComponent<UISlateExchangeSlot>();
    // The second target, `kSlate` + 2000, is not owned. Its click chooses nothing, so the exchange
    // ends in the message instead of the confirmation.
    Slot("target1")->onClickSlot(Slot("target1"));
    panel->OnExchange();
    StepFrames(2);
    EXPECT_FALSE(In("goConfirmPopup")->ActiveSelf()) << "a slate never owned can't be chosen";
    EXPECT_TRUE(IsShown("MessagePopup") || IsShown("MessagePopup(Clone)"));
    EXPECT_EQ(TextOf("labelMessage"), "Choose one first.");

    Slot("target0")->onClickSlot(Slot("target0"));
    panel->OnExchange();
    StepFrames();
    ASSERT_TRUE(In("goConfirmPopup")->ActiveSelf());
    EXPECT_EQ(Slot("confirmTaken")->tbl->dwID, uint32_t{kWaterSlate});
    panel->OnConfirm();
    const auto reply = MakeShared<Zelqor::Packet::_PACKET_RESPONSE_SLATE_TRADE>();
    reply->nReturnCode = 1;
    // All 5 slates are traded: the source drops to 0 and the water slate goes from 1 to 6.
    reply->ItemData = {Make({.nItemID = kSlate, .nCount = 0}), Make({.nItemID = kWaterSlate, .nCount = 6})};
    // Runs the handler registered for the reply's packet id, just as an answer from the network
    // would reach it.
    Network::Packets().RunEvent(reply->nID, reply);
    StepFrames(2);
    EXPECT_FALSE(In("uiSlateExchangeSlot")->ActiveSelf()) << "none of it is left";
    EXPECT_FALSE(Takes("tier0")) << "the tab is redrawn";
    EXPECT_TRUE(IsShown("InterReward2"));
}

} // namespace
