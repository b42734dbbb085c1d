/*
 * Shows one item by drawing a shared head and then handing over to the details component for its
 * type. SetItemData() stores the row, the record and the ability row before it draws, because the
 * drawing methods read them from the panel. For an owned item on a visible panel it may then
 * report the red dot, and the answer arrives later in OnSeenReported(), when another item or none
 * may be shown. ResetData() looks the record up again and goes back through SetItemData(). The
 * enchant bonus comes from the total of the whole equip slot, not from the item's own level.
 */
#include "inventory/details/UIItemInfo.h"

#include "engine/widgets/controls/Slider.h"
#include "enhance/treasure/InterTreasure.h"
#include "enhance/treasure/UILootReward.h"
#include "flow/state/GameData.h"
#include "inventory/InterInventory.h"
#include "inventory/details/ItemInfoConjurant.h"
#include "inventory/details/ItemInfoEquip.h"
#include "inventory/details/ItemInfoFigure.h"
#include "inventory/details/ItemInfoMercenary.h"
#include "inventory/details/ItemInfoSlate.h"
#include "inventory/details/ItemInfoUse.h"
#include "inventory/grids/Inventory.h"
#include "inventory/grids/Inventory2.h"
#include "inventory/pages/UIInventoryFigure.h"
#include "inventory/pages/UIInventoryGoldCard.h"
#include "protocol/EquipSlotTool.h"
#include "protocol/Extensions_Struct.h"
#include "protocol/state/player/ItemData.h"
#include "protocol/state/player/RelicData.h"
#include "protocol/state/player/UserData.h"
#include "tables/Localize.h"
#include "tables/TableManager.h"
#include "tables/rows/hero/AbilityRows.h"
#include "tables/rows/items/ItemRows.h"
#include "ui/Controls.h"
#include "ui/hints/HelpPopup.h"

DEFINE_TYPE(UIItemInfo);

using namespace Controls;
using namespace Zelqor::Enum;
using namespace Zelqor::EquipSlotTool;
namespace Items = Zelqor::Extensions_Struct;

namespace {

/// The `dwbufftype` of the bonuses for a slot's total of enchant levels.
constexpr int32_t kTotalEnchantBuff = 1;

struct BonusTexts {
    std::string_view title;
    std::string_view ability;
};
/// By equip slot, from the weapon's.
constexpr BonusTexts kBonusTexts[] = {
    {"IG_string_szText_23", "IG_item_buff_szkey_2"}, {"IG_string_szText_24", "IG_item_buff_szkey_3"},
    {"IG_string_szText_25", "IG_item_buff_szkey_4"}, {"IG_string_szText_26", "IG_item_buff_szkey_5"},
    {"IG_string_szText_27", "IG_item_buff_szkey_6"}, {"IG_string_szText_28", "IG_item_buff_szkey_7"},
    {"IG_string_szText_29", "IG_item_buff_szkey_8"},
};

const Items::User& Player() {
    return GameData::Inst()->UserData();
}

/// "+12%"; empty for a level without a bonus.
std::string BonusText(int32_t equipSlot, int32_t level) {
    // The row id is built from slot and level: slot 2 at level 3 gives 10000001 + 200000 + 3003 =
    // 10203004. A missing row and an ability that is not found both end in the empty text.
    const auto buff = TableManager::instance().mTableItemBuff.Find(10000001 + equipSlot * 100000 + level * 1001);
    const auto ability = buff ? TableHelper::FindAbilityOrder(buff->dwabilityIndex.At(0)) : nullptr;
    return ability ? "+" + ability->GetString(buff->dwabilitycount.At(0)) : "";
}

// The item id of a seal is matched against nSealGroup. Without relic data, or without a record for
// that group, the level is 0.
int32_t SealLevel(uint32_t itemID) {
    const Shared<Zelqor::Struct::_RELIC_DATA>& relics = Player()->RelicData;
    const auto seal = relics ? relics->Seal.Find([itemID](const auto& seal) {
        return seal && static_cast<uint32_t>(seal->nSealGroup) == itemID;
    })
                             : nullptr;
    return seal ? seal->nSealLevel : 0;
}

// Both kinds are held as pieces told apart by nSlotID, so code that looks one up or reports it
// uses the slot id where other items use the item id.
bool IsCard(int32_t equipSlot) {
    return IsFigure(equipSlot) || IsGoldCard(equipSlot);
}

} // namespace

