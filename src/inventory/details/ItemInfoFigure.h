#pragma once

#include "inventory/details/UIItemInfo.h"
#include "protocol/enums/SlotEnums.h"

class AbilityScroll;
class AbilityValue;
class Button;
class Toggle;
class UICombineFigure;
class UICombineGoldCard;
class UIItemFigureEnchnat;
class UIItemFigureSuccession;
struct _TABLE_ITEM_ABILITY;

/// The details of a figure or a gold card: its stats, its enchant effects and its options in three tabs, and the
/// buttons that put it into a place of its kind or take it out.
class ItemInfoFigure : public Component {
public:
    enum Tab : int32_t { kBaseTab, kEnchantTab, kOptionTab };

    void Init();
    /// Shows the owned card of the UIItemInfo above it. Another card of the same slot keeps the tab.
    void SetItemData();
    void UpdateAbility(int32_t newTab);
    void OnToggle01(bool on);
    void OnToggle02(bool on);
    void OnToggle03(bool on);
    virtual void OnEquip();
    virtual void OnUnequip();
    void Clear() {}
    /// The card's options, in the option window of the equipment details.
    void OnOption();
    /// Figures open their combine screen, gold cards theirs.
    void OnMix();
    /// The card's enchant window, for cards of its kind and grade.
    void OnEnchnat();
    /// The window that passes the card's enchant on to another.
    void OnEnchnatSuccession();

    const UIItemInfo::Row& tbl() const { return uiItemInfo->tblItem; }
    const UIItemInfo::Item& itemData() const { return uiItemInfo->itemData; }

private:
    bool IsFigureCard() const;
    /// How many abilities it went through, whether or not they all have a line.
    int32_t AddBaseAbilities();
    void EquipGoldCard();
    void UnequipGoldCard();
    Callback<> AfterEquipChange() const;

    std::vector<Ref<Toggle>> toggles;
    Ref<AbilityScroll> abilityScroll;
    Ref<Button> btnEquip;
    Ref<Button> btnUnequip;
    Ref<Button> btnOption;
    Ref<Button> btnEnchnat;
    Ref<Button> btnEnchnatSuccession;
    Ref<Button> btnMix;
    Ref<UIItemInfo> uiItemInfo;
    Zelqor::Enum::eEQUIPSLOT equipSlot{};
    int32_t tab = kBaseTab;
    // Loaded on first use, below the inventory window.
    Ref<UICombineFigure> uiCombineFigure;
    Ref<UICombineGoldCard> uiCombineGoldCard;
    Ref<UIItemFigureEnchnat> uiItemFigureEnchnat;
    Ref<UIItemFigureEnchnat> uiItemGoldCardEnchnat;
    Ref<UIItemFigureSuccession> uiItemFigureSuccession;

    REFLECT(ItemInfoFigure, Component, FIELDS(toggles, abilityScroll, btnEquip, btnUnequip),
            OPTIONAL_FIELDS(btnOption, btnEnchnat, btnEnchnatSuccession, btnMix),
            OPERATIONS(OnToggle01, OnToggle02, OnToggle03, OnEquip, OnUnequip, OnOption, OnMix, OnEnchnat,
                       OnEnchnatSuccession));
};
