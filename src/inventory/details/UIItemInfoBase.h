#pragma once

#include "inventory/slots/ItemSlot.h"

class AbilityScroll;

/// Base of the detail panels that stand alone, around a slot of their own, as the trophies' do.
class UIItemInfoBase : public Component {
public:
    virtual void Clear();
    /// An override calls this first, and then fills the panel.
    virtual void SetItemNode(const Shared<ItemNode>& itemNode);
    /// Shows the same item again, after its record changed.
    void Refresh();

    virtual void UpdateAbility(int32_t /*newTab*/) {}
    virtual void OnEquip() {}
    virtual void OnUnequip() {}
    virtual void OnEnchnat() {}
    virtual void OnMix() {}
    virtual void OnOption() {}
    void OnAbilityTab0(bool toggle) { OnAbilityTab(0, toggle); }
    void OnAbilityTab1(bool toggle) { OnAbilityTab(1, toggle); }
    void OnAbilityTab2(bool toggle) { OnAbilityTab(2, toggle); }

    const ItemSlot::Row& tbl() const { return itemSlot->tbl; }
    const ItemSlot::Item& itemData() const { return itemSlot->itemData; }
    /// 0 while the panel is empty.
    int32_t equipSlot() const;

protected:
    void OnCreate() override { Clear(); }

    Ref<SceneObject> goUnselectData;
    Ref<SceneObject> goSelectData;
    Ref<ItemSlot> itemSlot;
    Ref<Text> textID;
    Ref<Text> textGrade;
    Ref<Text> textGradeSub;
    std::vector<Ref<Toggle>> tabs;
    std::vector<Ref<Text>> texTabs;
    Ref<AbilityScroll> abilityScroll;
    Ref<SceneObject> goButtons;
    Ref<Button> btnEquip;
    Ref<Button> btnUnequip;
    Ref<Button> btnOption;
    Ref<Button> btnEnchnat;
    Ref<Button> btnMix;
    int32_t tab = 0;

private:
    void OnAbilityTab(int32_t index, bool toggle);

    REFLECT(UIItemInfoBase, Component, FIELDS(goSelectData, itemSlot, abilityScroll),
            OPTIONAL_FIELDS(goUnselectData, textID, textGrade, textGradeSub, tabs, texTabs, goButtons, btnEquip,
                            btnUnequip, btnOption, btnEnchnat, btnMix),
            OPERATIONS(OnEquip, OnUnequip, OnEnchnat, OnMix, OnOption, OnAbilityTab0, OnAbilityTab1, OnAbilityTab2));
};
