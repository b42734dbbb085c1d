/*
 * Shared base of the panels that show an item's stars, enchant and ability lists. Opening copies
 * the player's record, finds the table row for its star level, and then fills the lists through
 * virtual methods that a derived panel can replace. The lists read their levels from the copy and
 * their abilities from the rows, so both must be in place first. A failed lookup leaves the item
 * row null and stops the opening, and later steps test that row. Closing brings the pet badges, or
 * the bag and its badges, up to date.
 */
#include "enhance/stars/UIItemUpgradeStar.h"

#include "core/GameUtils.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/graphics/Text.h"
#include "engine/world/particles/ParticleSystem.h"
#include "flow/state/GameData.h"
#include "flow/state/inventory/ItemNode.h"
#include "growth/pets/InterPet.h"
#include "growth/stats/AbilityScroll.h"
#include "inventory/InterInventory.h"
#include "inventory/details/UIItemInfo.h"
#include "inventory/grids/Inventory.h"
#include "inventory/grids/Inventory2.h"
#include "inventory/pages/UIInventoryAccessory.h"
#include "inventory/slots/ItemSlot.h"
#include "protocol/EquipSlotTool.h"
#include "protocol/Extensions_Struct.h"
#include "protocol/enums/ItemEnums.h"
#include "protocol/enums/SlotEnums.h"
#include "protocol/state/player/ItemData.h"
#include "protocol/state/player/UserData.h"
#include "tables/Localize.h"
#include "tables/TableHelper.h"
#include "tables/TableManager.h"
#include "tables/rows/items/ItemRows.h"
#include "ui/Controls.h"
#include "ui/badges/BadgeManager.h"
#include "ui/buttons/ButtonText.h"

DEFINE_TYPE(UIItemUpgradeStar);

using namespace Controls;
using namespace Zelqor::Enum;
using Zelqor::Struct::_ITEM_DATA;
namespace Items = Zelqor::Extensions_Struct;

namespace {

/// The row of an id that a sum made; a negative one has none.
template <class Row>
Shared<Row> RowOf(TableCache<uint32_t, Row>& table, int64_t id) {
    // Tested before the cast, because -1 would turn into 4294967295 and a sum beyond that would
    // wrap round to some other row's id.
    return id > 0 && id <= std::numeric_limits<uint32_t>::max() ? table.Find(static_cast<uint32_t>(id)) : nullptr;
}

// The item's type decides which of the player's two lists is searched.
Shared<_ITEM_DATA> FindOwned(int32_t nItemID) {
    const auto& player = GameData::Inst()->UserData();
    const bool accessory = Zelqor::EquipSlotTool::IsAccessory(TableHelper::GetEquipItemType(nItemID));
    return Items::Find(accessory ? player->AccData : player->ItemData, nItemID);
}

Ref<InterInventory> Window() {
    return UGUIManager::GetOpened<InterInventory>();
}

// Without the bag or its accessory page the reference is empty; FindNeighbour then finds nothing
// and both arrows are disabled.
Ref<Inventory2> AccessoryGrid() {
    const Ref<InterInventory> window = Window();
    return window && window->uiInventoryAccessory ? window->uiInventoryAccessory->inventory : Ref<Inventory2>();
}

bool IsStarredAccessory(int32_t equipSlot) {
    // Relies on the order of the slot enum: every value from the comb to the necklace counts as a
    // starred accessory, so a new value placed between them would too.
    return equipSlot >= EQUIPSLOT_COMB1 && equipSlot <= EQUIPSLOT_NEKLACE1;
}

/// The equipped accessories of the current presets: combs, rings, necklaces.
SharedList<int32_t> EquippedAccessories() {
    auto equipped = SharedList<int32_t>::Make();
    for (const int32_t slot : {EQUIPSLOT_COMB1, EQUIPSLOT_RING1, EQUIPSLOT_NEKLACE1})
        for (const int32_t id : UIInventoryAccessory::CurrentDeck(slot).places)
            equipped.Add(id);
    return equipped;
}

Color ColorOf(bool inEffect) {
    return inEffect ? AbilityValue::colorActivated : AbilityValue::colorPossible;
}

void ColorValue(const Ref<AbilityValue>& line, bool inEffect) {
    if (line && line->textValue)
        line->textValue->SetColor(ColorOf(inEffect));
}

} // namespace

