#pragma once

#include "protocol/Forward.h"
#include "ui/panels/IClose.h"

#include <cstdint>
#include <vector>

class AbilityValue;
class Button;
class Image;
class SoldierSlot;
class Text;
class Toggle;

/// The enchant of one soldier: its stats now and at the next level, the cost, and the button that asks for it.
class UISoldierUpgradePopup : public Component, public IClose {
public:
    /// Shows the soldier `serial` of the barracks; `callback` is asked to enchant it.
    void Open(uint32_t serial, Callback<uint32_t> callback);
    void UpdateData(const Shared<Zelqor::Struct::_SOLDIER_DATA>& soldier);
    void OnClickUpgrade();
    /// Hides the popup and forgets the soldier.
    void OnClose() override;
    void ClearAbilityValue();

    const Shared<Zelqor::Struct::_SOLDIER_DATA>& SoldierData() const { return soldierData; }

private:
    Ref<SoldierSlot> soldierSlot;
    std::vector<Ref<Toggle>> tglNextEnchant;
    std::vector<Ref<AbilityValue>> abilityValue;
    std::vector<Ref<AbilityValue>> nextAbilityValue;
    Ref<SceneObject> goUpgrade;
    Ref<Image> iconPrice1;
    Ref<Text> textPrice1;
    Ref<Button> btnUpgrade;
    Ref<SceneObject> goNextAbility;

    Shared<Zelqor::Struct::_SOLDIER_DATA> soldierData;
    Callback<uint32_t> OnClickEnchant;

    REFLECT(UISoldierUpgradePopup, Component,
            FIELDS(soldierSlot, tglNextEnchant, abilityValue, nextAbilityValue, goUpgrade, iconPrice1, textPrice1,
                   btnUpgrade, goNextAbility),
            OPERATIONS(OnClickUpgrade, OnClose));
};
