/*
 * Shows the player's options and account, and passes what the player changes on to UserSetting and
 * AccountActions. Opening fills the controls from UserSetting::data, listeners write each new
 * choice back there, and closing or disabling the window saves it. Listeners and language rows are
 * set up one frame after creation. A language is handled in two steps: a row records its index in
 * selLanguage, and CloseLanguage applies it. The account buttons other than copying and moving
 * hand over to AccountActions, in most cases after a confirmation.
 */
#include "flow/options/InterSetting.h"

#include "core/CoroutineAgent.h"
#include "core/GameUtils.h"
#include "engine/input/Clipboard.h"
#include "engine/text/RichText.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/ScrollView.h"
#include "engine/widgets/controls/Slider.h"
#include "engine/widgets/controls/Toggle.h"
#include "engine/widgets/graphics/Text.h"
#include "flow/options/AccountActions.h"
#include "flow/options/UIInterlock.h"
#include "flow/signin/SocialManager.h"
#include "flow/state/GameData.h"
#include "flow/state/UserSetting.h"
#include "protocol/state/player/UserData.h"
#include "tables/TableHelper.h"
#include "ui/popups/MessageBox.h"

DEFINE_TYPE(InterSetting);

namespace {

using Society::AuthType;

// The values are positions in a switch's list of toggles, so the layout must bind off first and on
// second.
enum Switch : int32_t { kOff, kOn };
enum ProviderMark : int32_t { kGuestMark, kGoogleMark, kAppleMark };
constexpr int32_t kGoogleLink = 0;

// The listener also hears a toggle being turned off. Ignoring that keeps the choice being left
// from storing its own value.
void WhenTurnedOn(const Ref<Toggle>& toggle, Callback<> action) {
    toggle->changed.AddListener([action = std::move(action)](bool isOn) {
        if (isOn)
            action();
    });
}

// A toggle's position is the value it stores: the third quality toggle calls SetQuality(2).
// Reordering a list in the layout therefore changes what its toggles mean. The listeners copy the
// value and the setter, and do not hold on to the span.
void ChooseWith(std::span<const Ref<Toggle>> choices, void (UserSetting::*choose)(int32_t)) {
    for (int32_t value = 0; value < std::ssize(choices); ++value)
        WhenTurnedOn(choices[value], [=] { (UserSetting::data.*choose)(value); });
}

// Silent, so that showing a stored value does not run the listeners that would store it again. A
// value outside the list, such as 3 or -1 with three toggles, leaves the row as it is.
void ShowChoice(std::span<const Ref<Toggle>> choices, int32_t value) {
    if (value >= 0 && value < std::ssize(choices))
        choices[value]->SetIsOnSilently(true);
}

} // namespace

void InterSetting::OnCreate() {
    GameUtils::SetActive(goChangeLanguage, false);
    btnServer->Object()->SetActive(false);
    // Both run a frame later, so code that fills the controls must not count on the listeners
    // being attached yet.
    CoroutineAgent::OnNextFrameRoutine(Bind(this, &InterSetting::AttachHandlers));
    CoroutineAgent::OnNextFrameRoutine(Bind(this, &InterSetting::BuildLanguageList));
}

void InterSetting::OnOpen() {
    InterBase::OnOpen();
    UpdateData();
}

void InterSetting::OnClose() {
    // Comes before the branch, so the options are stored even when this call closes just the
    // language list.
    UserSetting::Save();
    if (goLanguage->ActiveSelf())
        goLanguage->SetActive(false);
    else
        InterBase::OnClose();
}

/// A log-out, a lost connection or the end of the program takes the window away without closing it.
void InterSetting::OnDisable() {
    UserSetting::Save();
}

void InterSetting::UpdateData() {
    ShowOptions();
    ShowAccount();
}

// The options

