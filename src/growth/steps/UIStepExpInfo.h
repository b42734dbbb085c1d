#pragma once

#include "growth/steps/UIStepInfo.h"

/// A step that is bought with stat points, and can be reset for diamonds.
class UIStepExpInfo : public UIStepInfo {
public:
    /// The stat points that are not set aside.
    Delegate<int64_t()> GetStatPoint;
    /// Is told how many to set aside.
    Callback<int64_t> UpdateStatPoint;
    Callback<const GrowthStep&> OnClickReset;

private:
    void UpdateButtons() override;
    bool Reserve(int64_t cost) override;
    void CancelReserve() override { UpdateStatPoint(0); }
    /// The reset button.
    void OnClickButton02();

    Ref<Button> btnReset;
    Ref<SceneObject> goBorder;

    REFLECT(UIStepExpInfo, UIStepInfo, FIELDS(btnReset, goBorder), OPERATIONS(OnClickButton02));
};
