#pragma once

#include "enhance/stars/UIItemUpgradeStar.h"

class Image;
struct _TABLE_ITEM_INTENSION_ACC;

/// Raises the star enchant of an accessory by one, up to its stars, for points.
class UIItemEnchnatAccessory : public UIItemUpgradeStar {
public:
    static constexpr std::string_view fileName = "Datas/UI/ScriptPrefab/Window/UIItemEnchnatAccessory";

    using UIItemUpgradeStar::OnOpen;

    void OnStarInfo() override;
    void OnEnchnat() override;

protected:
    void OnCreate() override;
    void EnchnatAbility() override;
    void HaveAbility() override;
    void EquipSetAbility() override;
    void UpdateCondition() override;

private:
    struct Cost {
        Ref<SceneObject> root;
        Ref<Image> icon;
        Ref<Text> text;
    };

    /// The step to the next enchant level, if there is one.
    Shared<_TABLE_ITEM_INTENSION_ACC> NextStep() const;
    /// A cost that the player can't pay leaves the button disabled.
    void ShowCost(int32_t itemID, int64_t count, const Cost& cost);
    void OnEnchanted();

    Ref<SceneObject> goCostRoot;
    Ref<SceneObject> goCost1;
    Ref<Image> iconCost1;
    Ref<Text> textCost1;
    Ref<SceneObject> goCost2;
    Ref<Image> iconCost2;
    Ref<Text> textCost2;
    Ref<Button> buttonDisable;

    REFLECT(UIItemEnchnatAccessory, UIItemUpgradeStar,
            FIELDS(goCostRoot, goCost1, iconCost1, textCost1, goCost2, iconCost2, textCost2, buttonDisable));
};
