#include "flow/options/UIInterlock.h"

#include "flow/options/UICodeInput.h"
#include "flow/options/UICodePopup.h"

DEFINE_TYPE(UIInterlock);

void UIInterlock::OpenInterlock() {
    Object()->SetActive(true);
}

void UIInterlock::OnClose() {
    Object()->SetActive(false);
}

void UIInterlock::OnClickRecvCode() {
    if (_codePopup)
        _codePopup->OpenCodePopup();
}

void UIInterlock::OnClickRegitCode() {
    if (_codeInput)
        _codeInput->OpenCodeInput();
}
