/*
 * Shows one potential with its ability, condition and price, and raises its level through a server
 * request. Opening looks the item up, reads the table rows of its present and next level, and then
 * sets the condition, the prices and the button from those rows. A tap sends the request behind a
 * wait popup, and the answer reopens the window on the same item, so the new level is read from
 * the inventory data and not worked out here. UpdateAbility and UpdateCondition share the item
 * node and both rows.
 */
#include "enhance/stars/UIItemEnchnatSkin2.h"

#include "battle/sound/AudioManager.h"
#include "core/CoroutineAgent.h"
#include "core/GameUtils.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/Toggle.h"
#include "engine/widgets/graphics/Text.h"
#include "engine/world/particles/ParticleSystem.h"
#include "enhance/UIItemEnchnat.h"
#include "enhance/stars/StarEffect.h"
#include "flow/state/GameData.h"
#include "flow/state/inventory/InventoryData.h"
#include "growth/stats/AbilityScroll.h"
#include "growth/stats/AbilityValue.h"
#include "inventory/InterInventory.h"
#include "inventory/grids/Inventory.h"
#include "inventory/slots/ItemSlot.h"
#include "protocol/Extensions_Struct.h"
#include "protocol/state/player/ItemData.h"
#include "protocol/state/player/UserData.h"
#include "tables/Localize.h"
#include "tables/TableHelper.h"
#include "tables/TableManager.h"
#include "tables/rows/items/EnhanceRows.h"
#include "tables/rows/items/ItemRows.h"
#include "ui/Controls.h"
#include "ui/buttons/ButtonText.h"
#include "ui/popups/InterWait.h"

DEFINE_TYPE(UIItemEnchnatSkin2);

using namespace Controls;
namespace Items = Zelqor::Extensions_Struct;

namespace {

// A row's key is the item id times 100 plus the level, so only levels 0 to 99 keep clear of the
// next item's rows.
constexpr int32_t kLevelsPerPotential = 100;
/// What the potential before must reach.
constexpr int32_t kChainLevel = 6;
/// Equip item type 1, skin slot 9: every skin.
constexpr int32_t kSkinTab = 1009;

// Level 3 of item 91001 has the key 9100103. The product is made in 64 bits, because a large id
// would overflow 32, and a key that the table's type can't hold gives null.
Shared<_TABLE_ITEM_INTENSION_POTENTIAL> Level(int32_t nItemID, int64_t level) {
    const int64_t key = int64_t{nItemID} * kLevelsPerPotential + level;
    return key > 0 && key <= std::numeric_limits<uint32_t>::max()
               ? TableManager::instance().mTableItemIntensionPotential.Find(static_cast<uint32_t>(key))
               : nullptr;
}

Color ColorOf(bool met) {
    return met ? AbilityValue::colorActivated : AbilityValue::colorPossible;
}

} // namespace

void UIItemEnchnatSkin2::OnOpen(int32_t nItemID) {
    itemNode = InventoryData::FindItemNode({nItemID, 0});
    GameUtils::SetAsLastSibling(Object());
    Object()->SetActive(true);
    itemSlot->SetItemNode(itemNode);
    // Must run before UpdateCondition, which reads the two rows that are set here.
    UpdateAbility();
    UpdateCondition();
}

void UIItemEnchnatSkin2::OnClose() {
    Object()->SetActive(false);
}

void UIItemEnchnatSkin2::UpdateAbility() {
    abilityScroll3->Clear();
    // Dropped before any return, so that an item without a row can't keep the prices of the one
    // shown before.
    tblIntension = nullptr;
    tblIntensionNext = nullptr;
    if (!itemNode || !itemNode->tbl)
        return;
    const auto id = static_cast<int32_t>(itemNode->tbl->dwID);
    const int32_t level = itemNode->itemData ? itemNode->itemData->nEnchant : 0;
    tblIntension = Level(id, level);
    if (!tblIntension)
        return;
    tblIntensionNext = Level(id, int64_t{level} + 1);
    if (level == 0 && tblIntensionNext) {
        // What unlocking gives, not yet in effect.
        const AbilityInfo preview = tblIntensionNext->Ability.At(0);
        abilityScroll3->AddAbility(TableHelper::FindAbilityOrder(preview.dwID), preview.dwValue,
                                   AbilityValue::colorPossible);
        return;
    }
    const AbilityInfo now = tblIntension->Ability.At(0);
    const double next = tblIntensionNext ? tblIntensionNext->Ability.At(0).dwValue : 0;
    abilityScroll3->AddAbility(TableHelper::FindAbilityOrder(now.dwID), now.dwValue, next);
}

