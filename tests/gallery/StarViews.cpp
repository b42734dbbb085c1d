/*
 * Stages the panels for stars and enchants, mostly for accessories. A view first gives the player
 * currency and items, then opens the inventory through Details, and last opens a panel on an
 * item's ID. The item has to be in the player's data before that, as the panel is given the ID
 * alone. The grade-up window is a separate one, opened after the inventory.
 */
#include "enhance/stars/InterAccessoryGradeUp.h"
#include "enhance/stars/UIItemEnchnatAccessory.h"
#include "enhance/stars/UIItemEnchnatSkin2.h"
#include "enhance/stars/UIItemGradeUpAccessory.h"
#include "enhance/stars/UIItemUpgradeAccessoryInfo.h"
#include "flow/state/GameData.h"
#include "flow/state/inventory/InventoryData.h"
#include "gallery/Gallery.h"
#include "inventory/InterInventory.h"
#include "inventory/details/ItemInfoEquip.h"
#include "inventory/details/UIItemInfo.h"
#include "protocol/Enums.h"
#include "protocol/Extensions_Struct.h"
#include "protocol/state/player/ItemData.h"
#include "protocol/state/player/UserData.h"
#include "support/Frames.h"
#include "ui/popups/InterWait.h"

using namespace Zelqor::Enum;

namespace {

constexpr int32_t kRedComb = 50061;
constexpr int32_t kAncientComb = 50071;
constexpr int32_t kAncientRing = 60071;
constexpr int32_t kMiracleComb = 50081;
constexpr int32_t kPotential = 91001;

Zelqor::Struct::_USER_DATA& Player() {
    return *GameData::Inst()->UserData();
}

// Stars come before enchant: (kRedComb, 3, 1, 5) is five copies with star grade 3 and enchant 1.
void GiveAccessory(int32_t itemID, int32_t stars, int32_t enchant, int64_t copies = 1) {
    const auto item = MakeShared<Zelqor::Struct::_ITEM_DATA>();
    item->nItemID = itemID;
    item->nCount = copies;
    item->nStarGradeLevel = stars;
    item->nEnchant = enchant;
    item->Safety();
    Zelqor::Extensions_Struct::UpdateItemData(Player().AccData, item);
    // Follows the change to AccData, as it takes no argument and can only work from what is stored
    // by then.
    InventoryData::UpdateAccessoryData();
}

/// No server answers the window's refresh here.
Ref<ItemInfoEquip> Details() {
    const auto window = UGUIManager::Open<InterInventory>();
    // Comes after Open, because it is the opened window's refresh that would keep the wait popup
    // up.
    InterWait::Show(false);
    StepFrames(2);
    return window->uiItemInfo->itemInfoEquip;
}

} // namespace

GALLERY_VIEW(UIItemGradeUpAccessory) {
    Player().llPoint.TrySet(ENCHANT_STONE, 5000);
    GiveAccessory(kRedComb, 3, 1, 5);
    Details()->uiItemGradeUpAccessory()->OnOpen(kRedComb);
}

GALLERY_VIEW(UIItemGradeUpAccessory_Max) {
    GiveAccessory(kRedComb, 6, 6);
    Details()->uiItemGradeUpAccessory()->OnOpen(kRedComb);
}

GALLERY_VIEW(UIItemEnchnatAccessory) {
    Player().llPoint.TrySet(MOON_STONE, 12);
    GiveAccessory(kRedComb, 4, 2);
    Details()->uiItemEnchnatAccessory()->OnOpen(kRedComb);
}

GALLERY_VIEW(UIItemEnchnatAccessory_NeedsStar) {
    // Enchant 2 equals the 2 stars here, while the view above has 4 stars for the same enchant.
    GiveAccessory(kRedComb, 2, 2);
    Details()->uiItemEnchnatAccessory()->OnOpen(kRedComb);
}

GALLERY_VIEW(UIItemUpgradeAccessoryInfo) {
    GiveAccessory(kRedComb, 5, 3);
    Details()->uiItemUpgradeAccessoryInfo()->OnOpen(kRedComb);
}

GALLERY_VIEW(UIItemEnchnatSkin2) {
    // This item goes into ItemData and not AccData, so GiveAccessory does not serve; the same
    // steps are done here with the matching refresh.
    const auto item = MakeShared<Zelqor::Struct::_ITEM_DATA>();
    item->nItemID = kPotential;
    item->nCount = 1;
    item->Safety();
    Zelqor::Extensions_Struct::UpdateItemData(Player().ItemData, item);
    InventoryData::UpdateItemData();
    Details()->uiItemEnchnatSkin2()->OnOpen(kPotential);
}

GALLERY_OPENS(InterAccessoryGradeUp) {
    GiveAccessory(kMiracleComb, 2, 0);
    GiveAccessory(kAncientComb, 0, 0, 3);
    GiveAccessory(kAncientRing, 0, 0, 2);
    // The details are not used; the call is there to open the inventory first.
    Details();
    const auto window = UGUIManager::GetUI<InterAccessoryGradeUp>();
    window->OnOpen(kMiracleComb);
    StepFrames(2);
    // The ancient comb and ring, in 3 and 2 copies, were given before the window opened, so they
    // are there when the automatic choice is made.
    window->OnClickAuto();
}
