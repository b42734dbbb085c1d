#pragma once

#include "engine/Prelude.h"
#include "net/web/SessionService.h"
#include "ui/panels/IClose.h"

class Text;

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
