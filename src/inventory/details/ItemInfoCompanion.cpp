/*
 * Draws the details of a companion and turns taps on its buttons into windows or an equip request.
 * Init() has to find the UIItemInfo above first, because tbl() and itemData() read through it.
 * SetItemData() then fills the head, sets the buttons from GetStanding() and has UpdateAbility()
 * draw the chosen tab, both of which the derived panel supplies. OnEquipped() runs the same
 * drawing again after an equip.
 */
#include "inventory/details/ItemInfoCompanion.h"

#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/Toggle.h"
#include "engine/widgets/graphics/Image.h"
#include "enhance/options/OptionFamily.h"
#include "enhance/options/UIItemOption.h"
#include "growth/stats/AbilityScroll.h"
#include "growth/training/InterMercenaryTrain.h"
#include "inventory/InterInventory.h"
#include "inventory/details/ItemInfoEquip.h"
#include "inventory/grids/Inventory.h"
#include "inventory/slots/ItemSlot.h"
#include "modes/rescue/InterDungeonRescue.h"
#include "protocol/EquipSlotTool.h"
#include "protocol/state/player/ItemData.h"
#include "tables/Localize.h"
#include "tables/TableManager.h"
#include "tables/rows/items/ItemRows.h"
#include "ui/Controls.h"

DEFINE_TYPE(ItemInfoCompanion);

using namespace Controls;

using enum ItemInfoCompanion::Standing::State;

void ItemInfoCompanion::OnCreate() {
    SetActive(txtID, false);
}

void ItemInfoCompanion::Init() {
    abilityScroll->Clear();
    // Inactive parents are searched as well, so a window that is not in view yet is found.
    uiItemInfo = GetComponentInParent<UIItemInfo>(Inactive::Include);
}

void ItemInfoCompanion::SetItemData() {
    Object()->SetActive(true);
    // The parent is tested first because tbl() goes through it.
    if (!uiItemInfo || !tbl())
        return;
    SetText(txtID, FormatValue(tbl()->dwID));
    itemMercenary->SetTable(tbl());
    if (const std::optional<std::string> company = CompanyName())
        txtCompanyName->SetText(*company);
    txtMercenaryName->SetText(tbl()->ItemName());
    txtTier->SetText(Localize("UI_mercenary5", tbl()->dwGradeSub));
    SetButton();
    // A toggle that is already on raises no change, so its tab is drawn directly. Otherwise
    // switching it on is what brings the drawing about.
    const Ref<Toggle> chosen = toggles.at(static_cast<size_t>(selectedTab));
    if (chosen->IsOn())
        UpdateAbility(selectedTab);
    else
        chosen->SetIsOn(true);
}

void ItemInfoCompanion::SetButton() {
    const Standing standing = GetStanding();
    // Rescue and equip take turns by this flag. With kWaits the rescue button is in view but
    // disabled; with kEquipped the equip button is.
    const bool owned = standing.state == kOwned || standing.state == kEquipped;
    SetActive(buttons[kRescue], !owned);
    buttons[kRescue]->SetInteractable(standing.state == kCanRescue);
    SetActive(buttons[kEquip], owned);
    buttons[kEquip]->SetInteractable(standing.state == kOwned);
    buttons[kOption]->SetInteractable(owned);
    buttons[kTrain]->SetInteractable(standing.trainable);
    SetActive(goMarkNewRescue, standing.state == kCanRescue);
    SetActive(goMarkNewOption, HasEmptyOption());
}

void ItemInfoCompanion::OnToggle(int32_t tab, bool isOn) {
    if (isOn)
        selectedTab = tab;
    UpdateAbility(tab);
}

void ItemInfoCompanion::AddOptionLines(const SharedList<Shared<_TABLE_ITEM>>& companions,
                                       const UIItemInfo::Item& options, std::string_view opensWith) {
    const Shared<_TABLE_ITEM_ABILITY> ability =
        TableManager::instance().mTableItemAbility.Find(tbl()->dwItemAbilityIndex);
    if (!ability)
        return;
    for (int32_t i = 0; i < ability->dwRanAbilityMaxCount; ++i) {
        if (options && i < options->nExpansionLevel) {
            const Shared<Zelqor::Struct::_RANDOM_ABILITY> option = options->RandomAbility.At(i);
            // An open line that holds no option yet is drawn as ability 0 with 0 points, and gets
            // no grade.
            const int32_t abilityID = option ? option->nIndex : 0;
            const Ref<AbilityValue> line = abilityScroll->AddAbility(abilityID, option ? option->nPoint : 0, 0);
            if (line && abilityID != 0)
                line->SetGrade(option->nGrade);
            continue;
        }
        // A line past the end of the list has no companion to name.
        const Shared<_TABLE_ITEM> opener = companions.At(i);
        const Ref<AbilityValue> line = abilityScroll->AddString(opener ? Localize(opensWith, opener->ItemName()) : "");
        line->textValue->SetColor(AbilityValue::colorPossible);
        SetActive(line->imageLock, true);
    }
}

void ItemInfoCompanion::OnClickRescue() {
    if (!tbl())
        return;
    if (const auto rescue = UGUIManager::GetUI<InterDungeonRescue>())
        rescue->OnOpen(tbl());
}

void ItemInfoCompanion::OnClickEquip() {
    // SendEquip() relies on this test: a tap while an equip is unanswered is dropped here.
    if (tbl() && !IsEquipping())
        SendEquip();
}

void ItemInfoCompanion::OnEquipped() {
    if (const Ref<Inventory> grid = InterInventory::CurrentGrid())
        grid->UpdateEquip();
    SetItemData();
}

void ItemInfoCompanion::OnClickOption() {
    if (!tbl() || !uiItemInfo)
        return;
    const auto id = static_cast<int32_t>(tbl()->dwID);
    const int32_t type = tbl()->dwEquipItemType;
    // A conjurant's lines are its group's; a mercenary's are those of its company's first, which the window finds.
    Shared<Zelqor::Struct::_ITEM_DATA> record =
        Zelqor::EquipSlotTool::IsConjurant(type) ? OptionFamily::ConjurantRecord(id, type) : itemData();
    // A companion without a record can still open the window, with a new record that carries its
    // id and is not entered in the player's data.
    if (!record) {
        record = MakeShared<Zelqor::Struct::_ITEM_DATA>();
        record->nItemID = id;
    }
    // The window belongs to the equip details, which load it once, so both panels open the same
    // one.
    if (const Ref<UIItemOption> options = uiItemInfo->itemInfoEquip->uiItemOption()) {
        options->OnOpen(record);
        // Emptied, so that a callback left by an earlier opener does not run when this one closes.
        options->onClosing = {};
    }
}

void ItemInfoCompanion::OnClickEnchant() {
    if (tbl())
        UGUIManager::Open<InterMercenaryTrain>(tbl());
}
