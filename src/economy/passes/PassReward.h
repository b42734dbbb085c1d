#pragma once

#include "tables/rows/RowsFwd.h"

class Button;
class ItemSlotThin;
class Text;

/// One step of a pass in the pass shop: what reaching it asks, its free reward and its premium reward, each with the
/// button that claims it.
class PassReward : public Component {
public:
    /// One of the two rewards of a step.
    struct PassRewardData {
        /// Stores the state (0 not reached, 1 to claim, 2 claimed) and the lock, and redraws. An unknown state is only
        /// stored.
        void UpdateState(int32_t state, bool lock);

        Ref<ItemSlotThin> reward;
        Ref<Button> button;
        Ref<SceneObject> goDone;
        Ref<SceneObject> goDisable;
        Ref<SceneObject> goLock;
        int32_t nState = 0;
        bool bLock = false;

        RECORD(PassRewardData, FIELDS(reward, button, goDone, goDisable, goLock));
    };
    enum Entry : size_t { kNormal, kPremium };

    /// Binds the row to its step and reads the states.
    void SetTable(const Shared<_TABLE_SHOP_PASS>& tbl);
    /// Reads the states of the step from the player's passes; the premium reward is locked until the pass is bought.
    void UpdateData();
    /// Something of this step is still to reach or to claim.
    bool Stop() const;

    void OnReward();
    void OnReward2();
    /// Claims one reward: 0 the free one, 1 the premium one.
    void Send_PassReward(int32_t nPremium);

    int32_t nShopID = 0;
    int32_t nPassID = 0;
    std::vector<PassRewardData> passRewardDatas;

private:
    void OnPassReward();

    Ref<SceneObject> goBG;
    Ref<Text> textName;

    REFLECT(PassReward, Component, FIELDS(goBG, textName, passRewardDatas), OPERATIONS(OnReward, OnReward2));
};
