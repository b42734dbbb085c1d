/*
 * Shows the screens that combine equipment, accessories, pets, slates, cards and trophies, and the
 * one that exchanges slates. Views put copies into the player's lists with Give where they need
 * them, then load the screen into a freshly opened inventory and press its buttons. Screens whose
 * OnOpen takes no argument go through OpenScreen, and the others are opened by hand or through
 * OpenTrade. Items must be given before the inventory opens.
 */
#include "enhance/combine/UICombineAccessory.h"
#include "enhance/combine/UICombineFigure.h"
#include "enhance/combine/UICombineGoldCard.h"
#include "enhance/combine/UICombineKeeperCard.h"
#include "enhance/combine/UICombinePet.h"
#include "enhance/combine/UICombineSlate.h"
#include "enhance/combine/UICombineTrophy.h"
#include "enhance/combine/UIItemCombine.h"
#include "enhance/combine/UISlateExchange.h"
#include "enhance/combine/UISlateExchangeSlot.h"
#include "flow/state/GameData.h"
#include "flow/state/inventory/InventoryData.h"
#include "gallery/Gallery.h"
#include "inventory/InterInventory.h"
#include "inventory/grids/Inventory.h"
#include "inventory/slots/ItemSlot.h"
#include "protocol/Enums.h"
#include "protocol/Extensions_Struct.h"
#include "protocol/state/player/ItemData.h"
#include "protocol/state/player/UserData.h"
#include "support/Frames.h"
#include "ui/popups/InterWait.h"

using namespace Zelqor::Enum;
using Player = Zelqor::Struct::_USER_DATA;

namespace {

// Ids next to each other are used as neighbouring pieces: the combine view also gives 10002, one
// above this.
constexpr int32_t kRookieSword = 10001;
constexpr int32_t kLastSword = 10032;
constexpr int32_t kFireSlate = 200101;

/// Puts copies into one of the player's lists.
void Give(int32_t itemID, int64_t count,
          SharedList<Shared<Zelqor::Struct::_ITEM_DATA>> Player::* list = &Player::ItemData, int32_t slotID = 0,
          int32_t enchant = 0) {
    const auto item = MakeShared<Zelqor::Struct::_ITEM_DATA>();
    item->nItemID = itemID;
    item->nCount = count;
    item->nSlotID = slotID;
    item->nEnchant = enchant;
    item->Safety();
    // A reference into the user data, so that a list made here for a player without one is kept
    // there.
    auto& items = (*GameData::Inst()->UserData()).*list;
    if (!items)
        items = Zelqor::Extensions_Struct::ItemList::Make();
    Zelqor::Extensions_Struct::UpdateItemData(items, item);
    // Both summaries are refreshed after each call, whichever list was changed, so the window
    // opened next sees the new counts.
    InventoryData::UpdateItemData();
    InventoryData::UpdateAccessoryData();
}

/// No server answers the window's refresh here.
Ref<InterInventory> OpenInventory() {
    const auto window = UGUIManager::Open<InterInventory>();
    // Without a reply to end it, the wait popup would cover the screen being shown.
    InterWait::Show(false);
    StepFrames(2);
    return window;
}

// Works for any screen that has a kTemplate path and an OnOpen without arguments. The frames after
// OnOpen let the screen build its cells before a view presses a button.
template <class Screen>
Ref<Screen> OpenScreen() {
    const Ref<Screen> screen = OpenInventory()->LoadUI<Screen>(Screen::kTemplate);
    screen->OnOpen();
    StepFrames(2);
    return screen;
}

Ref<UISlateExchange> OpenTrade() {
    const Ref<UISlateExchange> trade = OpenInventory()->LoadUI<UISlateExchange>(UISlateExchange::kTemplate);
    trade->OnOpen(1071);
    StepFrames(2);
    return trade;
}

} // namespace

