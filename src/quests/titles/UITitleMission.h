#pragma once

#include "tables/rows/RowsFwd.h"
#include "ui/panels/IClose.h"

class ItemSlot;
class Text;

/// One level reward of a title.
class UITitleMissionNode : public Component {
public:
    void SetData(const _TABLE_TITLE& row, Callback<uint32_t, int32_t> callback);
    /// Shows the state: 0 not attained, 1 to claim, 2 claimed.
    void UpdateData(int32_t state);
    void OnClckReward();

    uint32_t TableID() const { return tableID; }
    int32_t Level() const { return level; }

    Ref<ItemSlot> itemSlot;
    Ref<Text> txtMission;
    std::vector<Ref<SceneObject>> goState;

    uint32_t tableID = 0;
    int32_t level = 0;
    Callback<uint32_t, int32_t> OnRequestReward;

private:
    REFLECT(UITitleMissionNode, Component, FIELDS(txtMission, goState), OPTIONAL_FIELDS(itemSlot),
            OPERATIONS(OnClckReward));
};

/// The level rewards of one title, claimed one at a time.
class UITitleMission : public Component, public IClose {
public:
    void Open(uint32_t titleID);
    void RequestReward(uint32_t titleID, int32_t level);
    void OnClose() override;

    Ref<UITitleMissionNode> baseMissionNode;
    Ref<SceneObject> trLayoutGroup;
    bool sendRequest = false;

private:
    REFLECT(UITitleMission, Component, FIELDS(baseMissionNode, trLayoutGroup), OPERATIONS(OnClose));
};
