#pragma once

#include "engine/scene/Component.h"
#include "tables/rows/RowsFwd.h"

class Button;
class Text;

/// One stage of the stage window's list: its number, what it recommends, and whether it can be entered.
class UIStageNode : public Component {
public:
    enum class State : int32_t { Disable = 0, Normal = 1, Playing = 2, Repeat = 3, Clear = 4, Max = 5 };

    /// Draws the stage of `row`; `selected` is the zone whose row is highlighted.
    void SetData(const Shared<_TABLE_ZONE>& row, uint32_t selected);
    void SetZoneState(bool selected);
    void OnClickEnter();
    void OnClickInfo();

    /// What a stage is to a player whose highest cleared zone is `maxZone`, before any level lock.
    static State StateOf(const _TABLE_ZONE& row, uint32_t maxZone);

    State state = State::Disable;
    uint32_t zoneID = 0;
    /// (zone id, 1) enters the stage, (zone id, 0) shows its details.
    Callback<uint32_t, int32_t> OnClickStage;

private:
    bool Enterable() const { return state != State::Disable && state != State::Clear; }

    Ref<Text> txtStage;
    std::vector<Ref<Text>> txtRecommendation;
    Ref<SceneObject> goRewardIcon;
    Ref<Button> btnEnter;
    std::vector<Ref<SceneObject>> goBG;
    std::vector<Ref<SceneObject>> goBorder;
    Ref<Text> txtLock;

    REFLECT(UIStageNode, Component,
            FIELDS(txtStage, txtRecommendation, goRewardIcon, btnEnter, goBG, goBorder, txtLock),
            OPERATIONS(OnClickEnter, OnClickInfo));
};
