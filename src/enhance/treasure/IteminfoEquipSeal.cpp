/*
 * Fills the item details for two kinds of item, told apart by the equip slot in the item's table
 * row: seals and loot spoils. SetItemData sets up the buttons and toggles, and the chosen view
 * ends in UpdateAbility, which clears the scroll and adds the lines anew. A seal can be shown
 * without being owned, so a missing itemData means table values and locked lines rather than an
 * error. The option and level-up windows are loaded through the treasure window, and both report
 * back through AfterSealChange when they close.
 */
#include "enhance/treasure/IteminfoEquipSeal.h"

#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/Toggle.h"
#include "engine/widgets/graphics/Text.h"
#include "enhance/options/UIItemOption.h"
#include "enhance/treasure/InterTreasure.h"
#include "enhance/treasure/UIItemUpgradeSeal.h"
#include "enhance/treasure/UISeal.h"
#include "flow/state/GameData.h"
#include "growth/stats/AbilityScroll.h"
#include "inventory/slots/ItemSlot.h"
#include "protocol/EquipSlotTool.h"
#include "protocol/Extensions_Struct.h"
#include "protocol/enums/SlotEnums.h"
#include "protocol/state/player/ItemData.h"
#include "protocol/state/player/RelicData.h"
#include "protocol/state/player/UserData.h"
#include "tables/Localize.h"
#include "tables/TableHelper.h"
#include "tables/TableManager.h"
#include "tables/rows/items/EnhanceRows.h"
#include "tables/rows/items/ItemRows.h"
#include "tables/rows/world/MineRows.h"
#include "ui/Controls.h"
#include "ui/badges/BadgeManager.h"

DEFINE_TYPE(IteminfoEquipSeal);

using namespace Controls;
using namespace Zelqor;
using namespace Zelqor::Enum;

namespace {

/// The spoils of the loot table have no equip slot of their own.
constexpr int32_t kLootSlot = TOTAL_EQUIPSLOT;
constexpr Color kOwnedGreen{0, 1, 0, 1};
constexpr Color kNoneWhite{1, 1, 1, 1};

Struct::_USER_DATA& Player() {
    return *GameData::Inst()->UserData();
}

} // namespace

void IteminfoEquipSeal::OnCreate() {
    abilityScroll->Clear();
    uiItemInfo = GetComponentInParent<UIItemInfo>();
    if (_uiItemUpgradeSeal)
        _uiItemUpgradeSeal->Object()->SetActive(false);
    SetActive(goEnchnatSealNew, false);
    SetActive(goOptionNew, false);
}

void IteminfoEquipSeal::Init() {
    abilityScroll->Clear();
    uiItemInfo = GetComponentInParent<UIItemInfo>();
}

// Without a table row the panel stays as it was. An item that is neither a seal nor a spoil gets
// the buttons and toggles hidden, but no ability lines are built for it here.
void IteminfoEquipSeal::SetItemData() {
    if (!tbl())
        return;
    Object()->SetActive(true);
    equipSlot = tbl()->dwEquipItemType;
    const bool seal = equipSlot == EQUIPSLOT_SEAL;
    SetActive(goButtons, seal);
    SetActive(abilityScroll2, !seal);
    for (const Ref<Toggle>& toggle : toggles)
        SetActive(toggle, seal);
    SetActive(goEnchnatSealNew, false);
    SetActive(goOptionNew, false);
    if (seal) {
        const bool owned = static_cast<bool>(itemData());
        SetActive(btnOption, owned);
        SetActive(btnEnchnat, owned);
        if (btnEnchnat)
            btnEnchnat->SetInteractable(!IsEnchnatMaxLevel());
        // Read before the loop below switches the toggles off, so that the option view survives a
        // refresh or a move to another seal.
        const bool optionView = toggles.size() > kOptionView && toggles[kOptionView]->IsOn();
        for (const Ref<Toggle>& toggle : toggles)
            toggle->SetIsOnSilently(false);
        // With the toggles off, SetIsOn(true) is a real change, which lets the toggle's handler
        // reach UpdateAbility even when the same view was on before. Without enough toggles the
        // stat is drawn directly.
        if (toggles.size() > kOptionView)
            toggles[optionView ? kOptionView : kAbilityView]->SetIsOn(true);
        else
            UpdateAbility(kAbilityView);
        if (owned) {
            SetActive(goEnchnatSealNew, TableHelper::RedDotSealEnchant(itemData()));
            SetActive(goOptionNew, TableHelper::RedDotSealOption(itemData()));
        }
    } else if (equipSlot == kLootSlot) {
        UpdateAbility(kAbilityView);
    }
}

// Finds the owned seal's level by group, then its row under group * 1000 + level: group 3205 at
// level 7 gives 3205007. A missing item, record or row counts as not at the top.
bool IteminfoEquipSeal::IsEnchnatMaxLevel() const {
    if (!itemData() || !Player().RelicData)
        return false;
    for (const Shared<Struct::_SEAL_ITEM>& seal : Player().RelicData->Seal) {
        if (!seal || seal->nSealGroup != itemData()->nItemID)
            continue;
        const auto row = TableManager::instance().mTableSeal.Find(static_cast<uint32_t>(seal->nSealGroup) * 1000 +
                                                                  static_cast<uint32_t>(seal->nSealLevel));
        return row && row->dwmax == 1;
    }
    return false;
}

void IteminfoEquipSeal::OnToggle01(bool on) {
    if (on)
        UpdateAbility(kAbilityView);
}

void IteminfoEquipSeal::OnToggle02(bool on) {
    if (on)
        UpdateAbility(kOptionView);
}

