#pragma once

#include "growth/steps/GrowthSteps.h"

class Toggle;
class UIReuseScrollContainer;
class UIStepInfo;

/// Base of the level and gold tabs: lists of steps, the choice of 1, 10 or 100 levels at a time, and the filter.
class UIGrowthTab : public Component {
protected:
    /// The names under which the preferences keep the two choices.
    UIGrowthTab(std::string_view unitKey, std::string_view hideMaxKey) : unitKey(unitKey), hideMaxKey(hideMaxKey) {}

    void OnCreate() override;

    /// Fills the lists, with ShowSteps().
    virtual void SetData() = 0;
    /// Gives a row the means of paying.
    virtual void ConnectRow(const Ref<UIStepInfo>& row) = 0;
    /// Releases what the rows had set aside. Overrides then call this, which redraws them.
    virtual void UpdateData();

    /// Leaves out the steps at their maximum if the player wishes so, and scrolls to the top.
    void ShowSteps(const Ref<UIReuseScrollContainer>& list, SharedList<GrowthStep> steps);

private:
    void SetItemData(const GrowthStep& step, const Ref<SceneObject>& rowObject);
    void RequestGrowthLevelup(const GrowthStep& step, int32_t count);
    void OnGrowthLevelup(bool succeeded);
    void OnChangeValue(int32_t value);
    void OnClickHideMaxLevel(bool on);

    Ref<Toggle> tglHideMaxLevel;
    std::vector<Ref<Toggle>> tglScale;

    const std::string_view unitKey;
    const std::string_view hideMaxKey;
    int32_t levelupUnit = 1;
    bool hideMaxLevel = false;

    REFLECT(UIGrowthTab, Component, FIELDS(tglHideMaxLevel, tglScale), OPERATIONS(OnChangeValue, OnClickHideMaxLevel));
};
