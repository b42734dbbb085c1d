#pragma once

#include "enhance/cards/CardFamily.h"
#include "inventory/slots/ItemSlot.h"
#include "ui/panels/IClose.h"

class Button;
class Image;
class ItemFigureInfo;
class ItemSlotScroller;
class ParticleSystem;
class Text;
class UIItemOptionRate;

/// Raises one owned figure, gold card or guardian card a level, for other cards of its kind and grade and, where the
/// step asks for it, a sum of a currency. The server rolls the outcome; a failed roll still takes the materials.
/// Stepping through the cards of the panel above makes the one shown the card to enchant.
///
/// Made once under its host window, from the family's template, and kept while hidden.
class UIItemFigureEnchnat : public Component, public IClose {
public:
    /// For InterBase::LoadUI(): under the inventory for figures and gold cards, under the mine's exchange for
    /// guardian cards.
    static constexpr std::string_view fileName = "Datas/UI/ScriptPrefab/Window/UIItemFigureEnchnat";
    static constexpr std::string_view fileNameGoldCard = "Datas/UI/ScriptPrefab/Window/UIItemFigureEnchnat_GoldCard";
    static constexpr std::string_view fileNameKeeperCard =
        "Datas/UI/ScriptPrefab/Window/UIItemFigureEnchnat_KeeperCard";

    // Each asks to enchant the card of `nSlotID` with the cards of `SlotArray`. `response` hears true when it rose a
    // level and false when the roll failed, which takes the materials and says nothing; a refusal it does not hear.
    // While an enchant of the family is out, each sends nothing and gives false.

    static bool Send_EnchantFigure(int32_t nSlotID, const SharedList<int32_t>& SlotArray, Callback<bool> response);
    static bool Send_EnchantGoldcard(int32_t nSlotID, const SharedList<int32_t>& SlotArray, Callback<bool> response);
    static bool Send_EnchantGuardiancard(int32_t nSlotID, const SharedList<int32_t>& SlotArray,
                                         Callback<bool> response);

    /// Shows the window on the card, with the cards of its kind and grade to step through. `updateCount` notes how
    /// many cards of the family the player owns, so that closing after some were used up refreshes the inventory.
    void OnOpen(const Shared<Zelqor::Struct::_ITEM_DATA>& itemData, bool updateCount);
    void OnClose() override;

    void OnAutoRegister();
    void OnEnchnat();
    void OnHelp();
    void OnSpecialAbilityRate();

    /// The slot ids of the cards chosen as materials, in the order chosen.
    const std::vector<int32_t>& Materials() const { return materials; }
    const Shared<_TABLE_ITEM_INTENSION_FIGURE>& Step() const { return tblIntensionFigure; }

private:
    using Item = Shared<Zelqor::Struct::_ITEM_DATA>;

    void OnCreate() override;
    /// The card shown above is now the one to enchant.
    void OnUpdateCandidates(const Item& item, const Shared<_TABLE_ITEM>& tblItem,
                            const Shared<_TABLE_ITEM_ABILITY>& tblItemAbility);
    void UpdateMaterialCount();
    void UpdateItemSlot(const Ref<ItemSlot>& itemSlot, const ItemSlot::Item& itemData, int32_t index);
    void OnSelectMaterial(const Ref<ItemSlot>& slot);
    /// Cards needed for the step; 0 without a step.
    int32_t Needed() const;
    bool IsChosen(int32_t slotID) const;
    void Unchoose(int32_t slotID);
    void RedrawGrid();
    Item Target() const;
    Task ConfirmMaterial(Item card);
    Task ConfirmAutoRegister(bool enchanted, bool better);
    void OnEnchanted(bool succeeded);
    void Replay(const Ref<ParticleSystem>& effect) const;
    CardFamily::Family CurrentFamily() const;

    Ref<ParticleSystem> particle;
    Ref<ParticleSystem> particleFail;
    Ref<ItemFigureInfo> itemFigureInfo;
    Ref<ItemSlotScroller> itemSlotScroller;
    /// Says so when no card of the grade is left to feed.
    Ref<Text> textNoMaterial;
    Ref<Text> textMaterialCount;
    Ref<SceneObject> goMaterial2;
    Ref<Image> imageMaterial2;
    Ref<Text> textMaterial2Count;
    Ref<Text> textProbability;
    Ref<Button> buttonAutoRegister;
    /// Shown for a card whose special abilities roll from a group.
    Ref<Button> buttonSpecialAbilityRate;
    Ref<Button> buttonEnchnat;
    Ref<SceneObject> goEnchnatMax;
    /// The materials and the buttons, which the maximum's notice takes the place of.
    Ref<SceneObject> goMaterials;
    Ref<UIItemOptionRate> uiItemOptionRate;

    std::vector<int32_t> materials;
    /// The step to the next level of the card shown; none at its maximum or without a row.
    Shared<_TABLE_ITEM_INTENSION_FIGURE> tblIntensionFigure;
    int32_t dwRanAbilityGroup = 0;
    int32_t startCount = 0;

    REFLECT(UIItemFigureEnchnat, Component,
            FIELDS(itemFigureInfo, itemSlotScroller, textMaterialCount, textProbability, buttonAutoRegister,
                   buttonEnchnat, goEnchnatMax, uiItemOptionRate),
            OPTIONAL_FIELDS(particle, particleFail, textNoMaterial, buttonSpecialAbilityRate, goMaterials, goMaterial2,
                            imageMaterial2, textMaterial2Count),
            OPERATIONS(OnClose, OnAutoRegister, OnEnchnat, OnHelp, OnSpecialAbilityRate));
};
