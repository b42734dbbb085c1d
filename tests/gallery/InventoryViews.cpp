#include "enhance/UIItemEnchnat.h"
#include "flow/state/GameData.h"
#include "flow/state/inventory/InventoryData.h"
#include "gallery/Gallery.h"
#include "inventory/InterInventory.h"
#include "inventory/grids/Inventory.h"
#include "protocol/Extensions_Struct.h"
#include "protocol/state/player/UserData.h"
#include "support/Frames.h"
#include "ui/popups/InterWait.h"

using namespace Zelqor::Enum;

namespace {

constexpr int32_t kRareSword = 10009;
constexpr int32_t kMythicSword = 10021;
constexpr int32_t kKimono = 300001;

void Give(int32_t itemID, int32_t level = 0) {
    const auto item = MakeShared<Zelqor::Struct::_ITEM_DATA>();
    item->nItemID = itemID;
    item->nCount = 1;
    item->nEnchant = level;
    item->Safety();
    Zelqor::Extensions_Struct::UpdateItemData(GameData::Inst()->UserData()->ItemData, item);
}

/// No server answers the window's refresh here.
Ref<InterInventory> OpenInventory() {
    const auto window = UGUIManager::Open<InterInventory>();
    InterWait::Show(false);
    StepFrames(2);
    return window;
}

void OpenEquipment(eEQUIPSLOT slot) {
    OpenInventory()->GetInventory()->ChangeType(ITEMTYPE_EQUIP_ITEM, slot);
}

void OpenEnchant(int32_t itemID, int32_t level) {
    Give(itemID, level);
    OpenInventory()->LoadUI<UIItemEnchnat>(UIItemEnchnat::kTemplate)->OnOpen(itemID);
}

} // namespace

GALLERY_OPENS(InterInventory) {
    OpenInventory();
}

GALLERY_VIEW(InterInventory_Armour) {
    OpenEquipment(EQUIPSLOT_ARMOR);
}

GALLERY_VIEW(InterInventory_Gauntlets) {
    OpenEquipment(EQUIPSLOT_GAUNTLET);
}

GALLERY_VIEW(InterInventory_Helmets) {
    OpenEquipment(EQUIPSLOT_HELMET);
}

GALLERY_VIEW(InterInventory_Skins) {
    OpenEquipment(EQUIPSLOT_SKIN);
}

GALLERY_VIEW(InterInventory_Potentials) {
    OpenEquipment(EQUIPSLOT_POTENTIAL);
}

GALLERY_VIEW(InterInventory_Costumes) {
    Give(kKimono);
    Gallery::Choose(OpenInventory()->Object(), "tabCostumes");
}

GALLERY_VIEW(UIItemEnchnat) {
    OpenEnchant(kRareSword, 12);
}

GALLERY_VIEW(UIItemEnchnat_AtMaximum) {
    OpenEnchant(kRareSword, 60);
}

GALLERY_VIEW(UIItemEnchnat_Expansion) {
    OpenEnchant(kMythicSword, 50);
}
