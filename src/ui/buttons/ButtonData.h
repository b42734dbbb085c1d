#pragma once

#include "engine/Prelude.h"

#include <any>

class Button;
class Image;
class Text;

/// A button that shows a title, a title above a cost, or just a cost. A cost that the player can't pay greys it out.
class ButtonData : public Component {
public:
    /// Usable, and showing nothing.
    void Clear();
    void SetData(std::string_view title);
    /// The title and the cost.
    void SetData1(std::string_view title, int32_t costItem, int64_t cost);
    /// The cost alone.
    void SetData2(int32_t costItem, int64_t cost);
    /// Any picture and text in the place of the cost.
    void SetData2(std::string_view atlasName, std::string_view spriteName, std::string_view title);
    /// The title alone, though there is a cost to pay.
    void SetData3(std::string_view title, int32_t costItem, int64_t cost);

    void UpdateText(std::string_view title);
    /// With `bHave`, as "held / cost".
    void UpdateCost(int32_t costItem, int64_t cost, bool bHave);
    void ShowProblem(bool bShow);

    /// Whether costs are written "1.2K" in place of "1,200".
    bool UnitCost() const { return bUnitCost; }
    void SetUnitCost(bool value) { bUnitCost = value; }

    Ref<Button> button;
    Ref<Text> text;
    /// The owner's, for whatever it likes.
    std::any data;

private:
    Ref<SceneObject> problem;
    Ref<SceneObject> goCost1;
    Ref<Image> iconCost1;
    Ref<Text> textCost1;
    Ref<Text> text1;
    Ref<SceneObject> goCost2;
    Ref<Image> iconCost2;
    Ref<Text> textCost2;
    bool bUnitCost = false;

    REFLECT(ButtonData, Component, FIELDS(button, text, bUnitCost),
            OPTIONAL_FIELDS(problem, goCost1, iconCost1, textCost1, text1, goCost2, iconCost2, textCost2));
};