/// 2,500 copies: the picker offers all the combines that they make.
GALLERY_VIEW(UIItemCombine) {
    Give(kRookieSword, 2500);
    Give(kRookieSword + 1, 12);
    const Ref<InterInventory> window = OpenInventory();
    // The grid is turned to weapons first, so the page behind the popup matches the sword being
    // combined.
    window->GetInventory()->ChangeType(ITEMTYPE_EQUIP_ITEM, EQUIPSLOT_WEAPON);
    StepFrames(2);
    window->LoadUI<UIItemCombine>(UIItemCombine::kTemplate)->OnOpen(kRookieSword);
}

/// The last piece, which has nothing to combine into.
GALLERY_VIEW(UIItemCombine_Last) {
    Give(kLastSword, 3);
    OpenInventory()->LoadUI<UIItemCombine>(UIItemCombine::kTemplate)->OnOpen(kLastSword);
}

/// Two groups of combs and a part of a third picked.
GALLERY_VIEW(UICombineAccessory) {
    Give(50011, 12, &Player::AccData);
    Give(50021, 3, &Player::AccData);
    OpenScreen<UICombineAccessory>()->OnAutoLineup();
}

/// The grades of the automatic series asked.
GALLERY_VIEW(UICombineAccessory_Grades) {
    Give(50011, 12, &Player::AccData);
    OpenScreen<UICombineAccessory>()->OnAutoCombine();
}

GALLERY_VIEW(UICombinePet) {
    // Nothing is given here, so the screen shows what the sample player already has; the figure,
    // card and trophy views do the same.
    OpenScreen<UICombinePet>();
}

GALLERY_VIEW(UICombineSlate) {
    Give(kFireSlate, 7);
    // A second slate id, 200201, beside 200101, so the automatic line-up has two kinds to choose
    // from.
    Give(kFireSlate + 100, 4);
    const Ref<UICombineSlate> screen = OpenInventory()->LoadUI<UICombineSlate>(UICombineSlate::kTemplate);
    screen->OnOpen(1071);
    // The line-up is asked for only after the screen has had frames to build its list.
    StepFrames(2);
    screen->OnAutoLineup();
}

GALLERY_VIEW(UICombineFigure) {
    OpenScreen<UICombineFigure>();
}

GALLERY_VIEW(UICombineGoldCard) {
    OpenScreen<UICombineGoldCard>();
}

GALLERY_VIEW(UICombineKeeperCard) {
    OpenScreen<UICombineKeeperCard>();
}

/// Its two empty places.
GALLERY_VIEW(UICombineTrophy) {
    OpenScreen<UICombineTrophy>();
}

GALLERY_VIEW(UISlateExchange) {
    Give(kFireSlate, 12);
    Give(kFireSlate + 100, 3);
    OpenTrade();
}

/// Fire's first slate, with water's chosen to take its place.
GALLERY_VIEW(UISlateExchangeSlot) {
    Give(kFireSlate, 12);
    Give(kFireSlate + 1000, 2);
    const Ref<UISlateExchange> trade = OpenTrade();
    // The cell named tier0 is passed as if it had been tapped, which opens the exchange popup for
    // that slate.
    trade->OpenSlot(trade->Object()->FindDescendant("tier0")->GetComponent<ItemSlot>());
}

GALLERY_VIEW(UISlateExchangeSlot_Confirm) {
    Give(kFireSlate, 12);
    Give(kFireSlate + 1000, 2);
    const Ref<UISlateExchange> trade = OpenTrade();
    trade->OpenSlot(trade->Object()->FindDescendant("tier0")->GetComponent<ItemSlot>());
    // A frame passes between opening the popup and looking for its cells, so that target0 is there
    // to be found.
    StepFrames();
    const auto target = trade->Object()->FindDescendant("target0")->GetComponent<ItemSlot>();
    // The target is chosen through the cell's own handler before OnExchange, because the exchange
    // needs a chosen slate to ask about.
    target->onClickSlot(target);
    trade->Object()->GetComponentInChildren<UISlateExchangeSlot>()->OnExchange();
}