// The copy exists from the start, and the setter fills it and doesn't replace it. Panels may
// therefore change its levels without touching the player's record.
UIItemUpgradeStar::UIItemUpgradeStar() : _itemNode(MakeShared<_ITEM_DATA>()) {}

void UIItemUpgradeStar::itemNode(const Shared<_ITEM_DATA>& value) {
    Items::CopyWithoutUpdate(_itemNode, value);
}

void UIItemUpgradeStar::OnOpen(int32_t nItemID) {
    // The copy must be made first, since the levels passed on the next line are read from it.
    itemNode(FindOwned(nItemID));
    OnOpen(nItemID, _itemNode->nStarGradeLevel, _itemNode->nEnchant);
}

void UIItemUpgradeStar::OnOpen(int32_t nItemID, int32_t starGrade, int32_t enchant) {
    (void)enchant; // The lists read the levels from the copy; the star level only picks the row.
    // The members of a family have consecutive ids, one for each star: a base of 5000 with 3 stars
    // is shown from row 5003. The sum is made in 64 bits and checked by RowOf.
    if (!ShowRow(int64_t{nItemID} + starGrade, nItemID))
        return;
    ShowStars(_itemNode->nStarGradeLevel == 0);
    if (IsStarredAccessory(tblItem->dwEquipItemType))
        ShowNeighbours();
    ShowLists();
}

// Clears the old rows first, so a failed lookup can't leave the previous item's behind. Both the
// item's row and its ability row are needed; if either is missing, it returns before the panel is
// raised or made active.
bool UIItemUpgradeStar::ShowRow(int64_t rowID, int32_t nItemID) {
    tblItem = nullptr;
    tblItemAbility = nullptr;
    // A panel can be reopened while an effect is still playing, and the effect belongs to what was
    // shown before.
    if (particle)
        particle->Clear();
    TableManager& tables = TableManager::instance();
    const auto row = RowOf(tables.mTableItem, rowID);
    const auto abilities = row ? tables.mTableItemAbility.Find(row->dwItemAbilityIndex) : nullptr;
    if (!row || !abilities)
        return false;
    tblItem = row;
    tblItemAbility = abilities;

    GameUtils::SetAsLastSibling(Object());
    Object()->SetActive(true);
    baseItemID = nItemID;
    // The slot gets the id that was asked for, while tblItem is the row of the star level.
    itemSlot->SetTableCount(nItemID, _itemNode->nCount);
    itemSlot->SetItemData(_itemNode);
    return true;
}

void UIItemUpgradeStar::ShowStars(bool none) {
    ShowStars(goEmptyStar, textStars, none ? 0 : _itemNode->nStarGradeLevel);
}

void UIItemUpgradeStar::ShowStars(const Ref<SceneObject>& none, const Ref<Text>& count, int32_t stars) {
    SetActive(none, stars <= 0);
    if (!count)
        return;
    // The text's parent is switched with it, so what surrounds the number disappears along with it
    // at 0 stars.
    count->Object()->Parent()->SetActive(stars > 0);
    count->SetText(stars > 0 ? Localize("UI_stars_count", stars) : std::string());
}

// Call it only after ShowRow has succeeded: the lists use tblItem and tblItemAbility without
// testing them.
void UIItemUpgradeStar::ShowLists() {
    EquipAbility();
    EnchnatAbility();
    HaveAbility();
    EquipSetAbility();
    UpdateCondition();
}

// Stepping through the accessories

bool UIItemUpgradeStar::IsGradeMiracle(const Ref<ItemSlot>& n) {
    // True for an item below the miracle grade; false at that grade or above it, and for a slot
    // without a row.
    return n && n->tbl && n->tbl->dwGradeMain < ITEMGRADE_MIRACLE;
}

bool UIItemUpgradeStar::IsGradeMiracle(const Shared<ItemNode>& n) {
    return n && n->tbl && n->tbl->dwGradeMain < ITEMGRADE_MIRACLE;
}

Shared<ItemNode> UIItemUpgradeStar::FindNeighbour(int32_t direction) const {
    const Ref<Inventory2> grid = AccessoryGrid();
    if (!grid || !tblItem)
        return nullptr;
    // The search starts from the family's base, so a panel that shows row 5003 looks for the
    // neighbours of 5000.
    const InvenKey key{TableHelper::GetAccessoryBaseItem(static_cast<int32_t>(tblItem->dwID)), 0};
    const auto condition = [](const Shared<ItemNode>& node) { return IsGradeMiracle(node); };
    return direction < 0 ? grid->FindPre(key, condition) : grid->FindNext(key, condition);
}

