#include "economy/passes/InterBuffList.h"
#include "economy/passes/InterPassShop.h"
#include "economy/passes/InterPopupShop.h"
#include "economy/passes/InterSpecialShop.h"
#include "engine/widgets/UIInspector.h"
#include "flow/startup/Purchase.h"
#include "flow/startup/StartupServices.h"
#include "flow/state/GameData.h"
#include "gallery/Gallery.h"
#include "protocol/Extensions_Packet.h"
#include "protocol/state/player/TimedData.h"
#include "protocol/state/player/UserData.h"
#include "support/Frames.h"
#include "support/Passes.h"
#include "tables/TableManager.h"
#include "tables/rows/InterfaceRows.h"
#include "tables/rows/items/ShopRows.h"
#include "ui/popups/InterToast.h"

#include <gtest/gtest.h>

using namespace Zelqor::Struct;

namespace {

constexpr int32_t kUnlockingZone = 100201;
/// The notice of what stage 3-1 opens.
constexpr uint32_t kMercenariesOpen = 10009;

_USER_DATA& Player() {
    return *GameData::Inst()->UserData();
}

void SellHere() {
    StartupServices::instance()->SetServices({.defaults = {{.store = Purchase::GetMarkeType()}}});
}

void SetStep(int32_t passID, int32_t normal, int32_t premium) {
    if (const auto step = Zelqor::Extensions_Packet::Find(Player().Pass, passID)) {
        step->nNormal = normal;
        step->nPremium = premium;
    }
}

void Bought(int32_t shopID) {
    Player().LimitShopData.Add(MakeShared<_SHOP_DATA>(_SHOP_DATA{.nShopID = shopID, .nCount = 1}));
}

/// A claimed step, one to claim and the rest still to reach.
void SomeStepsDone() {
    SellHere();
    SetStep(800101, 2, 1);
    SetStep(800102, 1, 1);
    SetStep(900101, 1, 1);
}

} // namespace

GALLERY_OPENS(InterPassShop) {
    SomeStepsDone();
    UGUIManager::Open<InterPassShop>();
}

GALLERY_VIEW(InterPassShop_Stage) {
    SomeStepsDone();
    const auto window = UGUIManager::Open<InterPassShop>();
    Gallery::Choose(window->Object(), "tabStage");
}

/// The pass bought: its premium rewards are open, and one has been claimed.
GALLERY_VIEW(InterPassShop_Bought) {
    SomeStepsDone();
    Bought(8001);
    SetStep(800101, 2, 2);
    UGUIManager::Open<InterPassShop>();
}

GALLERY_VIEW(InterPassShop_Veteran) {
    SomeStepsDone();
    const auto window = UGUIManager::Open<InterPassShop>();
    Gallery::Choose(window->Object(), "pass1_2");
}

/// Four passes of the hero's level (the stage pass's steps taken for two more) share the sub-tabs' row.
GALLERY_VIEW(InterPassShop_FourPasses) {
    SomeStepsDone();
    SamplePasses::MakeFourLevelPasses();
    UGUIManager::RemoveUI<InterPassShop>();
    UGUIManager::Open<InterPassShop>();
}

GALLERY_OPENS(InterSpecialShop) {
    SellHere();
    Player().nMaxZone = kUnlockingZone;
    UGUIManager::Open<InterSpecialShop>();
}

/// Nothing on sale here.
GALLERY_VIEW(InterSpecialShop_Empty) {
    UGUIManager::Open<InterSpecialShop>();
}

GALLERY_OPENS(InterBuffList) {
    SellHere();
    UGUIManager::Open<InterBuffList>();
}

GALLERY_VIEW(InterBuffList_Empty) {
    UGUIManager::Open<InterBuffList>();
}

namespace {

void OfferNewGoods() {
    SellHere();
    Player().nMaxZone = kUnlockingZone;
    // The popup offers only what has not been bought yet.
    const std::vector<uint32_t> offered{1301, 2101};
    Player().LimitShopData.RemoveIf([&](const auto& record) {
        return record && std::ranges::find(offered, static_cast<uint32_t>(record->nShopID)) != offered.end();
    });
    UGUIManager::Open<InterPopupShop>(offered);
}

} // namespace

GALLERY_OPENS(InterPopupShop) {
    OfferNewGoods();
}

// A battle's start brings both the offer and what the stage before it opened. The two are windows of their own, which
// the gallery's checks let cover each other, so the view looks itself that the notice keeps clear of the offer.
GALLERY_VIEW(InterPopupShop_WithNotice) {
    OfferNewGoods();
    const Ref<InterPopupShop> offer = UGUIManager::GetUI<InterPopupShop>();
    Ref<InterToast> toast;
    for (const auto& notice : TableManager::instance().mTableOpenNotice.Values())
        if (notice && notice->dwID == kMercenariesOpen)
            toast = UGUIManager::Open<InterToast>(notice);
    ASSERT_TRUE(toast);
    StepSeconds(1);
    const std::optional<Rect> banner = UIInspector::VisibleRect(toast->Object()->Child(0));
    ASSERT_TRUE(banner);
    for (const std::string_view part : {"textTitle", "offer"}) {
        const std::optional<Rect> lies = UIInspector::VisibleRect(offer->Object()->FindDescendant(part));
        EXPECT_TRUE(lies && !lies->Overlaps(*banner)) << "the notice lies on the offer's " << part;
    }
}
