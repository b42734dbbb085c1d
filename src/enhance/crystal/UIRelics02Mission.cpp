/*
 * Fills a recycled list with the missions of one of two ladders, marks each row from the player's
 * record and sends a claim when its button is pressed. Opening the panel or turning on a tab leads
 * to the tab form of UpdateList, which rebuilds listMission from the table and hands the container
 * its count. The container then calls back into BindRow, which reads listMission by index, so the
 * list has to be filled before the count is set. A click travels from the row through its callback
 * to OnClickNode.
 */
#include "enhance/crystal/UIRelics02Mission.h"

#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/Toggle.h"
#include "engine/widgets/graphics/Text.h"
#include "flow/state/GameData.h"
#include "protocol/Enums.h"
#include "protocol/Extensions_Struct.h"
#include "protocol/state/player/RelicData.h"
#include "protocol/state/player/UserData.h"
#include "tables/Localize.h"
#include "tables/TableHelper.h"
#include "tables/TableManager.h"
#include "tables/rows/items/EnhanceRows.h"
#include "ui/Controls.h"
#include "ui/lists/UIReuseScrollContainer.h"

DEFINE_TYPE(UIRelics02MissionNode);
DEFINE_TYPE(UIRelics02Mission);

using namespace Controls;
using namespace Zelqor::Enum;

namespace {

/// The player's record of a mission, or null.
Shared<Zelqor::Struct::_RELICS2_MISSION> Record(uint32_t missionID) {
    return Zelqor::Extensions_Struct::Find(GameData::Inst()->UserData()->Relic2MissionData, missionID);
}

} // namespace

// A row

void UIRelics02MissionNode::SetData(const Shared<_TABLE_RELICS02_MISSION>& tblMission, Callback<uint32_t> ret) {
    // Rows are reused, so one bound without a usable mission has to drop the callback of the
    // mission it showed before, or a press would claim that one.
    if (!tblMission || tblMission->dwTab > 2) {
        onClickComplete = {};
        SetActive(goCompleted, false);
        SetActive(btnComplete, false);
        return;
    }
    onClickComplete = std::move(ret);
    id = tblMission->dwID;
    const _TABLE_RELICS02_MISSION& row = *tblMission;
    if (row.dwTab == 2) {
        txtButton->SetText(Localize("UI_Skill_String58"));
        txtTitle->SetText(Localize("UI_Relics02_szText_013", row.dwTabValue));
        txtContent->SetText(Localize("UI_Relics02_szText_012", row.dwTabValue,
                                     TableHelper::GetAbilityName(row.dwCrystalAbilityID.At(0)),
                                     row.dwCrystalAbilityValue.At(0) / 100));
    } else {
        txtButton->SetText(Localize("UI_Relics02_szText_018"));
        txtTitle->SetText(Localize("UI_Relics02_szText_011", GameData::GetGradeName(row.dwRelicsGrade),
                                   row.dwRelicsType, row.dwRelicsLevel));
        // The weight is kept in ten-thousandths: 2500 reaches the text as 0.25.
        txtContent->SetText(Localize("UI_Relics02_szText_010", row.dwTabValue, row.dwRelicsWeightWeight * 0.0001));
    }
    SetState(row.dwID);
}

// A mission without a record counts as NONE: toggle off, button shown but not clickable. REGIST
// turns the toggle on and makes the button clickable; COMPLETE keeps the toggle on and swaps the
// button for the completed mark.
void UIRelics02MissionNode::SetState(uint32_t missionID) {
    const auto mission = Record(missionID);
    const int32_t state = mission ? mission->nMissionState : RELICS2MISSION_NONE;
    tglComplete->SetIsOnSilently(state == RELICS2MISSION_COMPLETE || state == RELICS2MISSION_REGIST);
    SetActive(btnComplete, state != RELICS2MISSION_COMPLETE);
    btnComplete->SetInteractable(state == RELICS2MISSION_REGIST);
    SetActive(goCompleted, state == RELICS2MISSION_COMPLETE);
}

void UIRelics02MissionNode::OnClickComplete() {
    // The callback is empty after SetData has turned a mission away.
    if (onClickComplete)
        onClickComplete(id);
}

// The panel

int32_t UIRelics02Mission::LadderOf(uint32_t missionID) {
    // Whole division makes the thousands the ladder: 1005 gives 1 and so index 0, 2999 gives 2 and
    // so index 1, while 999 and 3000 give 0 and 3 and end as -1.
    const uint32_t ladder = missionID / 1000;
    return ladder == 1 || ladder == 2 ? static_cast<int32_t>(ladder) - 1 : -1;
}

