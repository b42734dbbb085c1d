#include "flow/panels/InterLogin.h"

#include "engine/base/text/Utf.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/InputField.h"
#include "engine/widgets/controls/Toggle.h"
#include "flow/panels/UIEndUserLicense.h"
#include "flow/panels/UIServerNode.h"
#include "flow/state/UserSetting.h"
#include "tables/TableHelper.h"
#include "ui/popups/MessageBox.h"

DEFINE_TYPE(InterLogin);

namespace {

constexpr int32_t kShortestNickname = 2;

} // namespace

void InterLogin::OnCreate() {
    Clear();
    btnLicense->SetInteractable(false);
    for (const Ref<Button>& button : btnSocials) {
        if (button->Object()->Name() == "google") {
            button->Object()->SetActive(true);
            button->SetInteractable(true);
        }
    }
    inputNickName->SetText("");
    inputNickName->SetContentType(InputContentType::Name);
    ShowAgreed(kPush, UserSetting::data.Alarm());
    ShowAgreed(kNightPush, UserSetting::data.NightAlarm());
}

void InterLogin::Clear() {
    for (const Ref<SceneObject>& page : steps)
        page->SetActive(false);
    returnState = ReturnState::None;
}

void InterLogin::GetStepValue(LoginStep step, std::optional<int32_t> defaultValue, Callback<int32_t> action) {
    Ask(step, defaultValue ? Answered(*defaultValue) : Answered(), AwaitNumber(std::move(action)));
}

void InterLogin::GetStepValue(LoginStep step, std::optional<std::string> defaultValue,
                              Callback<ReturnState, std::string> action) {
    Ask(step, defaultValue ? Answered(*defaultValue) : Answered(), AwaitText(std::move(action)));
    if (steps[ToInt(LoginStep::Player)]->ActiveSelf())
        inputNickName->Focus();
}

void InterLogin::Ask(LoginStep step, Answered defaultValue, Task wait) {
    Clear();
    retValue = {};
    if (std::holds_alternative<std::monostate>(defaultValue))
        steps[ToInt(step)]->SetActive(true);
    else
        Answer(std::move(defaultValue));
    StartTask(std::move(wait));
}

Task InterLogin::AwaitNumber(Callback<int32_t> action) {
    while (!std::holds_alternative<int32_t>(retValue))
        co_await NextFrame{};
    Clear();
    action(std::get<int32_t>(retValue));
}

Task InterLogin::AwaitText(Callback<ReturnState, std::string> action) {
    while (returnState == ReturnState::None)
        co_await NextFrame{};
    const ReturnState state = returnState;
    const std::string* text = std::get_if<std::string>(&retValue);
    Clear();
    action(state, text ? *text : "");
}

void InterLogin::Answer(Answered value) {
    retValue = std::move(value);
    returnState = ReturnState::Okey;
}

// The terms page

bool InterLogin::Agreed(Agreement which) const {
    return toggles[which]->IsOn();
}

void InterLogin::ShowAgreed(Agreement which, bool on) {
    toggles[which]->SetIsOnSilently(on);
}

void InterLogin::OnRequiredChanged() {
    ShowAgreed(kEverything, Agreed(kRequired) && Agreed(kPush));
    btnLicense->SetInteractable(Agreed(kRequired));
}

void InterLogin::OnToggle_Agree10(bool on) {
    ShowAgreed(kTerms, on);
    ShowAgreed(kPrivacy, on);
    OnRequiredChanged();
}

void InterLogin::OnToggle_Agree11(bool) {
    ShowAgreed(kRequired, Agreed(kTerms) && Agreed(kPrivacy));
    OnRequiredChanged();
}

void InterLogin::OnToggle_Agree20(bool on) {
    if (!on)
        toggles[kNightPush]->SetIsOn(false);
    ShowAgreed(kEverything, Agreed(kRequired) && Agreed(kPush));
    UserSetting::data.SetAlarm(on);
}

void InterLogin::OnToggle_Agree21(bool on) {
    if (Agreed(kPush))
        ShowAgreed(kEverything, Agreed(kRequired) && Agreed(kNightPush));
    else
        ShowAgreed(kNightPush, false);
    UserSetting::data.SetNightAlarm(on);
}

void InterLogin::OnToggle_Agree30(bool on) {
    for (const Ref<Toggle>& toggle : toggles)
        toggle->SetIsOnSilently(on);
    btnLicense->SetInteractable(on);
    UserSetting::data.SetAlarm(on);
    UserSetting::data.SetNightAlarm(on);
}

void InterLogin::OnButton_Agree() {
    const int32_t consent = (Agreed(kRequired) ? StateManager::kConsentTerms : 0) |
                            (Agreed(kPush) ? StateManager::kConsentPush : 0) |
                            (Agreed(kNightPush) ? StateManager::kConsentNightPush : 0);
    if (consent != 0)
        Answer(consent);
}

// The server page

void InterLogin::UpdateGroupList() {
    const auto& groups = GameData::Inst()->ServerGroupList;
    for (size_t i = 0; i < uiServerNode.size(); ++i) {
        uiServerNode[i]->Object()->SetActive(groups.Has(i));
        if (groups.Has(i))
            uiServerNode[i]->SetServerNode(*groups[i], UIServerNode::kTwoLines, Bind(this, &InterLogin::OnGroupTapped));
    }
    UpdateGroup();
}

void InterLogin::UpdateGroup() {
    for (const Ref<UIServerNode>& node : uiServerNode)
        node->SelectNode(selectedServer);
    btnSelectServer->SetInteractable(selectedServer > 0);
}

void InterLogin::OnGroupTapped(int32_t id) {
    selectedServer = id;
    Answer(id);
    UpdateGroup();
}

void InterLogin::OnSelectServer() {
    if (selectedServer > 0)
        Answer(selectedServer);
}

// The nickname page

void InterLogin::OnButton_NickName() {
    const std::string nickname(Strings::Trim(inputNickName->GetText()));
    if (nickname.empty())
        return;
    if (Utf::Length16(nickname) < kShortestNickname)
        MessageBox::Set(TableHelper::GetLocalization("UI_nickname2"));
    else if (TableHelper::IsBannedName(nickname))
        MessageBox::Set(TableHelper::GetLocalization("UI_Login_Create_05"));
    else
        Answer(nickname);
}
