/*
 * Runs the shop window and the popup for new packages in a stepped UI, and checks what the
 * developer's listing and the popup's page counter show. The listing is drawn by a loop system
 * that is added once and finds the current page through Listed(). The popup gathers product ids
 * over several OnOpen calls until it is closed. Frames are stepped after an action, before the
 * result is read.
 */
#include "economy/passes/InterPopupShop.h"
#include "economy/shop/InterShop.h"
#include "economy/shop/UIShopView2.h"
#include "engine/os/files/Prefs.h"
#include "engine/render/devgui/DevGui.h"
#include "engine/time/Loop.h"
#include "engine/widgets/controls/Toggle.h"
#include "engine/widgets/graphics/Text.h"
#include "flow/startup/Purchase.h"
#include "flow/startup/StartupServices.h"
#include "ui/UITest.h"

namespace {

// The page whose listing the developer's panel shows; the panel stays in the loop for the run, and draws nothing
// once the test has let go of the page.
Ref<UIShopView2>& Listed() {
    static Ref<UIShopView2> page;
    return page;
}

class ShopListingTest : public UITest {
protected:
    ShopListingTest() {
        StartupServices::instance()->SetServices({.defaults = {{.store = Purchase::GetMarkeType()}}});
        Prefs::DeleteKey(InterPopupShop::SeenGoodsKey());
        InterPopupShop::ForgetSeenGoods();
        // A static initialiser runs once per process, however many tests construct the fixture.
        // Adding the system for each test would draw the panel several times a frame.
        static const bool added = [] {
            Loop::AddSystem(Loop::Phase::Animation, [] {
                static Rect rect{0, 0, 600, 400};
                if (const Ref<UIShopView2> page = Listed())
                    DevGui::Window("Goods", rect, [&page] { page->DrawUI(); });
            });
            return true;
        }();
        (void)added;
    }
    ~ShopListingTest() override {
        // Listed() outlives the test, so its reference would otherwise keep the page alive and
        // drawn after the test.
        Listed() = {};
        Prefs::DeleteKey(InterPopupShop::SeenGoodsKey());
        InterPopupShop::ForgetSeenGoods();
    }
};

TEST_F(ShopListingTest, TheDevelopersListingMarksThePackagesThatTheLastCheckFoundOnOffer) {
    const Ref<InterShop> window = UGUIManager::Open<InterShop>();
    StepFrames(2);
    Get<Toggle>("tab_package")->SetIsOn(true);
    StepFrames(2);
    Listed() = window->GetShopView();
    StepFrames(2);
    EXPECT_TRUE(DevGui::Locate("1301 1-2")) << "no check yet";

    // The return value is not needed: the call leaves behind the result that the listing marks
    // with "Popup".
    InterPopupShop::FindNewGoods();
    StepFrames(2);
    EXPECT_TRUE(DevGui::Locate("1301 1-2 Popup"));
    // Locate compares whole labels, or this text would be found inside "1301 1-2 Popup".
    EXPECT_FALSE(DevGui::Locate("1301 1-2"));
    EXPECT_TRUE(DevGui::Locate("1001  ")) << "a package of no stage, which no check lists";
}

TEST_F(ShopListingTest, WhatTheChecksFindWhileThePopupIsOpenJoinsItsPagesAndClosingForgetsThem) {
    const Ref<InterPopupShop> popup = UGUIManager::GetUI<InterPopupShop>();
    ASSERT_TRUE(popup);
    const auto page = [] { return Get<Text>("textPage")->GetText(); };
    popup->OnOpen({1301});
    StepFrames(2);
    EXPECT_EQ(page(), "1/1");

    popup->OnOpen({1301, 2101});
    StepFrames(2);
    EXPECT_EQ(popup->List(), (std::vector<uint32_t>{1301, 2101})) << "one already shown is not added again";
    EXPECT_EQ(page(), "1/2");
    popup->OnNext();
    // OnNext has moved to index 1, so a third id turns "2/2" into "2/3" and not "1/3".
    popup->OnOpen({1302});
    StepFrames(2);
    EXPECT_EQ(popup->Index(), 1) << "the page shown stays";
    EXPECT_EQ(page(), "2/3");

    popup->OnClose();
    StepFrames(2);
    EXPECT_TRUE(popup->List().empty());
    EXPECT_EQ(popup->Index(), 0);
    popup->OnOpen({2101});
    StepFrames(2);
    EXPECT_EQ(page(), "1/1");
}

} // namespace
