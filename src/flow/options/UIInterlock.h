#pragma once

#include "engine/Prelude.h"
#include "net/SessionService.h"
#include "ui/IClose.h"

class InputField;
class Text;

// Moving an account: the old device shows a short-lived code, and the player types it into the new one.

/// Shows this account's code, and replaces it when it runs out.
class UICodePopup : public Component, public IClose {
public:
    void OpenCodePopup();
    void OnClose() override;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void RequestCode();
    void OnCode(Network::WebOutcome outcome, const Network::WebReply& reply);

    Ref<Text> _code;
    /// Shown only while the code is valid.
    Ref<Text> _remainTime;
    DateTime _expiretime;

    REFLECT(UICodePopup, Component, FIELDS(_code, _remainTime), OPERATIONS(OnClose));
};

/// Takes another device's code, and makes this device's sign-in lead to that account.
class UICodeInput : public Component, public IClose {
public:
    void OpenCodeInput();
    void OnClose() override;
    void OnClickInterlock();

private:
    Ref<InputField> _inputMessage;

    REFLECT(UICodeInput, Component, OPTIONAL_FIELDS(_inputMessage), OPERATIONS(OnClose, OnClickInterlock));
};

/// The choice between showing a code and entering one.
class UIInterlock : public Component, public IClose {
public:
    void OpenInterlock();
    void OnClose() override;
    void OnClickRecvCode();
    void OnClickRegitCode();

private:
    Ref<UICodePopup> _codePopup;
    Ref<UICodeInput> _codeInput;

    REFLECT(UIInterlock, Component, OPTIONAL_FIELDS(_codePopup, _codeInput),
            OPERATIONS(OnClose, OnClickRecvCode, OnClickRegitCode));
};
