#pragma once

#include "inventory/grids/InventoryTab.h"
#include "protocol/Forward.h"
#include "ui/panels/InterBase.h"

class AbilityScroll;
class Button;
class Image;
class ImageFillAnimation;
class Inventory2;
class ItemSlot;
class ItemSlotScroller;
class ParticleSystem;
class Text;

/// A miracle-grade accessory gains its stars through experience: the player feeds it blue-green items, by hand or
/// chosen automatically, and the grade-up takes them once the bar reaches the next step.
class InterAccessoryGradeUp : public InterBase {
public:
    /// Chosen units of one material.
    struct Chosen {
        int32_t nItemID = 0;
        int64_t nCount = 0;
    };
    /// A material on offer to the automatic choice, in the order of the grid.
    struct Offer {
        int32_t nItemID = 0;
        /// What the player owns of it, chosen units included.
        int64_t owned = 0;
        int64_t experience = 0;
        bool locked = false;
    };

    /// Adds to `chosen`, in the order of `offers`, what brings `current` towards `needed` without passing it. Locked
    /// items and those worth nothing are never taken; one worth more than the gap is entered with a count of 0, as
    /// the choice always has. Gives the experience that it reaches.
    static int64_t ChooseAutomatically(std::vector<Chosen>& chosen, const std::vector<Offer>& offers, int64_t current,
                                       int64_t needed);

    using InterBase::OnOpen;
    void OnOpen(int32_t nItemID);
    void OnClose() override;

    void OnClickReset();
    void OnClickAuto();
    void OnClickEnchant();
    void OnClickGetAbility();

    int64_t ExpCur() const { return expCur; }
    int64_t ExpMax() const { return expMax; }

private:
    void OnCreate() override;
    /// Whether the window was opened on an owned accessory; opened by its name alone, it has none to work on.
    bool HasAccessory() const;
    void UpdateData();
    void ShowSetAbility();
    void UpdateMaterial();
    /// The accessory's experience and what the chosen materials add.
    int64_t ChosenExperience() const;
    Shared<Zelqor::Struct::_ITEM_DATA> FindChosen(int32_t nItemID) const;
    int64_t ChosenCount(int32_t nItemID) const;

    void OnTabCondition(InventoryTab::TabData& tabData);
    void inventory_DrawData(const Ref<ItemSlot>& slot);
    bool OnSelectCondition(const Ref<ItemSlot>& slot, InvenKey key);
    void OnSelectClicked(const Shared<ItemNode>& node, bool selected);
    void OnRemoveClicked(const Ref<ItemSlot>& slot);
    void OnGradedUp(int32_t nItemID, int32_t starBefore, bool succeeded);

    Ref<ItemSlot> itemSlot;
    Ref<SceneObject> goEmptyStar;
    Ref<Text> textStars;
    Ref<ParticleSystem> fxSuccess;
    Ref<AbilityScroll> abilityScroll;
    Ref<SceneObject> goAbilityScroll4;
    Ref<AbilityScroll> abilityScroll4;
    Ref<Text> textProgress;
    Ref<Text> textEmpty;
    std::vector<Ref<Image>> imageExpProgress;
    Ref<SceneObject> goLamp;
    Ref<ItemSlotScroller> scrollerMaterial;
    Ref<Inventory2> inventory;
    Ref<Button> buttonReset;
    Ref<Button> buttonAuto;
    Ref<Button> buttonEnchant;
    Ref<Button> buttonEnchantMax;

    Ref<ImageFillAnimation> expAnimation;
    Shared<ItemNode> itemNode;
    int64_t expMax = 0;
    int64_t expCur = 0;

    REFLECT(InterAccessoryGradeUp, InterBase,
            FIELDS(itemSlot, goEmptyStar, abilityScroll, goAbilityScroll4, abilityScroll4, textProgress, textEmpty,
                   imageExpProgress, goLamp, scrollerMaterial, inventory, buttonReset, buttonAuto, buttonEnchant,
                   buttonEnchantMax),
            OPTIONAL_FIELDS(textStars, fxSuccess),
            OPERATIONS(OnClickReset, OnClickAuto, OnClickEnchant, OnClickGetAbility));
};
