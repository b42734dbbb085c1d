/*
 * Works out how far the player's points take a trophy and shows both levels with the total price.
 * OnOpen fixes the target in enchantMax and the target's row in tblIntensionTrophy; OnEnchnat
 * passes the target to the onEnchnat callback, which UIItemEnchantTrophy sets after it calls
 * OnOpen. Sending the request is left to that owner, which also closes the view after the reply.
 */
#include "enhance/trophies/UIItemEnchantTrophyMax.h"

#include "core/GameUtils.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"
#include "flow/state/GameData.h"
#include "growth/stats/AbilityScroll.h"
#include "growth/stats/CardLines.h"
#include "inventory/slots/ItemSlot.h"
#include "protocol/EquipSlotTool.h"
#include "protocol/state/player/ItemData.h"
#include "tables/Localize.h"
#include "tables/TableHelper.h"
#include "tables/TableManager.h"
#include "tables/rows/items/EnhanceRows.h"
#include "tables/rows/items/ItemRows.h"
#include "ui/Controls.h"

DEFINE_TYPE(UIItemEnchantTrophyMax);

using namespace Controls;

namespace {

constexpr int64_t kLevelsPerTrophy = 100;

} // namespace

void UIItemEnchantTrophyMax::OnOpen(const Shared<Zelqor::Struct::_ITEM_DATA>& itemData) {
    if (!itemData)
        return;
    const auto row = TableManager::instance().mTableItem.TryGetValue(itemData->nItemID);
    if (!row || itemData->nEnchant >= row->dwItemIntensionMax)
        return;
    const auto [target, total] = TableHelper::GetTrophyMaterialMax(itemData->nItemID, itemData->nEnchant);
    enchantMax = target;
    // A target equal to the current level means that not even one more is paid for; returning
    // before SetActive keeps a hidden view hidden.
    if (target <= itemData->nEnchant)
        return;
    Object()->SetActive(true);
    for (const Ref<ItemSlot>& slot : {itemSlot, itemSlot2}) {
        slot->SetTable(row);
        slot->SetItemData(itemData);
    }
    // Both slots were filled with the trophy as it is now, so the second one's level text is
    // replaced afterwards, once SetItemData can no longer overwrite it.
    SetText(itemSlot2->textEnchnat, Localize("IG_string_szText_17", enchantMax));

    if (Zelqor::EquipSlotTool::IsTrophy(row->dwEquipItemType)) {
        abilityScroll1->Clear();
        // Turns true with the first ability reported; otherwise a placeholder line stands in for
        // the list.
        bool any = false;
        TableHelper::GetAbilityTrophy(itemData->nItemID, itemData->nEnchant, enchantMax,
                                      [&](int32_t ability, double value, double next) {
                                          abilityScroll1->AddAbility(ability, value, next);
                                          any = true;
                                      });
        if (!any)
            abilityScroll1->AddString(Localize("UI_NoAbility2"));
        abilityScroll2->Clear();
        if (CardLines::AddTrophyDungeonAbilities(abilityScroll2, itemData->nItemID, itemData->nEnchant, enchantMax) ==
            0)
            abilityScroll2->AddString(Localize("UI_NoAbility2"));
        CardLines::AddTrophyDungeonNote(abilityScroll2, row->dwGradeMain);
    }

    // With item 5012 and target 7 the key is 501207. This row gives only the currency and its
    // icon; the price shown is the total from GetTrophyMaterialMax, not the row's own count.
    const int64_t key = int64_t{itemData->nItemID} * kLevelsPerTrophy + enchantMax;
    tblIntensionTrophy = TableManager::instance().mTableItemIntensionTrophy.TryGetValue(static_cast<uint32_t>(key));
    if (!tblIntensionTrophy) {
        Log::Error("{0} error {1}", "IG_item_intension_trophy", key);
        iconCost->Object()->SetActive(false);
        SetText(textCost, "");
        return;
    }
    iconCost->Object()->SetActive(true);
    GameData::SetIcon(iconCost, TableHelper::ItemIconID(tblIntensionTrophy->dwConsumeItem));
    const int64_t have = TableHelper::OwnedPoint(tblIntensionTrophy->dwConsumeItem);
    SetText(textCost,
            Format("{0} / {1}",
                   Format("<color=\"{0}\">{1}</color>", have < total ? "red" : "white", GameUtils::GetUnitNumber(have)),
                   GameUtils::GetDigitNumber(total)));
}

void UIItemEnchantTrophyMax::OnEnchnat() {
    // Without the target's row no confirmation goes out.
    if (tblIntensionTrophy && onEnchnat)
        onEnchnat(enchantMax);
}

void UIItemEnchantTrophyMax::OnClose() {
    Object()->SetActive(false);
}
