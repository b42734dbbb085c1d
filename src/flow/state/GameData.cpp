/*
 * Does the frame-by-frame work of the GameData singleton and keeps its clock and chosen server.
 * The server's time is not counted here: SetServerTime stores its distance from the device's
 * clock, GetServerDateTimeNow adds that to the present local time, and GetToday builds on the
 * result. Log lines are listened to from OnStart until OnDestroy.
 */
#include "flow/state/GameData.h"

#include "engine/input/Input.h"
#include "engine/os/files/Prefs.h"
#include "engine/widgets/EventSystem.h"
#include "flow/platform/NativeManager.h"
#include "flow/state/StateHooks.h"
#include "net/web/Leaderboard.h"
#include "protocol/state/DateTimePair.h"
#include "tables/TableHelper.h"
#include "ui/UIPlayerInfo.h"
#include "ui/panels/InterBase.h"
#include "ui/panels/UGUIManager.h"
#include "ui/popups/MessageBox.h"

DEFINE_TYPE(GameData);

namespace {

constexpr std::string_view kMainServerKey = "MainServerId";

/// It lies in a layer that the UI root's back key leaves alone.
bool ClosePowerSaving() {
    constexpr std::string_view kPanel = "InterPowerSaving";
    if (!UGUIManager::IsOpened(kPanel))
        return false;
    UGUIManager::GetUI(kPanel)->OnClose();
    return true;
}

// The chain stops at the first call that returns true, so one press of the key has one effect. The
// question about quitting comes only when nothing was closed.
void GoBack() {
    // A defeat's message lies over the hub and its menu, and goes first.
    if (ClosePowerSaving() || UGUIManager::CloseLastUI() || StateHooks::dismissBattleFailure() ||
        StateHooks::closeHubMenu() || StateHooks::dismissDeveloperMenu())
        return;
    MessageBox::Confirm(TableHelper::GetLocalization("IG_string_szText_414"), &GameData::QuitProgram,
                        TableHelper::GetLocalization("UI_message_1"));
}

} // namespace

void GameData::OnStart() {
    dicAtlas.clear();
    // The trace is only shown by the log console, and walking the stack for every line would slow the game.
    Log::AddListener(&VelmLogCallback, [] { return StateHooks::hasLogConsole(); });
}

void GameData::OnUpdate() {
    // Compares whole seconds, so a slow frame that jumps from 4.9 to 7.1 raises the event once,
    // not three times.
    if (const auto second = static_cast<int32_t>(Time::Unscaled()); second != lastTime) {
        lastTime = second;
        instanceEvent.Raise();
    }
    if (Input::WasBackPressed()) {
        const EventSystem::AnsweringThePlayer answer;
        GoBack();
    }
}

void GameData::OnDestroy() {
    SingletonBase::OnDestroy();
    Log::RemoveListener(&VelmLogCallback);
}

void GameData::VelmLogCallback(LogLevel type, std::string_view condition, std::string_view stackTrace) {
    if (StateHooks::hasLogConsole())
        UIPlayerInfo::ErrorSign(type, condition, stackTrace);
}

void GameData::QuitProgram() {
    NativeManager::Quit();
}

int32_t GameData::mainServerId() {
    return Prefs::GetInt(kMainServerKey);
}

void GameData::SetmainServerId(int32_t value) {
    Prefs::SetInt(kMainServerKey, value);
    Prefs::Save();
}

void GameData::SetGameServer(Shared<SERVER> value) {
    gameServer = std::move(value);
    Network::Leaderboard::instance()->UpdateAddress();
}

void GameData::SetServerTime(Shared<Zelqor::Struct::_DATETIME> value) {
    _serverTime = std::move(value);
    // A null or unreadable time still replaces the record, but the earlier gap stays in force.
    if (DateTime moment; _serverTime && _serverTime->TryDateTime(moment)) {
        serverTimegap = moment - Time::LocalNow();
        // Forgets the cached time, or the rest of this frame would still read one made with the
        // old gap.
        FrameCount.reset();
    }
}

DateTime GameData::GetServerDateTimeNow() {
    // An empty `FrameCount` equals no frame number, so the first call reads the clock.
    if (FrameCount != Time::FrameCount()) {
        FrameCount = Time::FrameCount();
        Now = Time::LocalNow() + serverTimegap;
    }
    return Now;
}

int32_t GameData::GetToday() {
    const DateTime now = GetServerDateTimeNow();
    // 7 March 2024 gives 20240000 + 300 + 7 = 20240307.
    return now.Year() * 10000 + now.Month() * 100 + now.Day();
}

double GameData::TotalHours2024() {
    return (Time::LocalNow() - DateTime(2024, 1, 1)).TotalHours();
}