void InterSetting::AttachHandlers() {
    ChooseWith(toggleQuality, &UserSetting::SetQuality);
    ChooseWith(toggleShadow, &UserSetting::SetShadow);
    ChooseWith(toggleFPS, &UserSetting::ChooseFPS);
    ChooseWith(toggleShowEffect, &UserSetting::SetEffect);
    ChooseWith(toggleShowEventEffect, &UserSetting::SetEventEffect);
    ChooseWith(toggleShowDamage, &UserSetting::SetDamage);
    ChooseWith(toggleCameraShake, &UserSetting::SetShake);
    sliderMusicVolume->changed.AddListener(Bind(&UserSetting::data, &UserSetting::SetBgmVolume));
    sliderEffectVolume->changed.AddListener(Bind(&UserSetting::data, &UserSetting::SetEffectVolume));

    // Unlike the other toggles, this one needs both changes, because the night alarm's row goes
    // back to off whichever way the alarm is switched.
    toggleAlarm.at(kOff)->changed.AddListener(Bind(this, &InterSetting::OnAlarmOffChanged));
    WhenTurnedOn(toggleAlarm.at(kOn), [] { UserSetting::data.SetAlarm(true); });
    WhenTurnedOn(toggleNightAlarm.at(kOff), [] { UserSetting::data.SetNightAlarm(false); });
    WhenTurnedOn(toggleNightAlarm.at(kOn), Bind(this, &InterSetting::OnNightAlarmChosen));

    btnCopyUUID->click.AddListener(Bind(this, &InterSetting::OnCopyUUID));
    btnServer->click.AddListener(Bind(this, &InterSetting::OnChangeServer));
}

void InterSetting::OnAlarmOffChanged(bool isOn) {
    if (isOn)
        UserSetting::data.SetAlarm(false);
    ShowChoice(toggleNightAlarm, kOff);
}

// The night alarm depends on the alarm. While that is off, the row is put back to off and nothing
// is stored.
void InterSetting::OnNightAlarmChosen() {
    if (UserSetting::data.Alarm())
        UserSetting::data.SetNightAlarm(true);
    else
        ShowChoice(toggleNightAlarm, kOff);
}

// The reverse of AttachHandlers: both read a toggle's position as the option's value, so a new
// option has to be added to both.
void InterSetting::ShowOptions() {
    const UserSetting& options = UserSetting::data;
    ShowChoice(toggleQuality, options.Quality());
    ShowChoice(toggleShadow, options.Shadow());
    ShowChoice(toggleFPS, options.FPS());
    ShowChoice(toggleShowEffect, options.Effect());
    ShowChoice(toggleShowEventEffect, options.EventEffect());
    ShowChoice(toggleShowDamage, options.Damage());
    ShowChoice(toggleCameraShake, options.Shake());
    ShowChoice(toggleAlarm, options.Alarm() ? kOn : kOff);
    ShowChoice(toggleNightAlarm, options.NightAlarm() ? kOn : kOff);
    sliderMusicVolume->SetValue(options.BgmVolume());
    sliderEffectVolume->SetValue(options.EffectVolume());
}

// The language

void InterSetting::BuildLanguageList() {
    goLanguage->SetActive(false);
    // Must come before the loop below, which destroys the active children: being inactive is what
    // spares the template if it lies in the same list.
    baseLanguage->Object()->SetActive(false);
    const Ref<SceneObject> list = scrollLanguage->Content()->Object();
    for (const Ref<SceneObject>& row : list->Children())
        if (row->ActiveSelf())
            row->Destroy();
    // The map still refers to the rows just destroyed.
    dicLanguageToggle.clear();

    for (const TableHelper::LanguageData& language : TableHelper::languageDatas) {
        if (!language.show)
            continue;
        const Ref<Toggle> row = Instantiate(baseLanguage, list);
        // The copy starts out hidden, like its template.
        row->Object()->SetActive(true);
        const Ref<Text> label = row->GetComponentInChildren<Text>();
        label->SetText(language.nativeName);
        // Names are written in their own languages, so each label takes the font of its language,
        // not that of the current one.
        label->SetTypeface(UGUIManager::Inst()->GetFont(language.velmLanguage));
        // Two numbers are in play: the row records the string table's index, while the map is
        // keyed by the device's number, which is also what UserSetting::Language is compared with.
        WhenTurnedOn(row, [self = Ref(this), index = language.index] { self->selLanguage = index; });
        dicLanguageToggle[language.velmLanguage] = row;
    }
}

