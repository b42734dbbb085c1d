#include "enhance/treasure/UILootReward.h"

#include "devtools/command/DevConsole.h"
#include "engine/render/devgui/DevGui.h"
#include "engine/widgets/controls/ScrollView.h"
#include "engine/widgets/graphics/Text.h"
#include "enhance/treasure/InterTreasure.h"
#include "flow/state/inventory/InventoryData.h"
#include "growth/stats/InterTakeAbility.h"
#include "inventory/details/UIItemInfo.h"
#include "inventory/slots/ItemSlot.h"
#include "net/PacketManager.h"
#include "protocol/state/player/ItemData.h"
#include "tables/Localize.h"
#include "tables/TableHelper.h"
#include "tables/TableManager.h"
#include "tables/rows/items/ItemRows.h"
#include "tables/rows/world/MineRows.h"
#include "ui/Controls.h"

DEFINE_TYPE(UILootRewardItem);
DEFINE_TYPE(UILootReward);

using namespace Controls;

namespace {

/// The player's record of the spoil, or null.
Shared<Zelqor::Struct::_ITEM_DATA> Owned(uint32_t itemID) {
    const Shared<ItemNode> node = InventoryData::FindItemNode({static_cast<int32_t>(itemID), 0});
    return node ? node->itemData : nullptr;
}

/// Grants by the command window's command; the reply replaces the player record, which the table then shows.
void SendGetItem(const Ref<UILootReward>& table, int64_t itemID, int64_t count) {
    if (!DevConsole::IsPermitted())
        return;
    Network::PacketManager::Send_Command(Format("get item {0} {1}", itemID, count),
                                         [table](int32_t nReturnCode, const std::string&) {
                                             if (nReturnCode > 0 && table)
                                                 table->UpdateData();
                                         });
}

} // namespace

// A barrack level's row

void UILootRewardItem::SetStage(const Shared<_TABLE_PLUNDER_ABILITY>& tblPlunderReward,
                                Callback<Ref<ItemSlot>> onClickItem) {
    for (const Ref<ItemSlot>& slot : slots) {
        slot->Object()->SetActive(false);
        slot->Clear();
    }
    textStage->SetText(Localize("IG_string_szText_17", tblPlunderReward->dwBarrackLv) + " " +
                       Localize("UI_Craft_00040"));
    size_t used = 0;
    for (const Shared<_TABLE_PLUNDER_ABILITY>& row : TableManager::instance().mTablePlunderAbility.Values()) {
        if (used == slots.size())
            break;
        if (row->dwBarrackLv != tblPlunderReward->dwBarrackLv || !TableManager::instance().mTableItem.Find(row->dwID))
            continue;
        const Ref<ItemSlot> slot = slots[used++];
        slot->Object()->SetActive(true);
        slot->Object()->SetName(FormatValue(row->dwID));
        slot->SetTableCount(static_cast<int32_t>(row->dwID), 0);
        SetText(slot->textCount, "");
        slot->NotExist(true);
        slot->onClickSlot = onClickItem;
    }
}

void UILootRewardItem::UpdateItemData() {
    for (const Ref<ItemSlot>& slot : slots)
        if (slot->Object()->ActiveSelf() && slot->tbl)
            slot->SetItemData(Owned(slot->tbl->dwID));
}

void UILootRewardItem::ClearSelect() {
    for (const Ref<ItemSlot>& slot : slots)
        slot->Select(false);
}

// The table

void UILootReward::OnCreate() {
    uiItemInfo->Init();
    uiItemGroup->Object()->SetActive(false);
}

void UILootReward::SetTable() {
    uiItemGroup->Object()->SetActive(false);
    const Ref<UIRect> content = scrollRect->Content();
    for (const Shared<_TABLE_PLUNDER_ABILITY>& row : TableManager::instance().mTablePlunderAbility.Values()) {
        if (dicItemGroup.contains(row->dwBarrackLv))
            continue;
        const Ref<UILootRewardItem> group =
            Instantiate(uiItemGroup, content ? content->Object() : uiItemGroup->Object()->Parent());
        group->Object()->SetActive(true);
        group->Object()->SetName(FormatValue(row->dwID));
        group->SetStage(row, Bind(this, &UILootReward::OnClickItem));
        group->UpdateItemData();
        dicItemGroup.emplace(row->dwBarrackLv, group);
        rows.push_back(group);
    }
}

void UILootReward::UpdateData() {
    if (dicItemGroup.empty())
        SetTable();
    for (const Ref<UILootRewardItem>& row : rows)
        row->UpdateItemData();
    if (uiItemInfo->itemID != 0) {
        uiItemInfo->ResetData();
        return;
    }
    if (!rows.empty() && !rows.front()->slots.empty() && rows.front()->slots.front()->Object()->ActiveSelf())
        OnClickItem(rows.front()->slots.front());
}

void UILootReward::OnClickItem(const Ref<ItemSlot>& itemSlot) {
    for (const Ref<UILootRewardItem>& row : rows)
        row->ClearSelect();
    SelectSlot = itemSlot;
    if (!itemSlot) {
        uiItemInfo->SetItemData(nullptr, nullptr);
        return;
    }
    uiItemInfo->SetItemData(itemSlot->tbl, itemSlot->itemData);
    itemSlot->Select(true);
}

void UILootReward::OnClickGetAbility() {
    InterTakeAbility::Abilities totals;
    for (const Shared<_TABLE_PLUNDER_ABILITY>& row : TableManager::instance().mTablePlunderAbility.Values()) {
        if (!TableManager::instance().mTableItem.Find(row->dwID))
            continue;
        const Shared<Zelqor::Struct::_ITEM_DATA> owned = Owned(row->dwID);
        if (owned && owned->nCount > 0)
            totals.Add(row->dwAbilityIndex, int64_t{row->dwAbilityCount} * owned->nCount);
    }
    InterTakeAbility::SetData(totals, "", UGUIManager::GetUI<InterTreasure>());
}

// The developer rows

void UILootReward::DrawGetItem() {
    DevGui::Row([this] {
        DevGui::Label("Item");
        DevGui::TextField(getItemID, 100);
        DevGui::Label("Count");
        DevGui::TextField(getItemCount, 80);
        const auto itemID = Strings::Parse<int64_t>(getItemID);
        const auto count = Strings::Parse<int64_t>(getItemCount);
        // The server grants no count below 1.
        DevGui::Disabled(!itemID || !count || *count <= 0, [&] {
            if (DevGui::Button("Get"))
                SendGetItem(Ref(this), *itemID, *count);
        });
    });
}

void UILootReward::DrawTable() {
    DevGui::ScrollArea(240, [this] {
        for (const Shared<_TABLE_PLUNDER_ABILITY>& row : TableManager::instance().mTablePlunderAbility.Values()) {
            if (!TableManager::instance().mTableItem.Find(row->dwID))
                continue;
            const Shared<Zelqor::Struct::_ITEM_DATA> owned = Owned(row->dwID);
            DevGui::Row([&] {
                DevGui::Label(Format("Lv.{0} {1} {2}/{3}", row->dwBarrackLv,
                                     TableHelper::GetItemName(static_cast<int32_t>(row->dwID)),
                                     owned ? owned->nCount : 0, row->dwMax));
                if (DevGui::Button(Format("Get {0}", row->dwID)))
                    SendGetItem(Ref(this), row->dwID, std::max(row->dwMax, 1));
            });
        }
    });
}
