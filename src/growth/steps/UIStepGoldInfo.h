#pragma once

#include "engine/math/Color.h"
#include "growth/steps/UIStepInfo.h"

/// A step that is bought with gold.
class UIStepGoldInfo : public UIStepInfo {
public:
    /// The gold that is not set aside.
    Delegate<int64_t()> GetGold;
    /// Is told how much to set aside.
    Callback<int64_t> UpdateGold;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void UpdateButtons() override;
    bool Reserve(int64_t cost) override;
    void CancelReserve() override { UpdateGold(0); }

    Ref<Text> textLevelupCost;
    Ref<Button> btnMax;
    Color colorOriginalCost;
    int64_t levelupCost = 0;

    REFLECT(UIStepGoldInfo, UIStepInfo, FIELDS(textLevelupCost, btnMax));
};
