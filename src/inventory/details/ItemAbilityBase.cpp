/*
 * Shows one record out of a list and redraws it whenever the index is set. SetItem(), SetSelect()
 * and the two steps end in UpdateItemData(), which looks up both table rows, draws the slot, runs
 * the three virtual list fillers and then tells the listener. SetList() stops short of that: it
 * leaves the index as it was, and the new list comes into view with the next select or step.
 */
#include "inventory/details/ItemAbilityBase.h"

#include "engine/widgets/controls/Button.h"
#include "engine/widgets/graphics/Text.h"
#include "flow/state/GameData.h"
#include "growth/stats/AbilityScroll.h"
#include "inventory/slots/ItemSlot.h"
#include "protocol/Extensions_Struct.h"
#include "protocol/state/player/ItemData.h"
#include "tables/Localize.h"
#include "tables/TableManager.h"
#include "tables/rows/items/ItemRows.h"
#include "ui/Controls.h"

DEFINE_TYPE(ItemAbilityBase);

void ItemAbilityBase::SetItem(const Item& itemData) {
    list = Items::Make();
    list.Add(itemData);
    index = 0;
    // One record alone has nothing to step to.
    ShowSteps(false);
    UpdateItemData();
}

void ItemAbilityBase::SetList(const Items& records) {
    list = records ? records : Items::Make();
    ShowSteps(true);
}

void ItemAbilityBase::ShowSteps(bool shown) const {
    for (const Ref<Button>& button : {preBtn, nextBtn})
        if (button)
            button->Object()->SetActive(shown);
}

void ItemAbilityBase::SetSelect(int32_t slotID) {
    // A search without a match gives a negative index, which becomes 0, the first record.
    index = std::max(0, list.FindIndex([slotID](const Item& item) { return item && item->nSlotID == slotID; }));
    UpdateItemData();
}

void ItemAbilityBase::OnPre() {
    index = std::max(index - 1, 0);
    UpdateItemData();
}

void ItemAbilityBase::OnNext() {
    // With three records, index 2 steps to min(3, 2) = 2 and stays. An empty list gives min(1, -1)
    // = -1, which is raised to 0.
    index = std::max(std::min(index + 1, list.Count() - 1), 0);
    UpdateItemData();
}

void ItemAbilityBase::UpdateItemData() {
    // Emptied before the lookup, so that a record without rows does not leave the rows and lines
    // of the one before it.
    tblItem = nullptr;
    tblItemAbility = nullptr;
    for (const Ref<AbilityScroll>& scroll : {abilityScroll1, abilityScroll2, abilityScroll3})
        scroll->Clear();
    const Item record = itemData();
    TableManager& tables = TableManager::instance();
    const auto row = record ? tables.mTableItem.Find(record->nItemID) : nullptr;
    const auto abilities = row ? tables.mTableItemAbility.Find(row->dwItemAbilityIndex) : nullptr;
    if (!abilities)
        return;
    // Set together and only once both are found, so the fillers below can read either one.
    tblItem = row;
    tblItemAbility = abilities;

    itemSlot->SetTable(tblItem);
    itemSlot->SetItemData(record);
    Controls::SetText(itemSlot->textEnchnat, Localize("IG_string_szText_17", record->nEnchant));
    itemSlot->Equip(Zelqor::Extensions_Struct::IsEquip(GameData::Inst()->UserData(), record->nItemID, record->nSlotID));
    if (preBtn)
        preBtn->SetInteractable(index > 0);
    if (nextBtn)
        nextBtn->SetInteractable(index < list.Count() - 1);

    EquipAbility();
    SpecialAbility();
    RandomAbility();
    Log::Info("{0} / {1}", index, list.Count());
    onUpdateItemData(record, tblItem, tblItemAbility);
}

void ItemAbilityBase::ShowNothing(const Ref<AbilityScroll>& scroll) {
    // An override that fills its list before calling the base keeps its lines, since the message
    // goes only into a list with a count of 0.
    if (scroll->Object()->ActiveInHierarchy() && scroll->GetCount() == 0)
        scroll->AddString(Localize("UI_NoAbility2"));
}

void ItemAbilityBase::EquipAbility() {
    ShowNothing(abilityScroll1);
}

void ItemAbilityBase::SpecialAbility() {
    ShowNothing(abilityScroll2);
}

void ItemAbilityBase::RandomAbility() {
    ShowNothing(abilityScroll3);
}