// Starts from an empty scroll, so switching views adds no line twice. The view matters for seals
// alone, as a spoil has one set of lines.
void IteminfoEquipSeal::UpdateAbility(int32_t type) {
    abilityScroll->Clear();
    if (!tbl())
        return;
    const int32_t slot = tbl()->dwEquipItemType;
    if (slot == kLootSlot) {
        AddLootAbility();
        return;
    }
    if (slot != EQUIPSLOT_SEAL)
        return;
    if (type == kAbilityView)
        AddSealAbility();
    else
        AddSealOptions();
    if (abilityScroll->GetCount() == 0)
        abilityScroll->SetText(Localize("UI_NoContent"));
}

void IteminfoEquipSeal::AddSealAbility() {
    // A seal not owned has no item data, so the table's own id stands in and its stat can still be
    // looked up.
    const int32_t itemID = itemData() ? itemData()->nItemID : static_cast<int32_t>(tbl()->dwID);
    TableHelper::GetAbilitySeal(
        itemID, [scroll = abilityScroll](int32_t ability, double value) { scroll->AddAbilityInven(ability, value); });
}

// Goes through every place that the ability row allows. With 4 places, an expansion level of 2 and
// an option in place 0, the lines are that option, an empty one, and two locked ones naming the
// level each needs. For a seal not owned, all 4 are locked.
void IteminfoEquipSeal::AddSealOptions() {
    const auto row = TableManager::instance().mTableItemAbility.Find(tbl()->dwItemAbilityIndex);
    if (!row)
        return;
    const auto lockedLine = [&](int32_t place) {
        const Ref<AbilityValue> line = abilityScroll->AddAbility(0, 0, 0);
        if (line && line->textValue) {
            line->textValue->SetText(Localize("UI_relic_string25", row->GetExpansionLevel(place)));
            line->textValue->SetColor(AbilityValue::colorPossible);
        }
    };
    for (int32_t place = 0; place < row->dwRanAbilityMaxCount; ++place) {
        if (!itemData()) {
            lockedLine(place);
            continue;
        }
        const Shared<Struct::_RANDOM_ABILITY> option = itemData()->RandomAbility.At(place);
        // Tested before the expansion level, so an option already present shows even in a place
        // beyond that level.
        if (option && option->nIndex != 0)
            abilityScroll->AddAbility(*option);
        else if (place >= itemData()->nExpansionLevel)
            lockedLine(place);
        else
            abilityScroll->AddAbility(0, 0, 0);
    }
}

void IteminfoEquipSeal::AddLootAbility() {
    const auto loot = TableManager::instance().mTablePlunderAbility.Find(tbl()->dwID);
    if (!loot)
        return;
    abilityScroll->AddAbility(loot->dwAbilityIndex, loot->dwAbilityCount, 0);
    abilityScroll->SetText(Localize("UI_Plunder_0021"));
    const Shared<Struct::_ITEM_DATA> owned =
        Extensions_Struct::Find(Player().ItemData, static_cast<int32_t>(tbl()->dwID));
    // No record counts as 0 copies. The second scroll multiplies one copy's ability by this count:
    // 3 copies of 20 give 60 in green, none give 0 in white.
    const int64_t count = owned ? owned->nCount : 0;
    if (abilityScroll2) {
        abilityScroll2->Clear();
        if (const auto ability = TableHelper::FindAbilityOrder(loot->dwAbilityIndex))
            abilityScroll2->AddAbility(ability, static_cast<double>(count * loot->dwAbilityCount),
                                       count == 0 ? kNoneWhite : kOwnedGreen);
        abilityScroll2->SetText(Localize("UI_Plunder_0023"));
    }
    if (uiItemInfo && uiItemInfo->itemSlot && uiItemInfo->itemSlot->textCount)
        uiItemInfo->itemSlot->textCount->SetText(Localize("IG_string_szText_134") + " : " + Format("{0:#,0}", count));
}

Ref<UIItemOption> IteminfoEquipSeal::SealOption() {
    if (!_sealOption)
        if (const Ref<InterTreasure> window = UGUIManager::GetUI<InterTreasure>())
            _sealOption = window->LoadUI<UIItemOption>(UIItemOption::fileName);
    return _sealOption;
}

// Static, so the windows can hold it as a callback without a reference to this panel. The seal
// list is redrawn only while the treasure window is open; the red dot is asked again either way.
void IteminfoEquipSeal::AfterSealChange(int32_t /*itemID*/) {
    if (const Ref<InterTreasure> window = UGUIManager::GetOpened<InterTreasure>())
        window->uiSeal->UpdateData();
    BadgeManager::InstanceCheck("InterTreasure.BadgeCheckSeal");
}

void IteminfoEquipSeal::OnOption() {
    if (!itemData())
        return;
    if (const Ref<UIItemOption> window = SealOption()) {
        window->OnOpen(itemData()->nItemID);
        window->onClosing = &IteminfoEquipSeal::AfterSealChange;
    }
}

Ref<UIItemUpgradeSeal> IteminfoEquipSeal::uiItemUpgradeSeal() {
    if (!_uiItemUpgradeSeal)
        if (const Ref<InterTreasure> window = UGUIManager::GetUI<InterTreasure>())
            _uiItemUpgradeSeal = window->LoadUI<UIItemUpgradeSeal>(UIItemUpgradeSeal::kTemplate);
    return _uiItemUpgradeSeal;
}

void IteminfoEquipSeal::OnEnchnat() {
    const Ref<UIItemUpgradeSeal> panel = itemData() ? uiItemUpgradeSeal() : Ref<UIItemUpgradeSeal>();
    if (!panel)
        return;
    panel->OnOpen(itemData());
    panel->onClosing = &IteminfoEquipSeal::AfterSealChange;
}