void UIItemInfo::OnCreate() {
    // Follows itemID instead of simply hiding, so an item that was set before creation stays
    // visible.
    goSelectData->SetActive(itemID != 0);
    SetActive(textID, false);
}

void UIItemInfo::Init() {
    itemInfoEquip->Init();
    // Only the equipment details are a required field; the other details may be absent from a
    // template, so each is tested before use.
    if (itemInfoUse)
        itemInfoUse->Init();
    if (itemInfoFigure)
        itemInfoFigure->Init();
    if (itemInfoMercenary)
        itemInfoMercenary->Init();
    if (itemInfoConjurant)
        itemInfoConjurant->Init();
    if (itemInfoSlate)
        itemInfoSlate->Init();
    SetActive(goBaseInfo, true);
}

void UIItemInfo::Clear() {
    // An itemID of 0 is what marks the panel as empty. The row and the records stay behind, so a
    // test of tblItem does not tell whether something is shown.
    itemID = 0;
    goUnselectData->SetActive(true);
    goSelectData->SetActive(false);
    SetActive(goAdd, false);
    SetActive(itemInfoEquip, false);
    SetActive(itemInfoUse, false);
    SetActive(itemInfoFigure, false);
    SetActive(itemInfoMercenary, false);
    SetActive(itemInfoConjurant, false);
    SetActive(itemInfoSlate, false);
    textID->SetText("");
    SetActive(goBaseInfo, true);
}

// Both arguments are taken by value, so ResetData() can pass the tblItem member itself.
void UIItemInfo::SetItemData(Row tbl, Item item) {
    Clear();
    // A pack whose count has reached 0 leaves the panel empty, while a pack without a record is
    // still shown, as one not owned.
    if (!tbl || (Items::IsPackItem(tbl->dwItemType) && item && item->nCount == 0))
        return;
    itemData = std::move(item);
    tblItem = std::move(tbl);
    itemID = tblItem->dwID;
    tblItemAbility = TableManager::instance().mTableItemAbility.Find(tblItem->dwItemAbilityIndex);
    goUnselectData->SetActive(false);
    goSelectData->SetActive(true);
    DrawHead();
    ShowDetails();
    // On an inactive panel the player has not seen the item yet, so nothing is reported.
    if (itemData && Object()->ActiveInHierarchy())
        ReportSeen();
    UpdateAddAbility(tblItem->dwItemType, tblItem->dwEquipItemType);
}

void UIItemInfo::DrawHead() {
    const int32_t equipSlot = tblItem->dwEquipItemType;
    const int32_t slotID = itemData ? itemData->nSlotID : 0;
    // A card shows its slot id as well: item 500 in slot 3 reads "500 (3)".
    textID->SetText(itemData && IsCard(equipSlot) ? Format("{0} ({1})", itemID, slotID) : FormatValue(itemID));
    itemSlot->SetTable(tblItem);
    itemSlot->SetItemData(itemData);
    itemSlot->Equip(Items::IsEquip(Player(), static_cast<int32_t>(itemID), slotID));

    const bool hasLevel =
        IsEquipment(equipSlot) || equipSlot == EQUIPSLOT_SEAL || IsCard(equipSlot) || IsGuardianCard(equipSlot);
    // A seal's level is kept in its own record, not in the item's.
    const int32_t level = equipSlot == EQUIPSLOT_SEAL ? SealLevel(itemID) : itemData ? itemData->nEnchant : 0;
    // Clear() does not touch this label, so it is written for each item; the empty text removes
    // the level of the one shown before.
    SetText(textEnchnat, itemData && hasLevel ? Localize("IG_string_szText_17", level) : "");
    SetText(textGrade, GameData::GetGradeName(tblItem->dwGradeMain));
    DrawSubGrade();
}

