/*
 * Declares the summon page, which shows the player's point total and links three panels: the kind
 * of summon, its rates and its results. The rates and the results both depend on the summon panel,
 * so that one is set up first.
 */
#pragma once

#include "engine/Prelude.h"

class Text;
class UISummonRateKeeperCard;
class UISummonResult;
class UISummonType;

/// Guardian cards summoned for spirit stones.
class UIKeeperCardSummon : public Component {
public:
    /// The spirit stones and the summon panel again.
    void UpdatePoint();
    void OnRewardRate();
    void UpdateData() {}
    const Ref<UISummonResult>& GetSummonResult() const { return uiSummonResult; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    Ref<Text> textPoint;
    Ref<UISummonType> uiSummonType;
    Ref<UISummonRateKeeperCard> uiSummonRate;
    Ref<UISummonResult> uiSummonResult;

    REFLECT(UIKeeperCardSummon, Component, FIELDS(textPoint, uiSummonType, uiSummonRate, uiSummonResult),
            OPERATIONS(OnRewardRate));
};
