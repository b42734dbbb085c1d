#pragma once

#include "enhance/UIItemUpgrade.h"

class AbilityScroll;
class Image;
class ItemSlotThin;
class ParticleSystem;
class PressTicEvent;
class Text;
class Toggle;
struct _TABLE_ITEM_INTENSION_WEP;

/// Enchants a piece of equipment with stones, and expands its level cap with materials. Holding the button previews
/// level after level; the release asks for all of them at once.
class UIItemEnchnat : public UIItemUpgrade {
public:
    /// For InterBase::LoadUI().
    static constexpr std::string_view kTemplate = "Datas/UI/Enhance/UIItemEnchnat";

    // Both call `response` on success only. While one of their kind is unanswered they send nothing and give false,
    // so that the caller can take back what it showed for the request.

    /// Also for accessories, potentials and pets. The caller shows the wait overlay.
    static bool Send_EnchantItem(int32_t nItemID, int32_t nCount, Callback<> response);
    static bool Send_ExpensionItem(int32_t nItemID, Callback<> response);

private:
    void OnCreate() override;
    void UpdateItemData() override;
    void UpdateData() override;

    bool HasRows() const { return tblItem && tblItemAbility && tblintension; }
    /// The level that the item can't pass before its next expansion, or its maximum.
    int32_t Cap() const;
    int64_t StonesLeft() const;
    void ShowStats(int32_t maxLevel, bool hasNext);
    void ShowOptions();
    void ShowExpansion(bool isDue);
    void ShowCost(int32_t maxLevel);

    void OnStepScale(int32_t index);
    bool OnPressTic();
    void OnPressDone();
    void OnExpansion();
    /// Ends the preview.
    void OnUpgraded();

    Ref<ParticleSystem> particle;
    Ref<AbilityScroll> abilityScroll1;
    Ref<AbilityScroll> abilityScroll2;
    Ref<SceneObject> goAbilityScroll2;
    Ref<Text> textEnchnat;
    /// Stones left after the preview / the cost of the next step. It goes while no level can be added.
    Ref<SceneObject> goCost;
    Ref<Text> textCost;
    Ref<Image> iconCost;
    Ref<PressTicEvent> pressTicEvent;
    Ref<Button> btnEnchnat;
    Ref<SceneObject> goExpansion;
    std::array<Ref<ItemSlotThin>, 2> itemSlots;
    Ref<SceneObject> goEnchnatMax;
    std::vector<Ref<Toggle>> toggleScale;

    Shared<_TABLE_ITEM_INTENSION_WEP> tblintension;
    /// The stones that the preview has spent.
    int64_t totalCost = 0;
    int32_t stepScale = 1;

    REFLECT(UIItemEnchnat, UIItemUpgrade,
            FIELDS(abilityScroll1, abilityScroll2, goAbilityScroll2, textEnchnat, goCost, textCost, iconCost,
                   pressTicEvent, btnEnchnat, goExpansion, itemSlots, goEnchnatMax, toggleScale),
            OPTIONAL_FIELDS(particle), OPERATIONS(OnStepScale, OnExpansion));
};
