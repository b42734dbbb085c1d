#include "flow/options/UIInterlock.h"

#include "engine/text/RichText.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Text.h"
#include "flow/StateManager.h"
#include "flow/signin/SocialManager.h"
#include "flow/startup/Purchase.h"
#include "flow/state/GameData.h"
#include "net/Leaderboard.h"
#include "protocol/ErrorCode.h"
#include "tables/TableHelper.h"
#include "ui/MessageBox.h"

DEFINE_TYPE(UICodePopup);
DEFINE_TYPE(UICodeInput);
DEFINE_TYPE(UIInterlock);

namespace {

using Network::WebOutcome;
using Network::WebReply;

Society::AuthType MainProvider() {
    return Society::SocialManager::instance()->MainSocialType();
}

/// Both requests begin by saying who asks.
Network::WebBody LinkBody(const std::same_as<Network::WebBody::Entry> auto&... more) {
    return {{"playerid", GameData::Inst()->playerID},
            {"authtype", ToInt(MainProvider())},
            {"markettype", ToInt(Purchase::GetMarkeType())},
            more...};
}

std::string LinkRefusal(int32_t code) {
    switch (code) {
    case Zelqor::ErrorCode::ERROR_ALEADY_ACCOUNT_LINK_AUTHTYPE:
        return TableHelper::GetLocalization("UI_Interlock_Message7");
    case Zelqor::ErrorCode::ERROR_TIMEOUT_TOKEN: return TableHelper::GetLocalization("UI_Interlock_Message1");
    case Zelqor::ErrorCode::ERROR_NOT_FOUND_ACCOUNT_TOKEN: return TableHelper::GetLocalization("UI_Interlock_Message4");
    default: return Format("[{0}]", code);
    }
}

/// A successful link must restart the game even if the view is gone by then.
void OnLinkReply(const Ref<UICodeInput>& view, WebOutcome outcome, const WebReply& reply) {
    if (outcome != WebOutcome::OK)
        return;
    if (reply.Succeeded())
        MessageBox::Set(TableHelper::GetLocalization("UI_Interlock_Message6"),
                        [](bool) { StateManager::Reboot(false); });
    else
        MessageBox::Set(LinkRefusal(reply.ReturnCode()));
    if (view)
        view->OnClose();
}

} // namespace

void UICodePopup::OnCreate() {
    _remainTime->Object()->SetActive(false);
}

void UICodePopup::OpenCodePopup() {
    Object()->SetActive(true);
    RequestCode();
}

void UICodePopup::OnClose() {
    Object()->SetActive(false);
}

void UICodePopup::RequestCode() {
    Network::Leaderboard::instance()->Request("accounttokencreate", LinkBody(), Bind(this, &UICodePopup::OnCode));
}

void UICodePopup::OnCode(WebOutcome outcome, const WebReply& reply) {
    if (outcome != WebOutcome::OK)
        return;
    if (!reply.Succeeded()) {
        MessageBox::Set(Format("[{0}]  [{1}]", EnumName(MainProvider()), reply.ReturnCode()));
        return;
    }
    _code->SetText(RichText::Literal(reply.Text("token")));
    // An unreadable expiry gets no countdown, which would be over at once and ask for code after code.
    const std::optional<DateTime> expiry = DateTime::Parse(reply.Text("expiretime"));
    _expiretime = expiry.value_or(DateTime());
    _remainTime->Object()->SetActive(expiry.has_value());
}

void UICodePopup::OnUpdate() {
    if (!_remainTime->Object()->ActiveSelf())
        return;
    const TimeSpan remaintime = _expiretime - GameData::Inst()->GetServerDateTimeNow();
    _remainTime->SetText(TableHelper::GetStringTimeSpan(remaintime, false, true));
    if (remaintime <= TimeSpan()) {
        _remainTime->Object()->SetActive(false);
        RequestCode();
    }
}

void UICodeInput::OpenCodeInput() {
    Object()->SetActive(true);
}

void UICodeInput::OnClose() {
    Object()->SetActive(false);
}

void UICodeInput::OnClickInterlock() {
    if (!_inputMessage || _inputMessage->GetText().empty())
        return;
    const auto link = [view = Ref(this), code = _inputMessage->GetText()] {
        Network::Leaderboard::instance()->Request("accountlink", LinkBody(Network::WebBody::Entry("token", code)),
                                                  std::bind_front(OnLinkReply, view));
    };
    MessageBox::Confirm(TableHelper::GetLocalization("UI_Interlock_Message5"), link,
                        TableHelper::GetLocalization("UI_message_1"));
}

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
