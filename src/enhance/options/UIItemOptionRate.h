#pragma once

#include "engine/Prelude.h"
#include "ui/panels/IClose.h"

class Text;

/// One row of the option rates: an ability with its value at each grade, the header of grade names, or the chance of
/// each grade. Column i stands for grade i + 1.
class OptionRate : public Component {
public:
    /// The header: each column in its grade's name and colour.
    void SetName();
    /// An ability of the group: its name, and its value at each grade as its order row writes it.
    void SetValue(int32_t randomAbilityID);
    /// The chance of each grade, in percent.
    void SetRate(int32_t randomAbilityID);
    /// Makes the row taller by `offset`, to set it off from the next.
    void SetHeight(float offset);

private:
    /// Empties every column, each in its grade's colour.
    void ClearColumns();

    Ref<Text> textName;
    std::vector<Ref<Text>> textGrades;

    REFLECT(OptionRate, Component, FIELDS(textName, textGrades), OPERATIONS(SetName, SetValue, SetRate, SetHeight));
};

/// For one random-ability group: every ability that it can roll, with its value at each grade, and the chance of each
/// grade. The option windows open it from their rate buttons.
class UIItemOptionRate : public Component, public IClose {
public:
    /// Fills the popup for the group and shows it; a group that the tables lack leaves it empty.
    void OnOpen(int32_t dwRanAbilityGroup);
    void OnClose() override;

private:
    Ref<SceneObject> group;
    Ref<OptionRate> baseOptionRate;

    REFLECT(UIItemOptionRate, Component, FIELDS(group, baseOptionRate), OPERATIONS(OnOpen, OnClose));
};
