#pragma once

#include "protocol/Forward.h"

#include <cstdint>
#include <vector>

class AbilityValue;
class Button;
class SoldierSlot;
class SoldierSlotBundle;
class Toggle;
class UIReuseScrollContainer;
class UISoldierUpgradePopup;

/// The management tab: the soldiers four to a row, filtered by type; the selected one's stats; the attack and
/// defence teams; and equipping, unequipping, selling and enchanting.
class UISoldierManage : public Component {
public:
    using Soldier = Shared<Zelqor::Struct::_SOLDIER_DATA>;

    void SetList(int32_t tab, bool keepPosition);
    void SelectTeam(int32_t team);
    void SelectAbility(int32_t ability);
    void UpdateTeam();
    void OnResetData(int32_t index, const Ref<SceneObject>& row);
    void OnSelectSoldier(Ref<SoldierSlot> slot);
    void OnClickTab(int32_t tab);
    void UpdateSoldierInfo(const Soldier& soldier);
    void UpdateButtonState(const Soldier& soldier);
    void OnClickLock(Ref<SoldierSlot> slot);
    void OnClickEquipedSlot(Ref<SoldierSlot> slot);
    void SendSoldierEquip(uint32_t serial, int32_t team);
    void SendSoldierUnequip(uint32_t serial);
    void SendSoldierSell(uint32_t serial);
    void SendSoldierEnchant(uint32_t serial);
    /// Takes the teams of an equip or unequip reply, and redraws what they changed.
    void EquipSoldier(const SharedList<uint32_t>& attack, const SharedList<uint32_t>& defence);
    /// The list's slot that shows `serial`, or null.
    Ref<SoldierSlot> FindSlot(uint32_t serial) const;

    // The buttons.
    void OnClickEnchant();
    void OnClickSell();
    void OnClickEquip();
    void OnClickUnequip();

    const Soldier& CurrentData() const { return currentData; }
    const std::vector<Soldier>& ListSoldierData() const { return listSoldierData; }
    const Ref<UIReuseScrollContainer>& ScrollContainer() const { return scrollContainer; }
    int32_t SelectedTeam() const { return selectedTeam; }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnEnchanted(uint32_t serial, bool succeeded);
    void OnSold(bool succeeded);
    std::vector<Ref<Toggle>> AllToggles() const;

    Ref<SceneObject> goSoldierInfo;
    Ref<SoldierSlot> soldierSlot;
    Ref<Button> btnEnchant;
    Ref<Button> btnSell;
    Ref<Button> btnEquip;
    Ref<Button> btnUnequip;
    std::vector<Ref<Toggle>> tglAbility;
    std::vector<Ref<AbilityValue>> abilityValue;
    std::vector<Ref<Toggle>> tglTeam;
    Ref<SceneObject> goAttack;
    std::vector<Ref<SoldierSlot>> slotAttack;
    Ref<SceneObject> goDefence;
    std::vector<Ref<SoldierSlot>> slotDefence;
    std::vector<Ref<Toggle>> tglTab;
    Ref<UIReuseScrollContainer> scrollContainer;
    Ref<SoldierSlotBundle> baseSlotBundle;
    Ref<SceneObject> goNoSodier;
    /// The barracks window's, which binds it.
    Ref<UISoldierUpgradePopup> uiSoldierUpgradePopup;

    Ref<SoldierSlot> selectedSlot;
    Soldier currentData;
    std::vector<Soldier> listSoldierData;
    int32_t selectedTeam = 0;
    int32_t selectedTab = 0;
    bool sendEnchant = false;
    /// The list has been given its first count.
    bool listed = false;

    REFLECT(UISoldierManage, Component,
            FIELDS(goSoldierInfo, soldierSlot, btnEnchant, btnSell, btnEquip, btnUnequip, tglAbility, abilityValue,
                   tglTeam, goAttack, slotAttack, goDefence, slotDefence, tglTab, scrollContainer, baseSlotBundle,
                   goNoSodier),
            OPTIONAL_FIELDS(uiSoldierUpgradePopup),
            OPERATIONS(OnClickTab, SelectTeam, SelectAbility, OnClickEnchant, OnClickSell, OnClickEquip,
                       OnClickUnequip));
};
