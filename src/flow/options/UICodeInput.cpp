#include "flow/options/UICodeInput.h"

#include "engine/widgets/controls/InputField.h"
#include "flow/StateManager.h"
#include "flow/options/AccountMoveBody.h"
#include "net/web/ForgetSession.h"
#include "net/web/Leaderboard.h"
#include "protocol/ErrorCode.h"
#include "tables/TableHelper.h"
#include "ui/popups/MessageBox.h"

DEFINE_TYPE(UICodeInput);

namespace {

using Network::WebOutcome;
using Network::WebReply;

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
    // Only what never came as an answer leaves the view as it is. The region refusal comes as an error that carries
    // its answer: the web layer says why and ends the game, and the code shows here beside it as any refusal's does.
    if (outcome == WebOutcome::Failed || !reply)
        return;
    if (reply.Succeeded()) {
        // The session is that of the account which this device leaves.
        Network::ForgetSession();
        MessageBox::Set(TableHelper::GetLocalization("UI_Interlock_Message6"),
                        [](bool) { StateManager::Reboot(false); });
    } else {
        MessageBox::Set(LinkRefusal(reply.ReturnCode()));
    }
    if (view)
        view->OnClose();
}

} // namespace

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
        Network::Leaderboard::instance()->Request(
            "accountlink", AccountMoveBody(Network::WebBody::Entry("token", code)), std::bind_front(OnLinkReply, view));
    };
    MessageBox::Confirm(TableHelper::GetLocalization("UI_Interlock_Message5"), link,
                        TableHelper::GetLocalization("UI_message_1"));
}
