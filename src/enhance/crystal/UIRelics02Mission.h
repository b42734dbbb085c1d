#pragma once

#include "engine/Prelude.h"
#include "tables/rows/RowsFwd.h"
#include "ui/badges/BadgeManager.h"
#include "ui/panels/IClose.h"

class Button;
class Text;
class Toggle;
class UIReuseScrollContainer;

/// A row of the mission panel: what the mission asks, whether it is met, and its claim button.
class UIRelics02MissionNode : public Component {
public:
    /// Without a row, or with a ladder the panel does not know, the row shows no button.
    void SetData(const Shared<_TABLE_RELICS02_MISSION>& tblMission, Callback<uint32_t> ret);
    /// From the player's record of the mission.
    void SetState(uint32_t missionID);
    void OnClickComplete();

    uint32_t id = 0;
    Callback<uint32_t> onClickComplete;

private:
    Ref<Toggle> tglComplete;
    Ref<Text> txtTitle;
    Ref<Text> txtContent;
    Ref<Button> btnComplete;
    Ref<Text> txtButton;
    Ref<SceneObject> goCompleted;

    REFLECT(UIRelics02MissionNode, Component,
            FIELDS(tglComplete, txtTitle, txtContent, btnComplete, txtButton, goCompleted),
            OPERATIONS(OnClickComplete));
};

/// The relic crystal's two ladders of missions, inside the crystal window: a mission that is met is claimed here. The
/// back key closes it before the crystal window.
class UIRelics02Mission : public Component, public IClose {
public:
    /// Shows the first ladder; `ret` hears, as the panel closes, whether a claim succeeded meanwhile.
    void Open(Callback<bool> ret);
    void OnClose() override;
    /// After a push about that mission: its row, or every row in view when it is not in the ladder shown.
    void UpdateList(uint32_t missionID);
    void UpdateList(int32_t tab, bool scrollToZero);
    void OnClickTab0(bool on);
    void OnClickTab1(bool on);
    void OnClickTab(int32_t tab);
    void OnClickNode(uint32_t id);

    /// The ladder of a mission id, 0 or 1; -1 for an id outside both.
    static int32_t LadderOf(uint32_t missionID);
    /// Claims the reward of the mission. False, and nothing sent, while a claim is out. `response` hears whether the
    /// claim succeeded; the mission's new state comes by a push.
    static bool Send_Relic2MissionReward(uint32_t missionID, Callback<bool> response);

    /// Some mission is met and not claimed yet.
    static bool BadgeCheckRelics02MissionReward(const BadgeManager::Arguments& arguments);

    int32_t CurrentTab() const { return currentTab; }
    const std::vector<Shared<_TABLE_RELICS02_MISSION>>& Missions() const { return listMission; }

private:
    void OnCreate() override;
    void BindRow(int32_t index, const Ref<SceneObject>& row);
    /// The new marks of the two ladder toggles.
    void UpdateMarks();

    std::vector<Ref<Toggle>> tglTab;
    Ref<UIReuseScrollContainer> scrollContainer;
    Ref<SceneObject> baseMissionNode;
    std::vector<Ref<SceneObject>> goMarkNew;
    int32_t currentTab = 0;
    std::vector<Shared<_TABLE_RELICS02_MISSION>> listMission;
    bool recievedReward = false;
    Callback<bool> onClose;

    REFLECT(UIRelics02Mission, Component, FIELDS(tglTab, scrollContainer, goMarkNew), OPTIONAL_FIELDS(baseMissionNode),
            OPERATIONS(OnClose, OnClickTab0, OnClickTab1, OnClickTab, BadgeCheckRelics02MissionReward));
};
