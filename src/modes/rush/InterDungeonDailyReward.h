#pragma once

#include "ui/panels/InterBase.h"

class Button;
class ItemSlot;
class Text;

/// The rush's daily reward: what the step of the player's record gives once a day, and the button that claims it.
class InterDungeonDailyReward : public InterBase {
public:
    using InterBase::OnOpen;
    /// Shows the rewards of step `nStep`; `callback` runs once the claim succeeds.
    void OpenDailyReward(int32_t nStep, uint32_t nZoneRewardIndex, std::string_view szStage, Callback<> callback);
    void SetRewardItemData(int32_t id, int64_t count);
    void OnDailyReward();

private:
    /// A claim went through: the rush window's button and this one go out.
    void OnClaimed();

    Ref<Text> textHighStage;
    Ref<Text> textRewardStage;
    Ref<ItemSlot> itemReward;
    Ref<SceneObject> trClearReward;
    Ref<Button> btnDailyReward;
    Callback<> _callback;

    REFLECT(InterDungeonDailyReward, InterBase,
            FIELDS(textHighStage, textRewardStage, itemReward, trClearReward, btnDailyReward),
            OPERATIONS(OnDailyReward));
};
