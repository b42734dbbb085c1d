/*
 * Measures how long the shop takes to open on a table of a thousand products. The sample tables
 * are loaded first, then the shop table is replaced by generated rows and its chains are linked
 * again, and the HUD is drawn once. Only the opening itself is timed, and the figure fails if no
 * products are shown.
 */
#include "economy/shop/InterShop.h"
#include "economy/shop/UIShopView2.h"
#include "engine/render/Display.h"
#include "flow/startup/StartupServices.h"
#include "protocol/state/player/UserData.h"
#include "support/Bench.h"
#include "support/Frames.h"
#include "support/SamplePlayer.h"
#include "support/Screens.h"
#include "tables/JSONManager.h"
#include "tables/TableHelper.h"
#include "tables/TableManager.h"
#include "tables/rows/items/ShopRows.h"

#include <stdexcept>

namespace {

constexpr int kRows = 1000;

/// A thousand products on the shop's first page, in chains of three and in five groups, some of them locked; the rich
/// player over the HUD.
void ShowHudWithFullShop() {
    UseVirtualTime();
    LoadSampleTables();
    std::string rows = "[";
    for (int i = 0; i < kRows; ++i) {
        const int id = 100000 + i;
        // Products 100000, 100001 and 100002 make one chain: each names the next, and the third
        // ends it with 0.
        const int next = i % 3 != 2 ? id + 1 : 0;
        // The icon is taken from row 1001 of the sample table, so the rows have to be built before
        // SetTable puts them in its place. A limit is set on each seventh product, 143 in all.
        rows += Format(R"({0}{{"dwID":{1}, "dwShopType":1, "dwShopGroup":{2}, "szShopName":"shop_1001",
            "szDescription":"shop_1001_description", "dwIcon":{3}, "dwVisible":1, "dwBuff":[0],
            "Price":[{{"dwPriceType":4, "dwPriceItemID":1, "dwPriceValue":{4}}}, {{}}],
            "Buy":[{{"dwBuyType":2, "dwBuyValue":3, "dwValueCount":500}}, {{}}], "dwNextShopID":{5},
            "dwTimeLimitType":{6}, "dwTimeLimit_Count":3, "dwEventLineUp":{7}, "dwLimit":{8}}})",
                       i == 0 ? "" : ",", id, 1 + i % 5, TableManager::instance().mTableShop[1001]->dwIcon, 100 + i,
                       next, i % 5, i % 10, i % 7 == 0 ? 300101 : 0);
    }
    rows += "]";
    JSONManager::SetTable(TableManager::instance().mTableShop, rows);
    // Works on the rows just set, so it has to follow SetTable.
    TableHelper::LineupNextShop();
    StartupServices::instance()->SetServices({.defaults = {{.store = Market::PlayStore}}});
    ShowOverHud(ReadSamplePlayer("rich"));
    // Draws the HUD before the measurement, to keep its first drawing out of the opening time.
    Display::Capture();
}

} // namespace

FIGURE("shop.open_ms") {
    ShowHudWithFullShop();
    const double elapsed = MillisecondsToFrame([] { UGUIManager::Open<InterShop>(); });
    const Ref<InterShop> shop = UGUIManager::GetOpened<InterShop>();
    if (!shop || !shop->GetShopView() || shop->GetShopView()->ShownItems().empty())
        throw std::runtime_error("the shop opened on no page of products");
    return elapsed;
}
