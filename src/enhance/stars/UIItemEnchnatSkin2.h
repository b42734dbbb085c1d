#pragma once

#include "engine/Prelude.h"
#include "ui/panels/IClose.h"

class AbilityScroll;
class Button;
class ButtonText;
class ItemNode;
class ItemSlot;
class ParticleSystem;
class Text;
class Toggle;
struct _TABLE_ITEM_INTENSION_POTENTIAL;

/// Unlocks a potential and then enchants it, a level at a time. The first one opens once every skin is owned, and
/// each later one once the one before it has its sixth level.
class UIItemEnchnatSkin2 : public Component, public IClose {
public:
    static constexpr std::string_view fileName = "Datas/UI/ScriptPrefab/Window/UIItemEnchnatSkin2";
    static constexpr int32_t kFirstPotential = 91001;

    void OnOpen(int32_t nItemID);
    void OnClose() override;
    void OnEnchnat();

private:
    void UpdateAbility();
    void UpdateCondition();
    /// Whether the chain lets the player work on this potential yet.
    bool IsReady();
    /// A cost that the player can't pay leaves the button disabled.
    void ShowCost(int32_t itemID, int64_t count, const Ref<ItemSlot>& slot);
    void OnEnchanted(int32_t nItemID, bool wasEnchanted);

    Ref<ItemSlot> itemSlot;
    Ref<AbilityScroll> abilityScroll3;
    Ref<ButtonText> buttonEnchnat;
    Ref<Text> textMaxEnchnat;
    Ref<ParticleSystem> particle;
    Ref<Toggle> toggleReady;
    Ref<Text> textReady;
    Ref<SceneObject> costRoot;
    std::vector<Ref<ItemSlot>> costItems;
    Ref<Button> buttonDisable;

    Shared<ItemNode> itemNode;
    Shared<_TABLE_ITEM_INTENSION_POTENTIAL> tblIntension;
    Shared<_TABLE_ITEM_INTENSION_POTENTIAL> tblIntensionNext;

    REFLECT(UIItemEnchnatSkin2, Component,
            FIELDS(itemSlot, abilityScroll3, buttonEnchnat, toggleReady, textReady, costRoot, costItems, buttonDisable),
            OPTIONAL_FIELDS(textMaxEnchnat, particle), OPERATIONS(OnClose, OnEnchnat));
};
