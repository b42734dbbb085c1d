/*
 * Runs the attendance window: it shows a board per tab and claims a tab's reward when the tab is
 * opened. `UpdateData()` hands the player's records to the boards, `OpenReward()` sends a claim,
 * and `SettleReward()` stores the outcome and refreshes whichever window is open by then. One
 * claim is under way at a time; a tab opened meanwhile waits in `pendingTab`.
 */
#include "quests/attend/InterAttend.h"

#include "core/CoroutineAgent.h"
#include "engine/os/files/Prefs.h"
#include "engine/widgets/controls/ScrollView.h"
#include "engine/widgets/controls/Toggle.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"
#include "flow/platform/partners/AirbridgeManager.h"
#include "flow/state/GameData.h"
#include "inventory/slots/ItemSlot.h"
#include "net/PacketManager.h"
#include "protocol/Packets.h"
#include "protocol/state/player/TimedData.h"
#include "protocol/state/player/UserData.h"
#include "tables/Localize.h"
#include "tables/TableManager.h"
#include "tables/rows/world/QuestRows.h"
#include "ui/UIPlayerInfo.h"
#include "ui/popups/MessageBox.h"

DEFINE_TYPE(InterAttend);

using namespace Zelqor::Enum;
using Zelqor::Packet::_PACKET_REQUEST_ATTEND_REWARD;
using Zelqor::Packet::_PACKET_RESPONSE_ATTEND_REWARD;

namespace {

constexpr std::string_view kBadgeKey = "InterAttend.BadgeCheckAttend";

// An index outside the list gives an empty reference instead of failing. It is static because the
// function returns by reference.
template <class T>
const Ref<T>& At(const std::vector<Ref<T>>& parts, int32_t index) {
    static const Ref<T> none;
    return index >= 0 && static_cast<size_t>(index) < parts.size() ? parts[static_cast<size_t>(index)] : none;
}

} // namespace

// Runs the whole opening again on an open window, so the claim for tab 0 is tried again as well.
void InterAttend::LateRefresh() {
    if (const Ref<InterAttend> window = UGUIManager::GetOpened<InterAttend>())
        window->OnOpen();
    BadgeManager::InstanceCheck(kBadgeKey);
}

void InterAttend::OnCreate() {
    for (const Ref<UIAttend>& board : uiAttend)
        if (board)
            board->Init();
    if (const Ref<Toggle>& tab = At(toggleTab, kNeverShownTab))
        tab->Object()->SetActive(false);
}

void InterAttend::OnOpen() {
    if (const Ref<Toggle>& tab = At(toggleTab, kSecondEventTab))
        tab->Object()->SetActive(!IsHideTab2());
    NameTimeTab();
    InterBase::OnOpen();
    // Comes before the claim below, so the boards have their records when `rewardItemID` is read.
    UpdateData();
    // The default attendance's day is claimed as the window opens.
    OpenReward(0);
}

void InterAttend::NameTimeTab() {
    // Cleared first, so the tab has no name when no time attendance is in the table. With several,
    // the last one names it.
    tab5Name->SetText("");
    for (const Shared<_TABLE_ATTENDANCECALL>& board : TableManager::instance().mTableAttendacneCall.Values()) {
        board->UpdateDateTime();
        if (board->dwAttendanceType == ATTEND_TIME)
            tab5Name->SetText(board->Title());
    }
}

void InterAttend::UpdateLanguage() {
    NameTimeTab();
    UpdateData();
}