// Uses the same search as the taps, so an arrow is enabled just when a step in its direction would
// find an item.
void UIItemUpgradeStar::ShowNeighbours() {
    preBtn->SetInteractable(FindNeighbour(-1) != nullptr);
    nextBtn->SetInteractable(FindNeighbour(+1) != nullptr);
}

void UIItemUpgradeStar::OnPre() {
    // Searched afresh at the tap, as the grid may have changed since the arrows were set. The
    // node's row needs no test, because the condition accepts only nodes that have one.
    if (const Shared<ItemNode> node = FindNeighbour(-1))
        OnOpen(static_cast<int32_t>(node->tbl->dwID));
}

void UIItemUpgradeStar::OnNext() {
    if (const Shared<ItemNode> node = FindNeighbour(+1))
        OnOpen(static_cast<int32_t>(node->tbl->dwID));
}

void UIItemUpgradeStar::ShowMiracleType(bool bShow) {
    SetActive(goInfo, bShow);
    SetActive(goPre, bShow);
    SetActive(goNext, bShow);
}

void UIItemUpgradeStar::OnClose() {
    Object()->SetActive(false);
    // Without a row the last opening failed, so there is no item type to choose what to refresh
    // by.
    if (!tblItem)
        return;
    const int32_t equipSlot = tblItem->dwEquipItemType;
    // Pets have their own badge check, and the bag is left alone for them.
    if (Zelqor::EquipSlotTool::IsPet(equipSlot)) {
        InterPet::BadgeAllCheck(0);
        return;
    }
    if (const Ref<InterInventory> window = Window()) {
        if (Zelqor::EquipSlotTool::IsAccessory(equipSlot)) {
            if (window->uiInventoryAccessory)
                window->uiInventoryAccessory->UpdateData(true, true);
        } else if (const Ref<Inventory> grid = window->GetInventory()) {
            grid->UpdateData(/*scrollReposition=*/false);
        }
        if (window->uiItemInfo)
            window->uiItemInfo->ResetData();
    }
    // Runs for all but pets, even when the bag isn't open.
    BadgeManager::InstanceCheckMethodName("InterInventory");
}

// The lists

void UIItemUpgradeStar::EquipAbility() {
    abilityScroll1->Clear();
    // The family's base and the two levels are passed apart, and each ability found is handed to
    // the list's own method. The starred row's id must not be used as it is, since the stars are
    // already an argument.
    TableHelper::GetAbilityAccessory(TableHelper::GetAccessoryBaseItem(static_cast<int32_t>(tblItem->dwID)),
                                     _itemNode->nStarGradeLevel, _itemNode->nEnchant,
                                     Bind(abilityScroll1, &AbilityScroll::addAbilityValue));
}

// The stars are taken off the ability index before 6 is added: from 5003 the base is 5000 and the
// row read is 5006.
void UIItemUpgradeStar::EnchnatAbility() {
    // The member with every star opens every line that the family has.
    ShowRandomLines(int64_t{TableHelper::GetAccessoryBaseItem(tblItem->dwItemAbilityIndex)} + 6);
}

// The list stays hidden unless the top member has random lines, so a family without them shows no
// empty frame.
void UIItemUpgradeStar::ShowRandomLines(int64_t topMember) {
    goAbilityScroll2->SetActive(false);
    abilityScroll2->Clear();
    const auto top = RowOf(TableManager::instance().mTableItemAbility, topMember);
    if (!top || top->dwRanAbilityMaxCount == 0)
        return;
    goAbilityScroll2->SetActive(true);
    top->GetRandomAbilityCondition([this](int32_t slot, int32_t stars) {
        // A line that opens at 3 stars shows only that requirement at 2 stars. From 3 on it shows
        // the ability that the record holds in that slot, or a blank line if it holds none.
        if (_itemNode->nStarGradeLevel < stars) {
            abilityScroll2->SetAbilityNeedLevel(Localize("IG_string_szText_308", stars));
            return;
        }
        const auto line = _itemNode->RandomAbility.At(slot);
        const Ref<AbilityValue> shown = line ? abilityScroll2->AddAbility(*line) : abilityScroll2->AddAbility(0, 0, 0);
        // An ability without an order row gives no line to colour.
        if (shown && line && line->nIndex != 0)
            shown->SetGrade(line->nGrade);
    });
}

