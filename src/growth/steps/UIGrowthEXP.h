#pragma once

#include "growth/steps/LevelTrack.h"
#include "growth/steps/UIGrowthTab.h"

class Button;
class Image;
class ParticleSystem;
class Slider;
class Text;

/// The growth window's level tab: turns experience into levels, and their stat points into steps.
class UIGrowthEXP : public UIGrowthTab {
public:
    UIGrowthEXP() : UIGrowthTab("GrowthExp", "GrowthExpHideMax") {}

private:
    void OnEnable() override;
    void OnUpdate() override;
    void SetData() override;
    void ConnectRow(const Ref<UIStepInfo>& row) override;
    void UpdateData() override;

    LevelTrack Track() const { return LevelTrack(selectedExpType); }
    /// Moves to the track on which the player earns levels; with `change`, redraws even if that one is showing.
    void CheckNextSeason(bool change);
    void SelectTrack(int32_t type);
    void OnClickToggle(int32_t index);
    void UpdateEXP();

    int64_t GetStatPoint() const { return tempStatPoint; }
    /// Sets that many stat points aside.
    void UpdateStatPoint(int64_t point);

    void RequestPlayerLevelup();
    void OnPlayerLevelup();
    void RequestGrowthReset(const GrowthStep& step);

    Ref<UIReuseScrollContainer> uiContainerNormal;
    Ref<UIReuseScrollContainer> uiContainerAwakening;
    Ref<Image> skin;
    Ref<Slider> sliderEXP;
    Ref<Text> textlevel;
    Ref<Text> textEXP;
    Ref<Text> textStatPoint;
    Ref<Button> btnLevelup;
    Ref<SceneObject> goMarkNew;
    Ref<ParticleSystem> fxLevelup;
    Ref<SceneObject> goBGAwakening;
    Ref<SceneObject> goIconAwakening;
    Ref<SceneObject> goSelectSeason;
    std::vector<Ref<Toggle>> tglExpType;

    int32_t selectedExpType = LevelTrack::kNormal;
    /// The experience that is showing.
    int64_t currentExp = -1;
    int64_t tempStatPoint = 0;

    REFLECT(UIGrowthEXP, UIGrowthTab,
            FIELDS(uiContainerNormal, uiContainerAwakening, skin, sliderEXP, textlevel, textEXP, textStatPoint,
                   btnLevelup, goMarkNew, fxLevelup, goBGAwakening, goIconAwakening, goSelectSeason, tglExpType),
            OPERATIONS(OnClickToggle, RequestPlayerLevelup));
};