void InterSetting::OpenLanguage() {
    goLanguage->SetActive(true);
    auto row = dicLanguageToggle.find(UserSetting::data.Language());
    // A current language that is not offered falls back to English; if that is not offered either,
    // no row is turned on.
    if (row == dicLanguageToggle.end())
        row = dicLanguageToggle.find(UserSetting::kEnglish);
    // Not silent, unlike ShowChoice: a row that turns on here also records its index in
    // selLanguage.
    if (row != dicLanguageToggle.end())
        row->second->SetIsOn(true);
}

void InterSetting::CloseLanguage() {
    goLanguage->SetActive(false);
    // Taken and reset in one step, so a choice is applied once. If the entry with the chosen index
    // has device number 10, ChangeLanguage(10) runs while the current language is 23, and nothing
    // happens while it is already 10.
    const int32_t chosen = std::exchange(selLanguage, kNoLanguage);
    for (const TableHelper::LanguageData& language : TableHelper::languageDatas)
        if (language.index == chosen && language.velmLanguage != UserSetting::data.Language())
            return UserSetting::ChangeLanguage(language.velmLanguage);
}

void InterSetting::UpdateLanguage() {
    const Shared<GameData::SERVERGROUP>& group = GameData::Inst()->ServerGroup();
    // Without a server group the label is emptied, so no earlier name stays on screen.
    textServerName->SetText(group ? group->GetString() : std::string());
}

// The account

void InterSetting::ShowAccount() {
    const auto player = GameData::Inst()->UserData();
    textUUID->SetText(RichText::Literal(player->uuid));
    // Shown as literal text, so that markup characters in a nickname are not taken as formatting.
    textNickName->SetText(RichText::Literal(player->szNickName));
    UpdateLanguage();

    const AuthType provider = Society::SocialManager::instance()->MainSocialType();
    const bool isGuest = provider == AuthType::Device;
    // The device's own sign-in counts as a guest. A provider that matches none of the three tests
    // shows no mark.
    goSocial.at(kGuestMark)->SetActive(isGuest);
    goSocial.at(kGoogleMark)->SetActive(provider == AuthType::Google || provider == AuthType::OneStore);
    goSocial.at(kAppleMark)->SetActive(provider == AuthType::Apple);

    for (const Ref<SceneObject>& entry : goInterlock)
        entry->SetActive(false);
    // All entries were just turned off, so a guest sees the Google one alone, and a linked player
    // sees none of the group.
    goInterlock.at(kGoogleLink)->SetActive(isGuest);
    goInterlockGroup->SetActive(isGuest);
    GameUtils::SetActive(goAccountMove, false);
}

void InterSetting::OnCopyUUID() {
    // Copies the uuid from the player's data, not the label's text, which has gone through
    // RichText::Literal.
    Clipboard::SetText(GameData::Inst()->UserData()->uuid);
}

void InterSetting::OnChangeServer() {
    MessageBox::Confirm(TableHelper::GetLocalization("UI_Server_Change7"), &AccountActions::ChangeServer);
}

void InterSetting::OnQnA() {
    AccountActions::OpenHelpdesk();
}

void InterSetting::OnLogout() {
    MessageBox::Confirm(TableHelper::GetLocalization("UI_configuration39"), &AccountActions::LogOut);
}

void InterSetting::OnUnRegist() {
    const std::string deleteAccount = TableHelper::GetLocalization("UI_Cancel_Game01");
    const auto answered = [](bool confirmed) {
        if (confirmed)
            AccountActions::DeleteAccount();
    };
    // The full form is used here because both buttons have captions of their own; the first
    // repeats the title. Cancelling leaves the account alone.
    MessageBox::Set({.title = deleteAccount,
                     .message = TableHelper::GetLocalization("UI_Cancel_Game02"),
                     .callback = answered,
                     .state = MessageBox::BS_OKCANCEL,
                     .button1 = {{.text = deleteAccount}},
                     .button2 = {{.text = TableHelper::GetLocalization("IG_string_szText_94")}}});
}

void InterSetting::OnClickInterlock() {
    // The provider is fixed, matching the one entry that ShowAccount turns on.
    MessageBox::Confirm(
        TableHelper::GetLocalization("UI_configuration35"), [] { AccountActions::LinkWith(AuthType::Google); },
        TableHelper::GetLocalization("UI_message_1"));
}

void InterSetting::OnClickAccountMove() {
    // This binding is optional, so in a layout without that view the button does nothing.
    if (_uiInterlock)
        _uiInterlock->OpenInterlock();
}