void UIItemUpgradeStar::HaveAbility() {
    goAbilityScroll3->SetActive(false);
    abilityScroll3->Clear();
    if (tblItemAbility->dwRanAbilitybuff == 0)
        return;
    const auto buff = RowOf(TableManager::instance().mTableItemBuff, tblItemAbility->dwRanAbilitybuff);
    // A buff whose ability has no order row could not be listed, so the whole list stays hidden.
    if (!buff || !TableHelper::FindAbilityOrder(buff->dwabilityIndex.At(0)))
        return;
    goAbilityScroll3->SetActive(true);
    const Ref<AbilityValue> line =
        abilityScroll3->AddAbility(buff->dwabilityIndex.At(0), buff->dwabilitycount.At(0), 0);
    // Two things are needed: as many random abilities as the row allows, and none graded below the
    // condition. With 3 allowed and a condition of 4, grades 4, 5 and 4 activate the buff, while
    // 4, 5 and 3, or only two abilities, don't.
    const bool active = _itemNode->CountRandomAbility() == tblItemAbility->dwRanAbilityMaxCount &&
                        Items::LowGradeRandomAbility(_itemNode) >= tblItemAbility->dwRanAbilitybuffcondition;
    ColorValue(line, active);
    abilityScroll3->SetText(
        Localize("IG_string_szText_152", GameData::GetGradeName(tblItemAbility->dwRanAbilitybuffcondition)));
    abilityScroll3->SetTextToggle(false, active);
}

void UIItemUpgradeStar::EquipSetAbility() {
    ShowSetAbility(goAbilityScroll4, abilityScroll4, tblItemAbility, _itemNode);
}

void UIItemUpgradeStar::ShowSetAbility(const Ref<SceneObject>& goList, const Ref<AbilityScroll>& list,
                                       const Shared<_TABLE_ITEM_ABILITY>& abilities, const Shared<_ITEM_DATA>& item) {
    // Draws the buff as not in effect, and that look remains if there is no buff to count for or
    // the record isn't valid.
    const SetBuff shown = ShowSetBuff(goList, list, abilities ? TableHelper::GetAccessorySetBuff(abilities) : 0);
    if (!shown.buff || !Items::IsValid(item))
        return;
    // An equipped accessory of the group counts once more through the test of its own record, as the game has it.
    const int32_t count = TableHelper::GetEquipGroupCountAcc(shown.buff->dwConditionGroup, EquippedAccessories()) +
                          (Items::IsEquip(GameData::Inst()->UserData(), item->nItemID, 0) ? 1 : 0);
    const bool satisfied = count >= shown.buff->dwNeedEquip;
    list->SetTextToggle(true, satisfied);
    ColorValue(shown.line, satisfied);
}

// An empty result tells the caller that there is nothing to count. Key 0 hides the list, a missing
// buff row leaves it shown but empty, and a group without a base item shows the ability with the
// group's bare number.
UIItemUpgradeStar::SetBuff UIItemUpgradeStar::ShowSetBuff(const Ref<SceneObject>& goList,
                                                          const Ref<AbilityScroll>& list, int32_t key) {
    goList->SetActive(false);
    list->Clear();
    if (key == 0)
        return {};
    goList->SetActive(true);
    const auto buff = RowOf(TableManager::instance().mTableItemBuff, key);
    if (!buff)
        return {};
    const Ref<AbilityValue> line = list->AddAbility(buff->dwabilityIndex.At(0), buff->dwabilitycount.At(0), 0);
    // The line starts in the colour of a buff not in effect; ShowSetAbility colours it again once
    // it has counted the equipped items.
    ColorValue(line, false);
    const auto base = TableHelper::GetEquipGroupBase(buff->dwConditionGroup);
    if (!base) {
        list->SetText(Format("ConditionGroup:{0}", buff->dwConditionGroup));
        return {};
    }
    const auto baseID = static_cast<int32_t>(base->dwID);
    // The base item's name is wrapped in a link that carries its id, so the text itself tells
    // which item was meant.
    list->SetText(Localize("IG_item_buff_szkey_101", Format("<link=\"{0}\"><u>{1}</u></link>", baseID,
                                                            TableHelper::GetItemNameGradeColor(baseID))));
    list->SetTextToggle(false, false);
    return {buff, line};
}
