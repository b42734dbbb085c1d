/*
 * Keeps the shown item in the panel's own slot, from which the accessors read. Refresh() looks the
 * node up again by the slot's key and passes it to the virtual SetItemNode(), so an override
 * redraws too.
 */
#include "inventory/details/UIItemInfoBase.h"

#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/Toggle.h"
#include "flow/state/inventory/InventoryData.h"
#include "growth/stats/AbilityScroll.h"
#include "tables/rows/items/ItemRows.h"
#include "ui/Controls.h"

DEFINE_TYPE(UIItemInfoBase);

using namespace Controls;

void UIItemInfoBase::Clear() {
    SetActive(goUnselectData, true);
    SetActive(goSelectData, false);
    SetActive(textID, false);
    itemSlot->Clear();
    for (const Ref<Text>& label : {textID, textGrade, textGradeSub})
        SetText(label, "");
    abilityScroll->Clear();
    SetActive(goButtons, true);
}

void UIItemInfoBase::SetItemNode(const Shared<ItemNode>& /*itemNode*/) {
    Clear();
    SetActive(goUnselectData, false);
    SetActive(goSelectData, true);
}

void UIItemInfoBase::Refresh() {
    // The key is read before SetItemNode() clears the slot it comes from.
    SetItemNode(InventoryData::FindItemNode(itemSlot->InvenKey()));
}

int32_t UIItemInfoBase::equipSlot() const {
    return tbl() ? tbl()->dwEquipItemType : 0;
}

void UIItemInfoBase::OnAbilityTab(int32_t index, bool toggle) {
    // The toggle being switched off is ignored, so a tab change updates the abilities once.
    if (toggle)
        UpdateAbility(index);
}
