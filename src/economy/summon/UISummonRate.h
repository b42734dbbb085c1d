#pragma once

#include "economy/summon/UISummonRateBase.h"

class ItemSlot;

/// The rates of a kind of summon, a level a page, with the reward of reaching the level.
class UISummonRate : public UISummonRateBase {
public:
    void UpdateSummon() override;

private:
    Ref<SceneObject> goReward;
    Ref<ItemSlot> rewardSlot;
    Ref<Text> textReward1;
    Ref<Text> textReward2;
    Ref<Text> textReward3;
    Ref<Text> textReward4;

    REFLECT(UISummonRate, UISummonRateBase,
            FIELDS(goReward, rewardSlot, textReward1, textReward2, textReward3, textReward4));
};
