#pragma once

#include "engine/Prelude.h"
#include "ui/panels/IClose.h"

class UICodeInput;
class UICodePopup;

/// Moving an account: the old device shows a short-lived code, and the player types it into the new one. This view
/// offers the two.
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
