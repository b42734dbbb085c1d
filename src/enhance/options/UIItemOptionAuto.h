#pragma once

#include "engine/Prelude.h"
#include "ui/panels/IClose.h"

class Button;
class Image;
class Text;
class Toggle;

/// The settings of an automatic reroll: the grade to reach, up to four abilities of the item's group, and whether to
/// go on until every opened line is locked. Whoever opens it decides what its start does.
class UIItemOptionAuto : public Component, public IClose {
public:
    /// The most abilities that can be chosen.
    static constexpr int32_t MAX_COUNT = 4;

    /// Hears the grade, the chosen ability ids in the order chosen, and the all-slots switch.
    using Condition = Callback<int32_t, SharedList<int32_t>, bool>;

    /// Shows the group's abilities and the cost of one reroll. The same group keeps what was chosen.
    void OnOpen(int32_t dwRanAbilityGroup, int32_t costItem, int64_t costValue);
    void OnGradeChanged(int32_t nGrade);
    void OnButtonAuto();
    void OnClose() override;

    int32_t Grade() const { return grade; }
    const SharedList<int32_t>& Chosen() const { return list; }

    Condition onCondition;

private:
    void OnCreate() override;
    void OnAbilityChanged(const Ref<Toggle>& toggle, int32_t abilityID, bool isOn);
    void ShowCount();

    std::vector<Ref<Toggle>> grades;
    std::vector<Ref<Text>> textGrades;
    Ref<Text> textCount;
    Ref<SceneObject> parentAbility;
    Ref<Toggle> baseToggle;
    Ref<Toggle> toggleAllSlot;
    Ref<Image> iconCost;
    Ref<Text> textCost;
    Ref<Button> button;

    int32_t dwRanAbilityGroup = 0;
    SharedList<int32_t> list = SharedList<int32_t>::Make();
    int32_t grade = 5;

    REFLECT(UIItemOptionAuto, Component,
            FIELDS(grades, textGrades, textCount, parentAbility, baseToggle, toggleAllSlot, iconCost, textCost, button),
            OPERATIONS(OnGradeChanged, OnButtonAuto, OnClose));
};
