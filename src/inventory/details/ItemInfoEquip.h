#pragma once

#include "inventory/details/UIItemInfo.h"

class AbilityScroll;
class Button;
class Toggle;
class UICombineAccessory;
class UIItemCombine;
class UIItemEnchnat;
class UIItemEnchnatAccessory;
class UIItemEnchnatSkin2;
class UIItemGradeUpAccessory;
class UIItemUpgradeAccessoryInfo;
class UIItemOption;

/// The details of what is worn: its own stats and those of its set, and what can be done with it.
class ItemInfoEquip : public Component {
public:
    enum AbilityTab : int32_t { kBaseTab, kSetTab };

    virtual void Init();
    /// Shows the item of the UIItemInfo above it.
    virtual void SetItemData();
    virtual void UpdateAbility(int32_t type);
    /// Goes back to the item's own stats.
    void SetTab0();

    void OnTabBaseAbility(bool toggle);
    void OnTabSetAbility(bool toggle);
    void OnEquip();
    void OnUnequip();
    virtual void OnEnchnat();
    void OnHelpMiracle();
    virtual void OnOption();
    /// Equipment opens its combine, an accessory the accessories' combine screen.
    void OnMix();
    /// Combines everything of the item's kind of equipment.
    void OnMixAuto();
    /// A miracle-grade accessory gains its stars through experience, in a window of its own.
    void OnGradeUpAccessory();
    void OnEnchnatAccessory();
    void OnPotentiality();

    const UIItemInfo::Row& tbl() const { return uiItemInfo->tblItem; }
    const UIItemInfo::Item& itemData() const { return uiItemInfo->itemData; }
    /// Loaded on first use, below the inventory window.
    Ref<UIItemEnchnat> uiItemEnchnat();
    // The star panels and the potential window, loaded on first use like it.
    Ref<UIItemGradeUpAccessory> uiItemGradeUpAccessory();
    Ref<UIItemEnchnatAccessory> uiItemEnchnatAccessory();
    Ref<UIItemUpgradeAccessoryInfo> uiItemUpgradeAccessoryInfo();
    Ref<UIItemEnchnatSkin2> uiItemEnchnatSkin2();
    /// The option window of the inventory, for every family that it shows; loaded on first use.
    Ref<UIItemOption> uiItemOption();
    /// The same, or null while it has not been needed.
    Ref<UIItemOption> LoadedItemOption() const { return _uiItemOption; }
    Ref<UIItemCombine> uiItemCombine();
    Ref<UICombineAccessory> uiCombineAccessory();

protected:
    std::vector<Ref<Toggle>> tabs;
    std::vector<Ref<Text>> texTabs;
    Ref<AbilityScroll> abilityScroll;
    Ref<SceneObject> goHelpMiracle;
    /// Says what unlocks the item's grade, in place of the buttons.
    Ref<Text> textNeedCondition;
    Ref<SceneObject> goButtons;
    Ref<Button> btnEquip;
    Ref<Button> btnUnequip;
    Ref<Button> btnOption;
    Ref<Button> btnEnchnat;
    Ref<Button> btnGradeUpAccessory;
    Ref<Button> btnEnchnatAccessory;
    Ref<Button> btnMix;
    Ref<Button> btnMixAuto;
    Ref<Button> btnPotentiality;
    // The red dots of three of them.
    Ref<SceneObject> goOptionNew;
    Ref<SceneObject> goGradeUpAccessoryNew;
    Ref<SceneObject> goEnchnatAccessoryNew;
    Ref<UIItemInfo> uiItemInfo;
    int32_t equipSlot = 0;

private:
    void HideActions();
    void ShowTabs();
    bool IsSetTabOn() const;
    void ShowActions();
    void ShowEquipmentActions(bool equipped);
    void ShowAccessoryActions(bool equipped);
    void ShowRedDots();
    void ShowUnlockCondition();
    bool HasOptionLines() const;
    bool CanMixUp() const;

    // In ItemInfoEquipAbilities.cpp.
    void AddBaseAbilities();
    void AddSetAbilities();
    void AddMiracleSetAbilities();

    bool IsWearable() const;
    bool IsEquipped() const;
    void SendEquip(int32_t nItemID);
    /// Replaces the first `from` in the accessory's deck; false when there is none.
    bool SendDeckChange(int32_t from, int32_t to);
    Callback<> AfterEquipChange() const;

    Ref<UIItemEnchnat> _uiItemEnchnat;
    Ref<UIItemGradeUpAccessory> _uiItemGradeUpAccessory;
    Ref<UIItemEnchnatAccessory> _uiItemEnchnatAccessory;
    Ref<UIItemUpgradeAccessoryInfo> _uiItemUpgradeAccessoryInfo;
    Ref<UIItemEnchnatSkin2> _uiItemEnchnatSkin2;
    Ref<UIItemOption> _uiItemOption;
    Ref<UIItemCombine> _uiItemCombine;
    Ref<UICombineAccessory> _uiCombineAccessory;

    REFLECT(ItemInfoEquip, Component, FIELDS(abilityScroll, goButtons),
            OPTIONAL_FIELDS(tabs, texTabs, goHelpMiracle, textNeedCondition, btnEquip, btnUnequip, btnOption,
                            btnEnchnat, btnGradeUpAccessory, btnEnchnatAccessory, btnMix, btnMixAuto, btnPotentiality,
                            goOptionNew, goGradeUpAccessoryNew, goEnchnatAccessoryNew),
            OPERATIONS(OnTabBaseAbility, OnTabSetAbility, OnEquip, OnUnequip, OnEnchnat, OnHelpMiracle, OnOption, OnMix,
                       OnMixAuto, OnGradeUpAccessory, OnEnchnatAccessory, OnPotentiality));
};
