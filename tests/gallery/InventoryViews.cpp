#include "core/GameUtils.h"
#include "enhance/UIItemEnchnat.h"
#include "flow/state/GameData.h"
#include "flow/state/inventory/InventoryData.h"
#include "gallery/Gallery.h"
#include "inventory/InterInventory.h"
#include "inventory/boxes/UISuppliesUse.h"
#include "inventory/boxes/UISuppliesUseAll.h"
#include "inventory/grids/Inventory.h"
#include "inventory/grids/InventoryTab.h"
#include "inventory/pages/UIInventoryFigure.h"
#include "inventory/pages/UIInventorySupplies.h"
#include "inventory/slots/ItemSlot.h"
#include "protocol/Extensions_Struct.h"
#include "protocol/state/player/UserData.h"
#include "support/Frames.h"
#include "tables/TableManager.h"
#include "tables/rows/items/ItemRows.h"
#include "ui/popups/InterWait.h"

using namespace Zelqor::Enum;

namespace {

constexpr int32_t kRareSword = 10009;
constexpr int32_t kMythicSword = 10021;
constexpr int32_t kRanger = 90002;
constexpr int32_t kInnerFlame = 91001;
constexpr int32_t kDeepWell = 91002;
// The sample player's boxes.
constexpr int32_t kWeaponChest = 500001;
constexpr int32_t kJewellersChoice = 500007;

void Give(int32_t itemID, int32_t level = 0) {
    const auto item = MakeShared<Zelqor::Struct::_ITEM_DATA>();
    item->nItemID = itemID;
    item->nCount = 1;
    item->nEnchant = level;
    item->Safety();
    Zelqor::Extensions_Struct::UpdateItemData(GameData::Inst()->UserData()->ItemData, item);
}

void Wear(int32_t itemID) {
    const auto row = TableManager::instance().mTableItem.Find(itemID);
    GameData::Inst()->UserData()->nEquipItem.TrySet(row->dwEquipItemType, itemID);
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

/// The sample player has won the first two ranks, and wears the first.
GALLERY_VIEW(InterInventory_SkinToWear) {
    OpenEquipment(EQUIPSLOT_SKIN);
    StepFrames(1);
    const auto slot = GameUtils::FindChildByName(std::to_string(kRanger), InterInventory::CurrentGrid()->Object());
    slot->GetComponent<ItemSlot>()->OnClickSlot();
}

/// The sample player has none of these yet.
GALLERY_VIEW(InterInventory_Potentials) {
    Give(kInnerFlame, 3);
    Give(kDeepWell, 1);
    Wear(kInnerFlame);
    OpenEquipment(EQUIPSLOT_POTENTIAL);
}

/// The sample player owns the kimono and wears the ponytail.
GALLERY_VIEW(InterInventory_Costumes) {
    Gallery::Choose(OpenInventory()->Object(), "tabCostumes");
}

GALLERY_VIEW(InterInventory_CostumeWorn) {
    const Ref<InterInventory> window = OpenInventory();
    Gallery::Choose(window->Object(), "tabCostumes");
    window->Object()->GetComponentInChildren<InventoryTab>()->SetTab(ITEMTYPE_EQUIP_ITEM, EQUIPSLOT_COSTUME_HAIR);
}

/// The sample player wears a ring in the current preset, and owns two more and a comb and a necklace.
GALLERY_VIEW(InterInventory_Accessories) {
    const Ref<InterInventory> window = OpenInventory();
    Gallery::Choose(window->Object(), "tabAccessories");
    window->Object()->GetComponentInChildren<InventoryTab>()->SetTab(ITEMTYPE_EQUIP_ITEM, EQUIPSLOT_RING1);
}

/// The sample player has a figure of each kind, one of them worn.
GALLERY_VIEW(InterInventory_Figures) {
    Gallery::Choose(OpenInventory()->Object(), "tabFigures");
}

/// A figure that is not worn, on each of its tabs.
GALLERY_VIEW(UIItemInfo_Figure) {
    const Ref<InterInventory> window = OpenInventory();
    Gallery::Choose(window->Object(), "tabFigures");
    window->Object()->GetComponentInChildren<InventoryTab>()->SetTab(ITEMTYPE_EQUIP_ITEM, EQUIPSLOT_MONSTER_FIGURE);
    StepFrames(1);
    const auto figure = GameUtils::FindChildByName("160031", window->uiInventoryFigure->Object());
    figure->GetComponent<ItemSlot>()->OnClickSlot();
}

GALLERY_VIEW(UIItemInfo_FigureOptions) {
    Gallery::Show("UIItemInfo_Figure");
    Gallery::Choose(UGUIManager::GetUI<InterInventory>()->Object(), "tabCardOptions");
}

GALLERY_VIEW(UIItemInfo_GoldCardEnchantEffects) {
    Gallery::Choose(OpenInventory()->Object(), "tabGoldCards");
    StepFrames(1);
    Gallery::Choose(UGUIManager::GetUI<InterInventory>()->Object(), "tabCardEnchant");
}

/// The sample player wears a card of each kind, within a capacity of 8.
GALLERY_VIEW(InterInventory_GoldCards) {
    Gallery::Choose(OpenInventory()->Object(), "tabGoldCards");
}

/// The sample player has a stack of chests, a few boxes of every other kind, and pouches.
GALLERY_VIEW(InterInventory_Supplies) {
    Gallery::Choose(OpenInventory()->Object(), "tabSupplies");
}

GALLERY_VIEW(UISuppliesUse) {
    const Ref<InterInventory> window = OpenInventory();
    Gallery::Choose(window->Object(), "tabSupplies");
    window->uiSuppliesUse()->SetData(kWeaponChest);
}

/// The accessories to pick from, with how many the player has of each.
GALLERY_VIEW(UISuppliesUse_Choice) {
    const Ref<InterInventory> window = OpenInventory();
    Gallery::Choose(window->Object(), "tabSupplies");
    window->uiSuppliesUse()->SetData(kJewellersChoice);
}

GALLERY_VIEW(UISuppliesUseAll) {
    const Ref<InterInventory> window = OpenInventory();
    Gallery::Choose(window->Object(), "tabSupplies");
    StepFrames(1);
    window->uiInventorySupplies->OnUseAll();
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
