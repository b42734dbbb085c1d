#pragma once

#include "flow/StateManager.h"
#include "ui/panels/InterBase.h"

#include <variant>

class Button;
class InputField;
class Toggle;
class UIEndUserLicense;
class UIServerNode;

/// The log-in window. The flow asks it for one answer at a time; between answers it shows nothing.
class InterLogin : public InterBase {
public:
    using LoginStep = StateManager::LoginStep;
    NESTED_ENUM(ReturnState, None, Okey, Cancel);

    /// Shows the page and reports its answer. A default is the answer at once, with no page.
    void GetStepValue(LoginStep step, std::optional<int32_t> defaultValue, Callback<int32_t> action);
    /// The same for the nickname page, which alone can be cancelled.
    void GetStepValue(LoginStep step, std::optional<std::string> defaultValue,
                      Callback<ReturnState, std::string> action);
    void Clear();
    /// Fills the server page from the client state.
    void UpdateGroupList();

    void OnToggle_Agree10(bool on);
    void OnToggle_Agree11(bool on);
    void OnToggle_Agree20(bool on);
    void OnToggle_Agree21(bool on);
    void OnToggle_Agree30(bool on);
    void OnButton_Agree();
    void OnSocial(int32_t type) { Answer(type); }
    void OnSelectServer();
    void OnButton_NickName();
    void OnCancel() { returnState = ReturnState::Cancel; }

private:
    using Answered = std::variant<std::monostate, int32_t, std::string>;
    /// The places in `toggles`.
    enum Agreement { kRequired, kTerms, kPrivacy, kPush, kNightPush, kEverything, kAgreementCount };

    void OnCreate() override;
    void Ask(LoginStep step, Answered defaultValue, Task wait);
    Task AwaitNumber(Callback<int32_t> action);
    Task AwaitText(Callback<ReturnState, std::string> action);
    void Answer(Answered value);

    bool Agreed(Agreement which) const;
    void ShowAgreed(Agreement which, bool on);
    void OnRequiredChanged();
    void OnGroupTapped(int32_t id);
    void UpdateGroup();

    /// By LoginStep.
    std::array<Ref<SceneObject>, 4> steps;
    std::array<Ref<Toggle>, kAgreementCount> toggles;
    Ref<Button> btnLicense;
    Ref<UIEndUserLicense> uiEndUserLicense;
    std::vector<Ref<Button>> btnSocials;
    std::vector<Ref<UIServerNode>> uiServerNode;
    Ref<Button> btnSelectServer;
    Ref<InputField> inputNickName;

    Answered retValue;
    ReturnState returnState = ReturnState::None;
    int32_t selectedServer = -1;

    REFLECT(InterLogin, InterBase,
            FIELDS(steps, toggles, btnLicense, uiEndUserLicense, btnSocials, uiServerNode, btnSelectServer,
                   inputNickName),
            OPERATIONS(OnToggle_Agree10, OnToggle_Agree11, OnToggle_Agree20, OnToggle_Agree21, OnToggle_Agree30,
                       OnButton_Agree, OnSocial, OnSelectServer, OnButton_NickName, OnCancel));
};