void InterAttend::UpdateData() {
    const auto& records = GameData::Inst()->UserData()->AttendData;
    for (int32_t tab = 0; tab < static_cast<int32_t>(tableToTab.size()); ++tab) {
        if (tab == kNeverShownTab)
            continue;
        // `tableToTab` turns a tab number into the index of its attendance record.
        const auto record = records.At(tableToTab[static_cast<size_t>(tab)]);
        const Ref<Toggle>& toggle = At(toggleTab, tab);
        const Ref<SceneObject>& mark = At(imageNew, tab);
        const bool running = record && record->nAttendID > 0;
        if (toggle)
            toggle->SetInteractable(running);
        if (mark)
            mark->SetActive(running && record->eAttendState == ATTENDSTATE_REWARD);
        // Without a running attendance the tab is disabled and its mark hidden, but the board
        // keeps the data it last got.
        if (running)
            if (const Ref<UIAttend>& board = At(uiAttend, tab))
                board->SetData(record);
    }
    const Ref<Toggle>& timeTab = At(toggleTab, kTimeTab);
    button5->SetActive(timeTab && !timeTab->Interactable());
}

void InterAttend::OnTab4Disable() {
    MessageBox::Set(Localize("UI_IG_Attendance34"));
}

void InterAttend::OnTab0(bool bToggle) {
    // The tab being left reports false, and only the one being opened should claim.
    if (bToggle)
        OpenReward(0);
}

void InterAttend::OnTab1(bool bToggle) {
    if (bToggle)
        OpenReward(1);
}

void InterAttend::OnTab2(bool bToggle) {
    if (bToggle)
        OpenReward(2);
}

void InterAttend::OnTab3(bool bToggle) {
    if (bToggle)
        OpenReward(3);
}

void InterAttend::OnTab4(bool bToggle) {
    if (bToggle)
        OpenReward(4);
}

void InterAttend::OpenReward(int32_t tab) {
    const Ref<UIAttend>& board = At(uiAttend, tab);
    if (!board || board->rewardItemID == 0)
        return;
    // One reply settles every claim that waits for it, so a second claim before it would be settled by the first's.
    if (Network::Packets().IsAwaiting<_PACKET_REQUEST_ATTEND_REWARD>()) {
        // Holds one tab only, so a later request replaces an earlier one.
        pendingTab = tab;
        return;
    }
    // The handler captures the tab number and not the window, so the reply can be settled after
    // the window has closed.
    Network::Packets().Send_AttendReward(
        [tab](const _PACKET_RESPONSE_ATTEND_REWARD& reply) {
            SettleReward(tab, reply.nReturnCode);
            return reply.nReturnCode;
        },
        board->rewardItemID);
}

void InterAttend::SettleReward(int32_t tab, int32_t code) {
    // Codes of 0 and below are failures: the record stays as it was, so the reward can still be
    // claimed.
    if (code <= 0) {
        UIPlayerInfo::ErrorSign(1);
    } else {
        // The record and the hour of the claim are kept even when the window has closed meanwhile.
        if (const auto record = GameData::Inst()->UserData()->AttendData.At(tableToTab[static_cast<size_t>(tab)]))
            record->eAttendState = ATTENDSTATE_COMPLETE;
        Prefs::SetInt(RewardPrefKey(tab), static_cast<int32_t>(GameData::TotalHours2024()));
        Prefs::Save();
        AirbridgeManager::instance()->DailyRewardEvent();
    }
    // The window open now, which need not be the one that sent the claim, shows the outcome and claims what was asked
    // for meanwhile.
    const Ref<InterAttend> window = UGUIManager::GetOpened<InterAttend>();
    if (!window)
        return;
    window->UpdateData();
    // The exchange empties `pendingTab`, so the waiting claim is made once, and also after a
    // failed one. It starts on the next frame, outside the handling of this reply, and the window
    // is tested again because it may close before then.
    if (const std::optional<int32_t> next = std::exchange(window->pendingTab, std::nullopt))
        window->StartTask(CoroutineAgent::OnNextFrame([window, next = *next] {
            if (window)
                window->OpenReward(next);
        }));
}

void InterAttend::OnClose() {
    InterBase::OnClose();
    UGUIManager::RemoveUI<InterAttend>();
    BadgeManager::InstanceCheck(kBadgeKey);
    // Switching the tabs off lets the next opening start with none selected; the tab handlers
    // ignore the false they are given.
    for (const Ref<Toggle>& toggle : toggleTab)
        if (toggle)
            toggle->SetIsOn(false);
}
