/*
 * Loads, applies and stores the player's options, which live in the single UserSetting::data. Most
 * setters write the field and then tell the features through a hook, so a listener that reads the
 * data finds the new value. The two consent setters work differently: they queue a dated message
 * and let changes made close together share it. Apart from the first run in Load(), nothing here
 * reaches the preferences until Save() is called.
 */
#include "flow/state/UserSetting.h"

#include "engine/json/Json.h"
#include "engine/os/files/Prefs.h"
#include "engine/render/Quality.h"
#include "engine/time/Loop.h"
#include "flow/state/GameData.h"
#include "flow/state/StateHooks.h"
#include "tables/TableHelper.h"
#include "ui/panels/UGUIManager.h"
#include "ui/popups/MessageBox.h"

namespace {

constexpr std::string_view kPrefsKey = "UserSetting";
// SetFPS() turns this into 60 frames a second. A first run starts with it, although the field's
// own default is 1.
constexpr int32_t kHighestFps = 2;

/// English, French, German, Japanese, Korean, Spanish, and simplified and traditional Chinese.
constexpr std::array kLanguages{UserSetting::kEnglish, 14, 15, 22, UserSetting::kKorean, 34, 40, 41};

/// Keys that the text lacks keep their defaults.
Shared<UserSetting> ReadStored() {
    // Text that does not parse gives null, which Load() treats like a first run: it stores the
    // defaults over that text.
    try {
        return Json::Read<Shared<UserSetting>>(Prefs::GetString(kPrefsKey));
    } catch (const JsonError&) {
        return {};
    }
}

/// The confirmation that has not been shown yet.
Shared<MessageBox::MessageData> unshownConsent;

/// Changes made together, as by agreeing to everything at once, are confirmed in one message, in the order made.
void ConfirmConsent(std::string_view changeKey) {
    const std::string change = TableHelper::GetLocalization(changeKey) + "\n";
    const Ref<MessageBox> box = MessageBox::Get();
    // The pointer stays set after the message has left the queue, so being in the list is the real
    // test. The queue holds this same object, and text added here shows up in the waiting message.
    if (unshownConsent && box && std::ranges::find(box->MessageList(), unshownConsent) != box->MessageList().end()) {
        unshownConsent->message += change;
        return;
    }
    const DateTime today = Time::LocalNow();
    const std::string date =
        Format(TableHelper::GetLocalization("UI_App_Push_01"), today.Year(), today.Month(), today.Day());
    unshownConsent = MakeShared<MessageBox::MessageData>(MessageBox::MessageData{.message = date + "\n" + change});
    MessageBox::Set(unshownConsent);
}

} // namespace

void UserSetting::Load() {
    if (const Shared<UserSetting> stored = ReadStored()) {
        data = *stored;
        // A language that the game no longer offers, or a number that never was one, starts in English.
        data.SetLanguage(stored->language);
    } else {
        data = {.fps = kHighestFps};
        Save();
    }
    ::Quality::SetLevel(data.quality);
    SetFPS();
}

void UserSetting::Save() {
    Prefs::SetString(kPrefsKey, Json::Write(data));
    Prefs::Save();
}

void UserSetting::ChangeLanguage(int32_t language) {
    UGUIManager::RemoveHideUI();
    // The data falls back to English for an unknown language, but the calls below get the number
    // that was asked for. The new texts must be loaded before Relocalize() puts them on screen.
    data.SetLanguage(language);
    TableHelper::SetLocalization(language);
    StateHooks::languageChanged(language);
    TableHelper::InitBannedWord();
    UGUIManager::Relocalize();
}

void UserSetting::SetLanguage(int32_t value) {
    // Korean, 23, is kept; 99 is not in the list and becomes 10.
    language = std::ranges::count(kLanguages, value) > 0 ? value : kEnglish;
}

void UserSetting::SetFPS(int32_t fps) {
    Loop::SetTargetFrameRate(fps == 0 ? 20 : fps == 1 ? 30 : 60);
    // The time step follows the frame rate, about 0.033 at 30. Without a GameData only the loop's
    // rate changes.
    if (const Ref<GameData> game = GameData::Inst())
        game->TimeStep = 1 / static_cast<float>(Loop::TargetFrameRate());
}

void UserSetting::SetFPS() {
    SetFPS(data.fps);
}

void UserSetting::ChooseFPS(int32_t value) {
    fps = value;
    SetFPS(value);
}

void UserSetting::SetQuality(int32_t value) {
    quality = value;
    ::Quality::SetLevel(value);
    StateHooks::qualityChanged(value);
}

void UserSetting::SetShadow(int32_t value) {
    shadow = value;
    StateHooks::shadowChanged(value);
}

void UserSetting::SetEffect(int32_t value) {
    effect = value;
    StateHooks::effectChanged(value);
}

void UserSetting::SetEventEffect(int32_t value) {
    eventEffect = value;
    // Only 1 counts as on; any other number is stored as it is but reported as off.
    StateHooks::eventEffectChanged(value == 1);
}

void UserSetting::SetBgmVolume(float value) {
    bgmVolume = value;
    StateHooks::bgmVolumeChanged(value);
}

void UserSetting::SetEffectVolume(float value) {
    effectVolume = value;
    StateHooks::effectVolumeChanged(value);
}

void UserSetting::SetAlarm(bool value) {
    // Setting the same value again must not confirm a change that was not made.
    if (value == alarm)
        return;
    ConfirmConsent(value ? "UI_App_Push_04" : "UI_App_Push_05");
    alarm = value;
    // Withdrawing the day's consent takes the night's with it, without a message of its own.
    // Agreeing again later leaves the night off.
    nightAlarm = nightAlarm && alarm;
}

void UserSetting::SetNightAlarm(bool value) {
    if (value == nightAlarm)
        return;
    // Refused with an explanation: nightAlarm stays false and no consent is confirmed.
    if (value && !alarm)
        return MessageBox::Set(TableHelper::GetLocalization("UI_App_Push_06"));
    ConfirmConsent(value ? "UI_App_Push_02" : "UI_App_Push_03");
    nightAlarm = value;
}
