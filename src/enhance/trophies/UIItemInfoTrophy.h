#pragma once

#include "inventory/details/UIItemInfoBase.h"

class UICombineTrophy;
class UIItemEnchantTrophy;
class UIItemOption;

/// The details of the trophy chosen in the trophy window: its abilities, its dungeon-master abilities and its options
/// in three tabs, with the buttons that wear or take it off, enchant, combine, reroll its options, or make a token of
/// it in the partner wallet.
class UIItemInfoTrophy : public UIItemInfoBase {
public:
    enum Tab : int32_t { kAbilityTab, kDungeonTab, kOptionTab };

    void Clear() override;
    void SetItemNode(const Shared<ItemNode>& itemNode) override;
    void UpdateAbility(int32_t newTab) override;
    /// Into the first empty place of the four; nothing while all are taken.
    void OnEquip() override;
    void OnUnequip() override;
    void OnEnchnat() override;
    void OnMix() override;
    void OnOption() override;
    /// Refuses a trophy that is worn, and otherwise asks first.
    void OnCreateNFT();
    void RunCreateNFT();

    /// Loaded under the trophy window on first use.
    Ref<UICombineTrophy> uiCombineTrophy();
    Ref<UIItemOption> uiItemOption();

private:
    Ref<UIItemEnchantTrophy> uiItemEnchantTrophy();
    /// Tells the server that the trophy has been looked at, unless its mask says so already.
    void ReportSeen();

    Ref<Button> btnCreateNFT;
    Ref<UIItemEnchantTrophy> _uiItemEnchantTrophy;
    Ref<UICombineTrophy> _uiCombineTrophy;
    Ref<UIItemOption> _uiItemOption;

    REFLECT(UIItemInfoTrophy, UIItemInfoBase, OPTIONAL_FIELDS(btnCreateNFT), OPERATIONS(OnCreateNFT));
};
