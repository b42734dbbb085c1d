#pragma once

#include "inventory/details/ItemInfoEquip.h"

class UIItemUpgradeSeal;

/// The details of a seal, with its stat or its option lines and the ways to level it and to its options; and of a
/// spoil of the loot table, with what one copy and all those owned give.
class IteminfoEquipSeal : public ItemInfoEquip {
public:
    enum View : int32_t { kAbilityView, kOptionView };

    void Init() override;
    void SetItemData() override;
    /// 0 the seal's stat, 1 its option lines.
    void UpdateAbility(int32_t type) override;
    void OnOption() override;
    void OnEnchnat() override;
    bool IsEnchnatMaxLevel() const;

    void OnToggle01(bool on);
    void OnToggle02(bool on);

    /// The level-up panel, below the treasure window, loaded on first use.
    Ref<UIItemUpgradeSeal> uiItemUpgradeSeal();

private:
    void OnCreate() override;
    void AddSealAbility();
    void AddSealOptions();
    void AddLootAbility();
    /// The option window, below the treasure window, loaded on first use.
    Ref<UIItemOption> SealOption();
    /// Redraws the seal list behind, and its red dot.
    static void AfterSealChange(int32_t itemID);

    Ref<AbilityScroll> abilityScroll2;
    std::vector<Ref<Toggle>> toggles;
    Ref<SceneObject> goEnchnatSealNew;
    Ref<UIItemOption> _sealOption;
    Ref<UIItemUpgradeSeal> _uiItemUpgradeSeal;

    REFLECT(IteminfoEquipSeal, ItemInfoEquip, FIELDS(abilityScroll2, toggles, goEnchnatSealNew),
            OPERATIONS(OnToggle01, OnToggle02));
};
