#pragma once

#include "quests/titles/InterTitle.h"

class Button;
class Text;

/// A row of the title list: the title, what earns it, its ability now and at the next level, and the one action
/// that its state allows.
class UITitleNode : public Component {
public:
    void SetData(const InterTitle::TitleData& data, const Shared<_TABLE_TITLE>& tbl);
    /// The level-up button and its cost, after the coins changed.
    void UpdateTitleCoin();
    void SetCallback(Callback<int32_t, uint32_t> callback) { OnRequest = std::move(callback); }
    /// Whether the title is of this type and passes the filter.
    bool CheckCondition(int32_t type, const InterTitle::FilterInfo& filter) const;
    /// 0 activate, 1 level up, 2 the level rewards.
    void OnClick(int32_t action);

    Ref<Text> txtName;
    Ref<Text> txtLevel;
    Ref<Text> txtCondition;
    std::vector<Ref<SceneObject>> goAcquired;
    Ref<Text> txtCurrentInfo;
    Ref<Text> txtNextInfo;
    Ref<SceneObject> goNoAbility;
    std::vector<Ref<SceneObject>> goButtons;
    Ref<Button> btnLevelup;
    Ref<Text> txtCost;
    Ref<SceneObject> goMarkNew;

    Shared<_TABLE_TITLE> tblTitle;
    InterTitle::TitleData titleData;
    Callback<int32_t, uint32_t> OnRequest;

private:
    void ShowCost(const _TABLE_TITLE& next);

    REFLECT(UITitleNode, Component,
            FIELDS(txtName, txtLevel, txtCondition, goAcquired, txtCurrentInfo, txtNextInfo, goNoAbility, goButtons,
                   btnLevelup, txtCost),
            OPTIONAL_FIELDS(goMarkNew), OPERATIONS(OnClick));
};
