#pragma once

#include "growth/steps/UIGrowthTab.h"

/// The growth window's gold tab. The HUD's gold goes down as levels are held, before the server has been asked.
class UIGrowthGold : public UIGrowthTab {
public:
    UIGrowthGold() : UIGrowthTab("GrowthGold", "GrowthGoldHideMax") {}

    /// What the levels cost that are being held, or were sent and are not answered yet.
    int64_t GetUsedGold() const { return tempUsedGold; }

private:
    void OnEnable() override;
    void OnDestroy() override;
    void SetData() override;
    void ConnectRow(const Ref<UIStepInfo>& row) override;
    void UpdateData() override;

    int64_t GetGold() const;
    void UpdateGold(int64_t gold);

    Ref<UIReuseScrollContainer> uiContainerNormal;
    Ref<UIReuseScrollContainer> uiContainerAdvance;
    int64_t tempUsedGold = 0;

    REFLECT(UIGrowthGold, UIGrowthTab, FIELDS(uiContainerNormal, uiContainerAdvance));
};