// Also writes the condition's text. An id below the first potential, or no item, gives false and
// leaves the text as it was.
bool UIItemEnchnatSkin2::IsReady() {
    const auto id = itemNode && itemNode->tbl ? static_cast<int32_t>(itemNode->tbl->dwID) : 0;
    if (id == kFirstPotential) {
        textReady->SetText(Localize("IG_string_szText_504"));
        const auto [skins, owned] = InventoryData::GetCount(kSkinTab);
        return owned == skins;
    }
    if (id <= kFirstPotential)
        return false;
    // Potentials are chained by consecutive ids: 91003 waits for 91002 to stand at level 6. One
    // that the player has no record of counts as not reached.
    const Shared<ItemNode> before = InventoryData::FindItemNode({id - 1, 0});
    textReady->SetText(
        Localize("IG_string_szText_505", before && before->tbl ? before->tbl->ItemName() : std::string()));
    return before && before->itemData && before->itemData->nEnchant == kChainLevel;
}

void UIItemEnchnatSkin2::UpdateCondition() {
    SetActive(textMaxEnchnat, false);
    SetActive(buttonDisable, false);
    const bool ready = IsReady();
    toggleReady->SetIsOnSilently(ready);
    textReady->SetColor(ColorOf(ready));
    const int32_t level = itemNode && itemNode->itemData ? itemNode->itemData->nEnchant : 0;
    if (tblIntension && tblIntensionNext) {
        // Hidden first; ShowCost turns it on again for a price that names an item, so a step
        // without a price shows no price area.
        costRoot->SetActive(false);
        buttonEnchnat->SetData(Localize(level != 0 ? "IG_string_szText_20" : "UI_Skill_String58"));
        // Set before the prices, since ShowCost can take the button away but never gives it back.
        buttonEnchnat->button->SetInteractable(ready);
        ShowCost(tblIntension->Material.At(0).dwItemID, tblIntension->Material.At(0).dwCount, costItems.at(0));
        ShowCost(tblIntension->Material.At(1).dwItemID, tblIntension->Material.At(1).dwCount, costItems.at(1));
        return;
    }
    buttonEnchnat->SetData("");
    buttonEnchnat->button->SetInteractable(false);
    // A missing next row alone doesn't mean the top: the text appears only when the level equals
    // the item's own maximum.
    if (level != 0 && itemNode && itemNode->tbl && level == itemNode->tbl->dwItemIntensionMax) {
        costRoot->SetActive(false);
        SetActive(textMaxEnchnat, true);
        SetText(textMaxEnchnat, Localize("IG_string_szText_99"));
    }
}

void UIItemEnchnatSkin2::ShowCost(int32_t itemID, int64_t count, const Ref<ItemSlot>& slot) {
    if (itemID == 0) {
        SetActive(slot, false);
        return;
    }
    costRoot->SetActive(true);
    SetActive(slot, true);
    const int64_t have = GameData::Inst()->UserData()->llPoint.At(TableHelper::ItemPoint(itemID));
    slot->SetTableCount(itemID, 0);
    SetText(slot->textCount,
            Format("{0}\n/ {1}",
                   Format("<color=\"{0}\">{1}</color>", have < count ? "red" : "white", GameUtils::GetUnitNumber(have)),
                   GameUtils::GetDigitNumber(count)));
    // A count of 0 hides the text, which here says what is owned and needed.
    SetActive(slot->textCount, true);
    // When the first price can't be paid the button is already off, so being able to pay the
    // second doesn't turn it on again. Holding exactly the count is enough.
    if (buttonEnchnat->button->Interactable())
        buttonEnchnat->button->SetInteractable(have >= count);
}

void UIItemEnchnatSkin2::OnEnchnat() {
    if (!itemNode || !Items::IsValid(itemNode->itemData))
        return;
    const int32_t id = itemNode->itemData->nItemID;
    // Read before sending, because the record may already hold the new level when the answer
    // comes.
    const bool wasEnchanted = itemNode->itemData->nEnchant > 0;
    InterWait::Show(true);
    const auto answered = [window = Ref(this), id, wasEnchanted] {
        if (window)
            window->OnEnchanted(id, wasEnchanted);
        else
            InterWait::Show(false);
    };
    // A second tap while the first is unanswered sends nothing.
    if (!UIItemEnchnat::Send_EnchantItem(id, 1, answered))
        InterWait::Show(false);
}

void UIItemEnchnatSkin2::OnEnchanted(int32_t nItemID, bool wasEnchanted) {
    InterWait::Show(false);
    OnOpen(nItemID);
    if (const Ref<InterInventory> window = UGUIManager::GetOpened<InterInventory>())
        if (const Ref<Inventory> grid = window->GetInventory())
            grid->UpdateData(/*scrollReposition=*/true);
    AudioManager::PlayEffect("ui_enchant_01");
    // The unlock lights no star. The stars are drawn in the next frame.
    if (wasEnchanted)
        CoroutineAgent::OnNextFrameRoutine([window = Ref(this)] {
            if (window)
                StarEffect::PlayOn(window->particle, window->itemSlot->GetStar_LastEnchant());
        });
}
