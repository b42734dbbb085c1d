#pragma once

#include "growth/steps/GrowthSteps.h"

class Button;
class Image;
class ParticleSystem;
class Text;
struct _TABLE_ABILITY_ORDER;

/// Base of the rows of the level and gold tabs. While its button is held it piles up levels and shows them as bought;
/// the release asks for all of them at once.
class UIStepInfo : public Component {
public:
    /// Drops any levels being held.
    void SetStepData(const GrowthStep& step, int32_t unit);
    /// How many levels each repeat buys.
    void SetLevelupCost(int32_t unit);
    void UpdateData();

    Callback<const GrowthStep&, int32_t /*count*/> RequestLevelup;

protected:
    void OnCreate() override;
    void OnUpdate() override;

    /// What the next repeat would buy.
    GrowthSteps::Chunk NextChunk() const;
    /// Draws the buttons of a row that has a step.
    virtual void UpdateButtons() = 0;
    /// Sets the cost of another chunk aside on top of `totalCost`, or gives false if the player can't pay for it.
    virtual bool Reserve(int64_t cost) = 0;
    /// Gives up what was set aside.
    virtual void CancelReserve() = 0;

    GrowthStep tblStepOrder;
    int32_t currentLevel = 0;
    bool contentLimit = false;
    /// Of the levels being held.
    int64_t totalCost = 0;
    Ref<Button> btnLevelup;

private:
    void Clear();
    bool OnPressTic();
    void OnPressDone();

    Shared<_TABLE_ABILITY_ORDER> tblAbilityOrder;
    int32_t levelupUnit = 1;
    int32_t totalCount = 0;

    Ref<Image> imgIcon;
    Ref<Text> textLevel;
    Ref<Text> textMaxLevel;
    Ref<Text> textAbility;
    Ref<Text> textAbilityPoint;
    Ref<ParticleSystem> fxLevelup;
    Ref<Text> textLock;
    Ref<SceneObject> goLock;
    Ref<SceneObject> goMarkNew;

    REFLECT(UIStepInfo, Component,
            FIELDS(imgIcon, textLevel, textMaxLevel, textAbility, textAbilityPoint, fxLevelup, btnLevelup, textLock,
                   goLock, goMarkNew));
};
