#include "enhance/treasure/UISeal.h"

#include "engine/widgets/graphics/Text.h"
#include "flow/state/GameData.h"
#include "inventory/details/UIItemInfo.h"
#include "inventory/slots/ItemSlot.h"
#include "protocol/Extensions_Struct.h"
#include "protocol/state/player/ItemData.h"
#include "protocol/state/player/RelicData.h"
#include "protocol/state/player/UserData.h"
#include "tables/Localize.h"
#include "tables/TableManager.h"
#include "tables/rows/items/EnhanceRows.h"
#include "tables/rows/items/ItemRows.h"

DEFINE_TYPE(UISealItemGroup);
DEFINE_TYPE(UISeal);

using namespace Zelqor;

namespace {

Struct::_USER_DATA& Player() {
    return *GameData::Inst()->UserData();
}

Shared<Struct::_ITEM_DATA> Owned(int32_t itemID) {
    return Extensions_Struct::Find(Player().ItemData, itemID);
}

/// 0 for a seal without a record.
int32_t SealLevel(int32_t group) {
    if (!Player().RelicData)
        return 0;
    for (const Shared<Struct::_SEAL_ITEM>& seal : Player().RelicData->Seal)
        if (seal && seal->nSealGroup == group)
            return seal->nSealLevel;
    return 0;
}

} // namespace

// A zone's row

void UISealItemGroup::SetStage(const Shared<_TABLE_SEAL>& tblSeal) {
    textStage->SetText(Format("{0} - {1}", tblSeal->dwzoneid / 10000, tblSeal->dwzoneid % 10000 / 100));
    index = 0;
    for (const Ref<ItemSlot>& slot : slots)
        slot->Object()->SetActive(false);
}

Ref<ItemSlot> UISealItemGroup::AddItem(const Shared<_TABLE_SEAL>& tblSeal) {
    if (static_cast<size_t>(index) >= slots.size())
        return {};
    const auto item = TableManager::instance().mTableItem.Find(tblSeal->dwitemgroup);
    if (!item)
        return {};
    const Ref<ItemSlot> slot = slots[index++];
    slot->Object()->SetActive(true);
    slot->SetTable(item);
    slot->Object()->SetName(FormatValue(tblSeal->dwitemgroup));
    return slot;
}

void UISealItemGroup::UpdateItemData() {
    for (const Ref<ItemSlot>& slot : slots) {
        if (!slot->Object()->ActiveSelf() || !slot->tbl)
            continue;
        const int32_t group = static_cast<int32_t>(slot->tbl->dwID);
        slot->SetItemData(Owned(group));
        if (slot->textEnchnat) {
            const int32_t level = SealLevel(group);
            slot->textEnchnat->SetText(level != 0 ? Localize("IG_string_szText_17", level) : "");
        }
    }
}

void UISealItemGroup::ClearSelect() {
    for (const Ref<ItemSlot>& slot : slots)
        slot->Select(false);
}

// The list

void UISeal::OnCreate() {
    uiItemInfo->Init();
    uiItemGroup->Object()->SetActive(false);
}

void UISeal::setData() {
    uiItemGroup->Object()->SetActive(false);
    itemSlots.clear();
    for (const Shared<_TABLE_SEAL>& row : TableManager::instance().mTableSeal.Values()) {
        if (row->dwenchantlv != 0)
            continue;
        auto found = dicItemGroup.find(row->dwzoneid);
        if (found == dicItemGroup.end()) {
            Log::Info("Zoneid:{0}    dwitemgroup:{1}", row->dwzoneid, row->dwitemgroup);
            const Ref<UISealItemGroup> group = Instantiate(uiItemGroup, trSeal);
            group->Object()->SetActive(true);
            group->Object()->SetName(FormatValue(row->dwzoneid));
            group->SetStage(row);
            found = dicItemGroup.emplace(row->dwzoneid, group).first;
        }
        if (const Ref<ItemSlot> slot = found->second->AddItem(row)) {
            slot->onClickSlot = Bind(this, &UISeal::OnClickItem);
            itemSlots.push_back(slot);
        }
    }
    for (size_t i = 0; i < itemSlots.size(); ++i) {
        itemSlots[i]->pre = i > 0 ? itemSlots[i - 1] : Ref<ItemSlot>();
        itemSlots[i]->next = i + 1 < itemSlots.size() ? itemSlots[i + 1] : Ref<ItemSlot>();
    }
    if (!itemSlots.empty()) {
        for (const auto& [zone, group] : dicItemGroup)
            group->UpdateItemData();
        OnClickItem(itemSlots.front());
    }
}

void UISeal::UpdateData() {
    if (dicItemGroup.empty())
        setData();
    for (const auto& [zone, group] : dicItemGroup)
        group->UpdateItemData();
    if (uiItemInfo->tblItem && uiItemInfo->itemID != 0)
        uiItemInfo->SetItemData(uiItemInfo->tblItem, Owned(static_cast<int32_t>(uiItemInfo->tblItem->dwID)));
}

void UISeal::OnClickItem(const Ref<ItemSlot>& itemSlot) {
    if (!itemSlot)
        return;
    uiItemInfo->SetItemData(itemSlot->tbl, itemSlot->itemData);
    for (const auto& [zone, group] : dicItemGroup)
        group->ClearSelect();
    itemSlot->Select(true);
}
