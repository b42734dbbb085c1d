/*
 * Fills the window for one companion item and leads the player into the zone tied to it. OnOpen
 * picks the mercenary or the conjurant ability row by item type; that row gives both the effects
 * to list and the zone id. The zone row found with that id then feeds the recommendations, the
 * skill editor and the entry, and without it the last two do nothing. The effect handlers set
 * selectedEffect before they call UpdateAbility, which redraws the list from it.
 */
#include "modes/rescue/InterDungeonRescue.h"

#include "engine/render/sprites/SpriteAtlas.h"
#include "engine/widgets/controls/Toggle.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"
#include "flow/state/GameData.h"
#include "growth/InterGrowth.h"
#include "growth/skills/decks/InterSkillSetting.h"
#include "growth/stats/AbilityScroll.h"
#include "inventory/InterInventory.h"
#include "inventory/pages/UIInventoryConjurant.h"
#include "modes/dungeons/InterDungeonList.h"
#include "modes/dungeons/Recommendations.h"
#include "protocol/enums/ItemEnums.h"
#include "protocol/enums/StatEnums.h"
#include "tables/Localize.h"
#include "tables/TableHelper.h"
#include "tables/TableManager.h"
#include "tables/rows/InterfaceRows.h"
#include "tables/rows/hero/GrowthRows.h"
#include "tables/rows/items/ItemRows.h"
#include "tables/rows/world/ZoneRows.h"
#include "ui/Controls.h"
#include "ui/panels/UGUIManager.h"

using namespace Zelqor::Enum;

DEFINE_TYPE(InterDungeonRescue);

void InterDungeonRescue::OnOpen(const Shared<_TABLE_ITEM>& tbl) {
    InterBase::OnOpen();
    tblItem = tbl;
    // Cleared before the early return, so that opening without an item cannot leave the previous
    // item's zone ready to enter.
    tblZone = nullptr;
    if (!tbl)
        return;
    auto& tables = TableManager::instance();
    const int32_t type = tbl->dwItemType;
    const bool isMercenary = type == ITEMTYPE_MERCENARY || type == ITEMTYPE_ELITE_MERCENARY;
    if (isMercenary) {
        txtMainTitle->SetText(Localize("UI_mercenary20"));
        txtButtonRescue->SetText(Localize("UI_mercenary20"));
    } else if (type == ITEMTYPE_BATTLE_CONJURANT) {
        txtMainTitle->SetText(Localize("UI_BattleConjurant12"));
        txtButtonRescue->SetText(Localize("UI_BattleConjurant8"));
    }
    txtTitle->SetText(Format("{0} : {1}", TableHelper::GetMercenaryCompany(tbl), tbl->ItemName()));
    ShowPortrait(imgMercenary, *tbl);

    int32_t zoneID = 0;
    // Each branch clears the ability row that it does not use: UpdateAbility looks at the
    // mercenary row first, and one left from an earlier opening would hide a conjurant's effects.
    // A missing row gives zone id 0.
    if (isMercenary) {
        tblConjurantAbility = nullptr;
        tblMercenaryAbility = tables.mTableMercenaryAbility.Find(tbl->dwItemAbilityIndex);
        zoneID = tblMercenaryAbility ? tblMercenaryAbility->dwZoneID : 0;
        Controls::SetText(txtEffect.at(0), Localize("UI_mercenary6"));
        tglEffect.at(1)->Object()->SetActive(false);
    } else if (type == ITEMTYPE_BATTLE_CONJURANT) {
        tblMercenaryAbility = nullptr;
        tblConjurantAbility = tables.mTableConjurantAbility.Find(tbl->dwItemAbilityIndex);
        zoneID = tblConjurantAbility ? tblConjurantAbility->dwZoneID : 0;
        Controls::SetText(txtEffect.at(0), Localize("UI_BattleConjurant5"));
        Controls::SetText(txtEffect.at(1), Localize("UI_BattleConjurant6"));
        tglEffect.at(1)->Object()->SetActive(true);
    } else {
        // Only mercenaries and battle conjurants are rescued: another item has nothing to show.
        tblMercenaryAbility = nullptr;
        tblConjurantAbility = nullptr;
    }
    if (const auto zone = tables.mTableZone.Find(zoneID)) {
        tblZone = zone;
        ShowRecommendations(zone, txtRecommendations.at(0), txtRecommendations.at(1));
    }
    // Switching the toggle on leaves the refresh to its change handler. A toggle that is already
    // on has no change to report, so the first effect is selected and drawn here instead.
    if (!tglEffect.at(0)->IsOn()) {
        tglEffect.at(0)->SetIsOn(true);
    } else {
        selectedEffect = 0;
        UpdateAbility();
    }
}

void InterDungeonRescue::ShowPortrait(const Ref<Image>& image, const _TABLE_ITEM& tbl) {
    const auto icon = TableManager::instance().mTableIcon.Find(tbl.dwIconIndex);
    if (!icon)
        return;
    // The large portrait, where the atlas has one; else the icon itself.
    const std::string portrait = Format("{0}_LD", icon->szName);
    // An atlas that is not found counts as having no portrait. An icon named "hero" asks for
    // "hero_LD" and falls back to "hero".
    const auto atlas = SpriteAtlas::Find(icon->szAtlasName);
    GameData::SetAtlasImage(image, icon->szAtlasName, atlas && atlas->Contains(portrait) ? portrait : icon->szName);
}

void InterDungeonRescue::UpdateAbility() {
    // Emptied first because the entries are added one at a time; with neither ability row set, the
    // list stays blank.
    abilityScroll->Clear();
    if (tblMercenaryAbility) {
        for (const auto& ability : tblMercenaryAbility->Ability)
            if (ability.dwID != 0)
                abilityScroll->AddAbility(ability.dwID, ability.dwValue, 0);
    } else if (tblConjurantAbility) {
        UIInventoryConjurant::SetInfoToAbilityScroll(*abilityScroll, selectedEffect, tblConjurantAbility, nullptr, 0,
                                                     nullptr, false, nullptr);
    }
}

// The toggle reports being switched off as well. Ignoring that keeps a change of tab from drawing
// the effect just left.
void InterDungeonRescue::OnClickEffect00(bool isOn) {
    if (!isOn)
        return;
    selectedEffect = 0;
    UpdateAbility();
}

void InterDungeonRescue::OnClickEffect01(bool isOn) {
    if (!isOn)
        return;
    selectedEffect = 1;
    UpdateAbility();
}

void InterDungeonRescue::OnClickEffect(int32_t tab) {
    selectedEffect = tab;
    UpdateAbility();
}

void InterDungeonRescue::OnClickEquipSkill() {
    if (!tblZone)
        return;
    if (const auto editor = UGUIManager::GetUI<InterSkillSetting>())
        editor->Open(static_cast<eZONETYPE>(tblZone->dwZoneType));
}

void InterDungeonRescue::OnClickEnter() {
    // The raid party check comes first, so its refusal applies even when the item has no zone.
    if (InterDungeonList::RefuseInRaidParty() || !tblZone)
        return;
    // The rescue opens over the inventory's mercenaries or the growth window's trials.
    InterDungeonList::EnterFrom<InterInventory, InterGrowth>(*this, tblZone->dwZoneType);
}

// Tests the zone again, since it is public and can be reached without passing through
// OnClickEnter.
void InterDungeonRescue::EnterZone() {
    if (tblZone)
        InterDungeonList::ChangeToDungeonZoneFromBattle(tblZone->dwID);
}