void UIItemInfo::DrawSubGrade() {
    // A trophy's is on its slot.
    const int32_t gradeSub = tblItem->dwGradeSub;
    // With a sub-grade of 0, or for a kind not handled below, the text stays empty and the plate
    // is hidden along with it.
    std::string text;
    if (gradeSub != 0 && IsEquipment(tblItem->dwEquipItemType))
        text = Localize("IG_string_szText_9", gradeSub);
    else if (gradeSub != 0 && tblItem->dwEquipItemType == EQUIPSLOT_SEAL)
        text = Localize(Format("UI_Elixir_string{0}", gradeSub));
    SetPlateText(textGradeSub, text);
}

// Runs from SetItemData() and again once a red-dot report is answered. A kind that replaces the
// head hides goBaseInfo here, and the Clear() at the start of the next SetItemData() brings it
// back.
void UIItemInfo::ShowDetails() {
    switch (tblItem->dwItemType) {
    case ITEMTYPE_EQUIP_ITEM:
        if (IsSlate(tblItem->dwEquipItemType)) {
            SetActive(goBaseInfo, false);
            if (itemInfoSlate)
                itemInfoSlate->SetItemData();
        } else if (IsCard(tblItem->dwEquipItemType)) {
            if (itemInfoFigure)
                itemInfoFigure->SetItemData();
        } else {
            itemInfoEquip->SetItemData();
        }
        break;
    case ITEMTYPE_ABILITY_ITEM: itemInfoEquip->SetItemData(); break;
    case ITEMTYPE_MERCENARY:
    case ITEMTYPE_ELITE_MERCENARY:
        if (IsMercenary(tblItem->dwEquipItemType) && itemInfoMercenary) {
            SetActive(goBaseInfo, false);
            itemInfoMercenary->SetItemData();
        }
        break;
    case ITEMTYPE_BATTLE_CONJURANT:
        if (IsConjurant(tblItem->dwEquipItemType) && itemInfoConjurant) {
            SetActive(goBaseInfo, false);
            itemInfoConjurant->SetItemData();
        }
        break;
    default:
        if (itemInfoUse)
            itemInfoUse->SetItemData();
    }
}

// Needs a record; SetItemData() calls it only for an owned item.
void UIItemInfo::ReportSeen() {
    const int32_t mask = TableHelper::GetRedDotMask(itemData, tblItem, tblItemAbility);
    if (mask == ToInt(itemData->nRedDot))
        return;
    // The key, tab and slot are copied because the panel may show another item when the answer
    // comes. It may also be gone, hence the test of self, but the badge check runs regardless.
    const auto reported = [self = Ref(this), tabType = tblItem->TabType(), key = itemData->Key(),
                           equipSlot = tblItem->dwEquipItemType] {
        InterInventory::BadgeAllCheck(tabType);
        if (self)
            self->OnSeenReported(key, equipSlot);
    };
    if (IsFigure(tblItem->dwEquipItemType))
        InterInventory::Send_FigureReddot(itemData->nSlotID, mask, reported);
    else if (IsGoldCard(tblItem->dwEquipItemType))
        InterInventory::Send_GoldcardReddot(itemData->nSlotID, mask, reported);
    else
        InterInventory::Send_Reddot(itemData->nItemID, mask, reported);
}

void UIItemInfo::OnSeenReported(std::pair<int32_t, int32_t> key, int32_t equipSlot) {
    // With the inventory open, a card page reloads its tab, while another grid redraws just the
    // slot with this key. Without it, the slot selected in the loot window is refreshed, if there
    // is one.
    const Ref<InterInventory> window = UGUIManager::GetOpened<InterInventory>();
    if (!window && UGUIManager::IsOpened<InterTreasure>() && UILootReward::SelectSlot)
        UILootReward::SelectSlot->UpdateRedDot();
    if (window && IsFigure(equipSlot))
        window->uiInventoryFigure->inventory->ReloadTab(Inventory2::kKeepPosition);
    else if (window && IsGoldCard(equipSlot))
        window->uiInventoryGoldCard->inventory->ReloadTab(Inventory2::kKeepPosition);
    else if (window && window->GetInventory())
        if (const Ref<ItemSlot> slot = window->GetInventory()->GetItemSlot(key))
            slot->UpdateRedDot();
    // The panel may have been emptied meanwhile.
    if (itemID == 0)
        return;
    // These draw whatever is selected now, which need not be the item that was reported.
    itemSlot->UpdateRedDot();
    ShowDetails();
}

