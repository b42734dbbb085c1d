#include "flow/options/UICodePopup.h"

#include "engine/text/RichText.h"
#include "engine/widgets/graphics/Text.h"
#include "flow/options/AccountMoveBody.h"
#include "net/web/Leaderboard.h"
#include "tables/TableHelper.h"
#include "ui/popups/MessageBox.h"

DEFINE_TYPE(UICodePopup);

using Network::WebOutcome;
using Network::WebReply;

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
    Network::Leaderboard::instance()->Request("accounttokencreate", AccountMoveBody(),
                                              Bind(this, &UICodePopup::OnCode));
}

void UICodePopup::OnCode(WebOutcome outcome, const WebReply& reply) {
    // Only what never came as an answer is left unshown. The region refusal comes as an error that carries its answer:
    // the web layer says why and ends the game, and its code shows here beside it as any refusal's does.
    if (outcome == WebOutcome::Failed || !reply)
        return;
    if (!reply.Succeeded()) {
        const Society::AuthType provider = Society::SocialManager::instance()->MainSocialType();
        MessageBox::Set(Format("[{0}]  [{1}]", EnumName(provider), reply.ReturnCode()));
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
