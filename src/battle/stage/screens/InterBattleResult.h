#pragma once

#include "battle/stage/StageManager.h"
#include "protocol/Forward.h"
#include "protocol/enums/AccountEnums.h"
#include "ui/panels/InterBase.h"

class InterReward;
class ParticleSystem;

/// Shows what a won zone paid, or after a loss the ways to grow stronger.
class InterBattleResult : public InterBase {
public:
    using RewardList = SharedList<Shared<Zelqor::Packet::_REWARD_ITEM>>;

    // The rewards come in a push of their own, before the result.
    static void ClearReward() { listReward = RewardList::Make(); }
    static void AddReward(const RewardList& rewardItems);
    /// The kind of the last reward push.
    static inline Zelqor::Enum::eUI eUI = Zelqor::Enum::eUI_NONE;

    /// For the back key. Gives whether a failure was showing.
    static bool DismissFailure();

    void SetResult(StageManager::BattleResultType battleResultType);
    /// After a defeat in the field: says that the stage now repeats, since the server has made it so.
    void ShowFallBack(bool show);
    void OnClickMoreStronger(int32_t index);
    void OnClickClose() { OnClose(); }

private:
    void OnCreate() override;
    void ShowRewards();

    static inline RewardList listReward = RewardList::Make();

    Ref<SceneObject> goSuccess;
    Ref<SceneObject> goFailure;
    Ref<SceneObject> goFailField;
    Ref<SceneObject> goFailDungeon;
    Ref<SceneObject> goFallBack;
    Ref<ParticleSystem> fxClear;
    Ref<InterReward> interReward;

    REFLECT(InterBattleResult, InterBase,
            FIELDS(goSuccess, goFailure, goFailField, goFailDungeon, fxClear, interReward), OPTIONAL_FIELDS(goFallBack),
            OPERATIONS(OnClickMoreStronger, OnClickClose));
};
