#pragma once

#include "protocol/Forward.h"
#include "protocol/enums/MineEnums.h"
#include "protocol/state/arcana/FormulaData.h"
#include "ui/lists/StepCellView.h"

#include <cstdint>
#include <optional>
#include <vector>

class Button;
class Image;
class StepScroller;
class Text;

/// A recipe in the recipe book: what it makes, how long it takes and how many it gives, and what learning it or
/// raising it a level costs, or what stands in the way.
class VisionCellView : public StepCellView {
public:
    /// `workShopLevel` is the lowest recipe level of the workshop: no recipe rises above it.
    void SetData(const Zelqor::Struct::_FORMULA_DATA::_INFO& info, int32_t workShopLevel);
    /// Checks the price and calls `onLevelUp`, or says why not.
    void OnClickLevelup();

    /// Never set or called.
    Callback<> onRegist;
    Callback<Zelqor::Enum::eARCANAWORKSHOP, Zelqor::Enum::eWORKSHOPRECIPE> onLevelUp;

private:
    Ref<Image> icon;
    Ref<Text> textName;
    Ref<Text> textDescription;
    Ref<Text> textInfo1;
    Ref<Text> textInfo2;
    Ref<SceneObject> goDisable;
    Ref<Text> textDisable;
    Ref<SceneObject> goLevelup;
    std::vector<Ref<Image>> iconPrice;
    std::vector<Ref<Text>> textPrice;
    Ref<SceneObject> goNew;
    Ref<Button> buttonLevelup;
    Ref<Text> textLevelup;
    Ref<SceneObject> goMax;

    std::optional<Zelqor::Struct::_FORMULA_DATA::_INFO> formulaInfo;
    int32_t level = 0;
    Zelqor::Enum::eARCANAWORKSHOP workShop{};
    Zelqor::Enum::eWORKSHOPRECIPE recipe{};

    REFLECT(VisionCellView, StepCellView,
            FIELDS(icon, textName, textDescription, textInfo1, textInfo2, goDisable, textDisable, goLevelup, iconPrice,
                   textPrice, goNew, buttonLevelup, textLevelup, goMax),
            OPERATIONS(OnClickLevelup));
};

/// The recipe book of the workshop window: a row per recipe, where the player learns recipes and raises them.
class UIFactoryVision : public Component {
public:
    /// Keeps the workshop and its recipes.
    void SetData(Zelqor::Enum::eARCANAWORKSHOP workShop);
    /// SetData again, then the whole list keeping its place.
    void UpdateData();
    /// Redraws `visionCellView` alone while the workshop level stays; otherwise, or without a row, the whole list.
    void ReloadData(const Ref<VisionCellView>& visionCellView, bool keepPosition);

    /// Learns the recipe or raises it a level. The reply writes the level and the materials, shows what happened,
    /// calls `response`, asks the red dots again and reloads the base; a refusal is counted. Nothing is sent while
    /// one is on its way.
    static void Send_GetWorkShopRecipe(Callback<> response, Zelqor::Enum::eARCANAWORKSHOP workShop,
                                       Zelqor::Enum::eWORKSHOPRECIPE recipe);

    int32_t MinLevel() const { return minLevel; }
    static bool SendRequest() { return sendRequest; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void DrawRow(const Ref<StepCellView>& cell, int32_t row);

    Ref<StepScroller> stepScroller;
    Zelqor::Enum::eARCANAWORKSHOP workShop{};
    std::vector<Zelqor::Struct::_FORMULA_DATA::_INFO> listFormulas;
    int32_t minLevel = 0;
    /// One learn request at a time, whichever window sent it.
    static inline bool sendRequest = false;

    REFLECT(UIFactoryVision, Component, FIELDS(stepScroller));
};