void UIItemInfo::ResetData() {
    if (!tblItem)
        return;
    const int32_t equipSlot = tblItem->dwEquipItemType;
    const auto id = static_cast<int32_t>(tblItem->dwID);
    const bool pack = Items::IsPackItem(tblItem->dwItemType);
    const Zelqor::Struct::_USER_DATA& player = *Player();
    // Ordinary items are looked up by id even if the panel had no record, so one that was just
    // gained turns into an owned one. Cards, packs and accessories need a record from before, and
    // without it the panel stays as it is.
    if (!IsCard(equipSlot) && !pack && !IsAccessory(equipSlot))
        return SetItemData(tblItem, Items::Find(player.ItemData, id));
    if (!itemData)
        return;
    if (IsCard(equipSlot)) {
        const Items::ItemList& pieces = IsFigure(equipSlot) ? player.FigureData : player.GoldCardData;
        SetItemData(tblItem, Items::FindSlotID(pieces, itemData->nSlotID));
    } else {
        SetItemData(tblItem, Items::Find(pack ? player.Inventory : player.AccData, id));
    }
}

void UIItemInfo::UpdateCount() {
    if (!itemSlot->itemData)
        return;
    // An item that is used up empties the panel, but equipment stays on show at a count of 0.
    if (itemSlot->GetCount() != 0)
        itemSlot->UpdateCount(0, 0, false);
    else if (itemSlot->tbl->dwItemType != ITEMTYPE_EQUIP_ITEM)
        Clear();
}

// Fills the lists of all slots on first use. Totals are appended in the order the table yields
// them, and the position in a list is the level, so the rows have to come in level order: 10 and
// 30 give {0, 10, 30}. A slot without rows gets an empty list, which UpdateAddAbility() takes as
// no bonus to show.
const std::vector<int32_t>& UIItemInfo::Thresholds(int32_t equipItemType) {
    if (dicTypeExp.empty())
        for (const auto& buff : TableManager::instance().mTableItemBuff.Values())
            if (buff->dwbufftype == kTotalEnchantBuff)
                dicTypeExp.try_emplace(buff->dwbufftypesub, std::vector{0}).first->second.push_back(buff->dwLvvolume);
    return dicTypeExp[equipItemType];
}

void UIItemInfo::UpdateAddAbility(int32_t ItemType, int32_t equipItemType) {
    // The range test also guards the index into kBonusTexts below, which starts at the weapon's
    // slot; a wider range needs more entries there.
    const bool shown = ItemType == ITEMTYPE_EQUIP_ITEM && equipItemType >= EQUIPSLOT_WEAPON &&
                       equipItemType <= EQUIPSLOT_NEKLACE1 && !Thresholds(equipItemType).empty();
    SetActive(goAdd, shown);
    if (!shown)
        return;
    const int64_t total = Player()->nTotalEnchant.At(equipItemType);
    // With thresholds {0, 10, 30} a total of 18 is level 1, between 10 and 30, so the points read
    // 8/20 and the slider stands at 0.4.
    const auto [level, lower, upper] = GameUtils::GetIndex(Thresholds(equipItemType), total);
    const int64_t needed = int64_t{upper} - lower;
    const BonusTexts& texts = kBonusTexts[equipItemType - EQUIPSLOT_WEAPON];
    SetText(textAddTitle, Localize(texts.title));
    SetText(textAddAbility, Localize(texts.ability) + BonusText(equipItemType, level));
    SetText(textAddLevel, Localize("IG_string_szText_17", level));
    // When no distance to a next threshold is left, a fixed text replaces the points and the
    // slider is full, which also avoids dividing by zero.
    SetText(textAddPoint, needed > 0 ? Format("{0}/{1}", total - lower, needed) : Localize("IG_string_szText_79"));
    if (sliderAdd)
        sliderAdd->SetNormalizedValue(needed > 0 ? static_cast<float>(total - lower) / static_cast<float>(needed) : 1);
}

void UIItemInfo::OnHelp() {
    // Clear() keeps tblItem, so help still follows the last item after the panel was emptied; only
    // a panel that never had one shows none.
    if (tblItem)
        ShowHelpPopup(IsAccessory(tblItem->dwEquipItemType) ? "UI_Info_szText_inven_intention_2"
                                                            : "UI_Info_szText_inven_intention_1");
}