void UIRelics02Mission::OnCreate() {
    SetActive(baseMissionNode, false);
    // One binding serves both a reset and an update of a row. The panel is tested at each call, so
    // a callback that finds it gone does nothing.
    const auto bind = [panel = Ref(this)](int32_t index, const Ref<SceneObject>& row) {
        if (panel)
            panel->BindRow(index, row);
    };
    scrollContainer->onResetData = bind;
    scrollContainer->onUpdateData = bind;
}

void UIRelics02Mission::BindRow(int32_t index, const Ref<SceneObject>& row) {
    // The index comes from the container, so it is checked against the list as it stands now; a
    // stale one leaves the row untouched.
    if (!row || index < 0 || index >= std::ssize(listMission))
        return;
    if (const auto node = row->GetComponent<UIRelics02MissionNode>())
        node->SetData(listMission[index], Bind(this, &UIRelics02Mission::OnClickNode));
}

void UIRelics02Mission::Open(Callback<bool> ret) {
    Object()->SetActive(true);
    currentTab = 0;
    // With the first toggle already on, setting it again would bring no change to react to, so the
    // list is filled directly. Otherwise the fill is left to the toggle's change, by way of
    // OnClickTab0.
    if (!tglTab.empty() && tglTab.front()->IsOn())
        UpdateList(0, true);
    else if (!tglTab.empty())
        tglTab.front()->SetIsOn(true);
    else
        UpdateList(0, true);
    onClose = std::move(ret);
    // Cleared at each opening, so a claim from an earlier one is not reported again.
    recievedReward = false;
}

void UIRelics02Mission::OnClose() {
    Object()->SetActive(false);
    if (onClose)
        onClose(recievedReward);
}

void UIRelics02Mission::UpdateMarks() {
    // All marks go out first, because the loop below only turns marks on. It looks at the records
    // of both ladders, whichever is shown.
    for (const Ref<SceneObject>& mark : goMarkNew)
        SetActive(mark, false);
    for (const auto& mission : GameData::Inst()->UserData()->Relic2MissionData)
        if (mission && mission->nMissionState == RELICS2MISSION_REGIST) {
            const int32_t ladder = LadderOf(mission->nMissionID);
            // Ids outside both ladders give -1, and there may be fewer marks than ladders.
            if (ladder >= 0 && ladder < std::ssize(goMarkNew))
                SetActive(goMarkNew[ladder], true);
        }
}

void UIRelics02Mission::UpdateList(int32_t tab, bool /*scrollToZero*/) {
    UpdateMarks();
    listMission.clear();
    // Tabs count from 0 here and from 1 in the table: tab 0 gathers the rows with dwTab 1. They
    // keep the order of the table.
    for (const auto& row : TableManager::instance().mTableRelics02Mission.Values())
        if (row && row->dwTab == tab + 1)
            listMission.push_back(row);
    const int32_t count = static_cast<int32_t>(listMission.size());
    scrollContainer->SetItemCount(count, 0);
    // To the first mission still open; a ladder that is all done shows its end.
    int32_t first = count - 1;
    for (int32_t i = 0; i < count; ++i)
        if (const auto mission = Record(listMission[i]->dwID);
            mission && mission->nMissionState != RELICS2MISSION_COMPLETE) {
            first = i;
            break;
        }
    // An empty ladder leaves -1 here and an open first mission leaves 0; neither scrolls.
    if (first > 0)
        scrollContainer->ScrollTo(first);
}

// Keeps listMission and only has rows bound again, which makes SetData read the changed record.
void UIRelics02Mission::UpdateList(uint32_t missionID) {
    UpdateMarks();
    const auto shown = std::ranges::find_if(listMission, [&](const auto& row) { return row->dwID == missionID; });
    scrollContainer->UpdateData(shown != listMission.end() ? static_cast<int32_t>(shown - listMission.begin()) : -1);
}

// A change of tab can report an off from one toggle and an on from the other; only the on loads a
// list.
void UIRelics02Mission::OnClickTab0(bool on) {
    if (on)
        OnClickTab(0);
}

void UIRelics02Mission::OnClickTab1(bool on) {
    if (on)
        OnClickTab(1);
}

void UIRelics02Mission::OnClickTab(int32_t tab) {
    currentTab = tab;
    UpdateList(tab, true);
}

void UIRelics02Mission::OnClickNode(uint32_t id) {
    // Success is only noted here for OnClose to report. The row is not repainted by this reply but
    // by the mission's push. The panel may be gone when the reply comes, hence the test.
    Send_Relic2MissionReward(id, [panel = Ref(this)](bool succeeded) {
        if (succeeded && panel)
            panel->recievedReward = true;
    });
}
