/*
 * Shows whether an accessory can be enchanted one step further, what that costs, and sends the
 * request. UpdateCondition looks the next step up with NextStep and settles on one of three
 * outcomes: no step, blocked by the star level, or open with up to two costs, each of which
 * ShowCost can use to disable the button. After the reply, OnEnchanted replaces the stored record
 * first, because the item information and this window are then redrawn from it.
 */
#include "enhance/stars/UIItemEnchnatAccessory.h"

#include "battle/sound/AudioManager.h"
#include "core/GameUtils.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"
#include "engine/world/particles/ParticleSystem.h"
#include "enhance/UIItemEnchnat.h"
#include "enhance/stars/StarEffect.h"
#include "enhance/stars/UIItemUpgradeAccessoryInfo.h"
#include "flow/state/GameData.h"
#include "inventory/InterInventory.h"
#include "inventory/details/ItemInfoEquip.h"
#include "inventory/details/UIItemInfo.h"
#include "inventory/slots/ItemSlot.h"
#include "protocol/EquipSlotTool.h"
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

DEFINE_TYPE(UIItemEnchnatAccessory);

using namespace Controls;
using Zelqor::Struct::_ITEM_DATA;
namespace Items = Zelqor::Extensions_Struct;

namespace {

// Accessories and other items are kept in separate collections of the player, so the equipment
// type from the tables decides which one is searched.
Shared<_ITEM_DATA> FindOwned(int32_t nItemID) {
    const auto& player = GameData::Inst()->UserData();
    const bool accessory = Zelqor::EquipSlotTool::IsAccessory(TableHelper::GetEquipItemType(nItemID));
    return Items::Find(accessory ? player->AccData : player->ItemData, nItemID);
}

} // namespace

void UIItemEnchnatAccessory::OnCreate() {
    buttonOption->Object()->SetActive(false);
    buttonGradeup->Object()->SetActive(false);
}

// Just hides its panel, as the next two methods do with theirs; no ability lines are filled in
// here.
void UIItemEnchnatAccessory::EnchnatAbility() {
    goAbilityScroll2->SetActive(false);
}

void UIItemEnchnatAccessory::HaveAbility() {
    goAbilityScroll3->SetActive(false);
}

void UIItemEnchnatAccessory::EquipSetAbility() {
    goAbilityScroll4->SetActive(false);
}

Shared<_TABLE_ITEM_INTENSION_ACC> UIItemEnchnatAccessory::NextStep() const {
    const int64_t level = int64_t{itemNode()->nEnchant} + 1;
    // The key carries the level twice: with base 5000 and an enchant of 2, the next level is 3 and
    // the key (5000 + 3) * 1000 + 3 = 5003003. The 64-bit level makes the whole sum 64-bit, and a
    // key outside the unsigned 32-bit range gives null instead of wrapping onto another row.
    const int64_t key = (TableHelper::GetAccessoryBaseItem(static_cast<int32_t>(tblItem->dwID)) + level) * 1000 + level;
    return key > 0 && key <= std::numeric_limits<uint32_t>::max()
               ? TableManager::instance().mTableItemIntensionAcc.Find(static_cast<uint32_t>(key))
               : nullptr;
}

void UIItemEnchnatAccessory::UpdateCondition() {
    // Everything optional is hidden first, so each outcome below has to show just its own parts
    // and can return early.
    goAbilityScroll2->SetActive(false);
    SetActive(textMaxEnchnat, false);
    SetActive(buttonDisable, false);
    goCostRoot->SetActive(false);
    const Shared<_ITEM_DATA>& item = itemNode();
    const auto step = NextStep();
    if (!step) {
        // A missing step alone doesn't mean the maximum: the level must also equal the table's
        // limit, and an item at 0 whose limit is 0 gets no such message.
        if (item->nEnchant != 0 && item->nEnchant == tblItem->dwItemIntensionMax) {
            buttonEnchnat->SetData("");
            buttonEnchnat->button->SetInteractable(false);
            SetActive(textMaxEnchnat, true);
            SetText(textMaxEnchnat, Localize("IG_string_szText_99"));
        }
        return;
    }
    buttonEnchnat->SetData(Localize("IG_string_szText_22"));
    // The star level caps the enchant: with 3 stars, an enchant of 2 may go on to 3, but at 3 the
    // button stays disabled until another star is gained.
    if (item->nEnchant >= item->nStarGradeLevel) {
        buttonEnchnat->button->SetInteractable(false);
        SetActive(buttonDisable, true);
        return;
    }
    // Has to come before the two ShowCost calls, which can turn the button off but don't turn it
    // on.
    buttonEnchnat->button->SetInteractable(true);
    goCostRoot->SetActive(true);
    const auto material = [&](int32_t index) { return step->Material.At(index); };
    ShowCost(material(0).dwItemID, material(0).dwCount, {goCost1, iconCost1, textCost1});
    ShowCost(material(1).dwItemID, material(1).dwCount, {goCost2, iconCost2, textCost2});
}

void UIItemEnchnatAccessory::ShowCost(int32_t itemID, int64_t count, const Cost& cost) {
    // An identifier of 0 marks an unused cost; its row is hidden and the button is left alone.
    if (itemID == 0) {
        cost.root->SetActive(false);
        return;
    }
    cost.root->SetActive(true);
    const int64_t have = GameData::Inst()->UserData()->llPoint.At(TableHelper::ItemPoint(itemID));
    cost.text->SetText(
        Format("{0} / {1}",
               Format("<color=\"{0}\">{1}</color>", have < count ? "red" : "white", GameUtils::GetUnitNumber(have)),
               GameUtils::GetDigitNumber(count)));
    GameData::SetIcon(cost.icon, TableHelper::ItemIconID(itemID));
    // Checked so that a second cost the player can pay doesn't undo the first one's refusal:
    // holding 50 of 100 disables the button, and 500 of 200 afterwards leaves it so.
    if (buttonEnchnat->button->Interactable())
        buttonEnchnat->button->SetInteractable(have >= count);
}

void UIItemEnchnatAccessory::OnStarInfo() {
    UIItemUpgradeAccessoryInfo::OpenFor(itemNode(), tblItem);
}

void UIItemEnchnatAccessory::OnEnchnat() {
    if (!Items::IsValid(itemNode()))
        return;
    InterWait::Show(true);
    // A second tap while the first is unanswered sends nothing.
    if (!UIItemEnchnat::Send_EnchantItem(itemNode()->nItemID, 1, Bind(this, &UIItemEnchnatAccessory::OnEnchanted)))
        InterWait::Show(false);
}

void UIItemEnchnatAccessory::OnEnchanted() {
    InterWait::Show(false);
    // Taken before the record is replaced, since it is needed for the lookup and for reopening.
    const int32_t id = itemNode()->nItemID;
    // The fresh record has to be in place before the redraws below, which would otherwise show the
    // old enchant level.
    itemNode(FindOwned(id));
    if (const Ref<InterInventory> window = UGUIManager::GetOpened<InterInventory>(); window && window->uiItemInfo)
        window->uiItemInfo->ResetData();
    OnOpen(id);
    AudioManager::PlayEffect("ui_enchant_01");
    // Played after OnOpen has redrawn the slot, so that the last enchant star is looked up for the
    // new level.
    StarEffect::PlayOn(particle, itemSlot->GetStar_LastEnchant());
}
