#pragma once

#include "engine/Prelude.h"
#include "ui/panels/IClose.h"

class InputField;

/// Takes another device's code, and makes this device's sign-in lead to that account.
class UICodeInput : public Component, public IClose {
public:
    void OpenCodeInput();
    void OnClose() override;
    void OnClickInterlock();

private:
    void OnSubmit(const std::string& /*code*/) { OnClickInterlock(); }

    Ref<InputField> _inputMessage;

    REFLECT(UICodeInput, Component, OPTIONAL_FIELDS(_inputMessage), OPERATIONS(OnClose, OnClickInterlock, OnSubmit));
};
