/*
 * Stages the shop window for the gallery, one block for each tab or panel shown. The views go
 * through OpenOn, which fills the player's data, opens the window, chooses the tab and steps
 * frames, in that order. A view that needs more then works on the window that is open, such as
 * scrolling a list or opening a panel over it. Player data that a view changes itself is set
 * before OpenOn, so that the window opens on it.
 */
#include "economy/shop/InterShop.h"
#include "economy/shop/ShopItem.h"
#include "economy/shop/UIBuyQuantity.h"
#include "economy/shop/UIRefund.h"
#include "economy/shop/UIShopView2.h"
#include "engine/widgets/controls/ListView.h"
#include "engine/widgets/controls/Toggle.h"
#include "flow/startup/StartupServices.h"
#include "flow/state/GameData.h"
#include "gallery/Gallery.h"
#include "protocol/Enums.h"
#include "protocol/state/player/UserData.h"
#include "support/Frames.h"
#include "tables/TableManager.h"

namespace {

using Zelqor::Struct::_SHOP_DATA;

constexpr int32_t kBooks = 6003;
constexpr int32_t kStones = 6002;
constexpr int32_t kFestivalSet = 4101;

/// A player with purses to show, who has bought the day's books and the first package.
Ref<InterShop> OpenOn(std::string_view tab) {
    StartupServices::instance()->SetServices({.defaults = {{.store = Market::PlayStore}}});
    const auto& player = GameData::Inst()->UserData();
    using namespace Zelqor::Enum;
    player->llPoint.TrySet(DIAMOND, 2400);
    player->llPoint.TrySet(MILEAGE, 750);
    player->llPoint.TrySet(GOLD, 1'250'000);
    // The assignment replaces the whole list, so nothing bought earlier stays on record beside
    // this entry of three books.
    player->LimitShopData = {MakeShared<_SHOP_DATA>(_SHOP_DATA{.nShopID = kBooks, .nCount = 3})};
    const Ref<InterShop> window = UGUIManager::Open<InterShop>();
    StepFrames();
    // The tab is chosen after the window has had a frame, and two more follow, so callers get a
    // window that has already run with its tab.
    Gallery::Choose(window->Object(), tab);
    StepFrames(2);
    return window;
}

} // namespace

GALLERY_OPENS(InterShop) {
    OpenOn("tab_package");
}

GALLERY_VIEW(InterShop_Growth) {
    OpenOn("tab_growth");
}

/// The day's books, bought: the stamp on their card.
GALLERY_VIEW(InterShop_SoldOut) {
    const Ref<InterShop> window = OpenOn("tab_basic");
    // The loop has no break and skips inactive lists, so a list of the same name on a hidden page
    // is left alone.
    for (const Ref<ListView>& list : window->GetComponentsInChildren<ListView>())
        if (list->Object()->ActiveInHierarchy() && list->Object()->Name() == "goods")
            list->JumpToRow(1);
    StepFrames(2);
}

GALLERY_VIEW(InterShop_Videos) {
    // Has to come before OpenOn, which opens the window.
    GameData::Inst()->UserData()->nCheckADDelete = 1;
    OpenOn("tab_ad");
}

GALLERY_VIEW(InterShop_Costumes) {
    OpenOn("tab_costume");
}

GALLERY_VIEW(InterShop_Diamonds) {
    OpenOn("tab_diamond");
}

GALLERY_VIEW(InterShop_General) {
    OpenOn("tab_basic");
}

GALLERY_VIEW(InterShop_Mileage) {
    OpenOn("tab_mileage");
}

GALLERY_VIEW(InterShop_Newcomers) {
    OpenOn("tab_newbie");
}

GALLERY_VIEW(InterShop_Masters) {
    OpenOn("tab_master");
}

GALLERY_VIEW(InterShop_Quantity) {
    const Ref<InterShop> window = OpenOn("tab_basic");
    window->uiBuyQuantity->OnOpen(TableManager::instance().mTableShop.Find(kStones), 0, {});
}

GALLERY_VIEW(InterShop_PackageDetail) {
    OpenOn("tab_package");
    // Stops at the first card with ID 4101, as one detail is enough; with no such card the view
    // stays on the plain tab.
    for (const Ref<ShopItem>& cell : UGUIManager::GetOpened<InterShop>()->Object()->GetComponentsInChildren<ShopItem>())
        if (cell->shopID == kFestivalSet) {
            cell->OnButtonDetail();
            break;
        }
}

GALLERY_VIEW(InterShop_Refund) {
    const Ref<InterShop> window = OpenOn("tab_package");
    // The notice is in Korean alone; in the other languages the button does nothing.
    if (const Ref<UIRefund> refund = window->LoadUI<UIRefund>(UIRefund::fileName))
        refund->OpenRefund();
}
