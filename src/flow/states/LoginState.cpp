// Login: the terms, the sign-in provider, and the account on the control server.

#include "engine/os/files/Prefs.h"
#include "engine/os/files/Settings.h"
#include "flow/StateManager.h"
#include "flow/panels/InterLogin.h"
#include "flow/platform/NativeManager.h"
#include "flow/platform/partners/AirbridgeManager.h"
#include "flow/platform/partners/Analytics.h"
#include "flow/signin/SocialManager.h"
#include "flow/state/GameData.h"
#include "flow/state/UserSetting.h"
#include "net/web/ControlService.h"
#include "protocol/Define.h"
#include "protocol/ErrorCode.h"
#include "tables/TableHelper.h"
#include "ui/popups/MessageBox.h"

using namespace Zelqor::ErrorCode;
using Network::ControlService;
using Network::WebOutcome;
using Network::WebReply;
using Society::AuthType;
using Society::SocialManager;
using Zelqor::common::SUCCESS;

namespace {

const Setting kSupportEmail("support.email");

// Holds the consent flags as decimal text. An empty value means that the terms have not been
// accepted yet.
constexpr std::string_view kLicenseKey = "EndUserLicense";

// The first number of an error message.
constexpr int32_t kWithdrawalRefused = 111;
// An "unanswered" number is followed by the outcome of the failed web call, a "refused" one by the
// server's return code. A login refused with code 7 thus ends in (113,7).
constexpr int32_t kWithdrawalUnanswered = 112;
constexpr int32_t kLoginRefused = 113;
constexpr int32_t kLoginUnanswered = 114;

constexpr auto Localized = TableHelper::GetLocalization;

// Completion waits until the message is closed, so the next login step does not open while the
// player is still reading. The callback is captured by value because the reference would not last
// that long.
void Fail(std::string_view message, const Callback<bool>& complete) {
    MessageBox::Set(message, [complete](bool) { complete(false); });
}

// Takes no completion callback: closing the message ends the app, so the login flow does not
// resume.
void FailAndQuit(std::string_view message) {
    MessageBox::Set(message, [](bool) { NativeManager::Quit(); });
}

void ReportLogin() {
    const auto analytics = Analytics::Analytics::Get();
    if (!analytics)
        return;
    const AuthType type = SocialManager::instance()->MainSocialType();
    // The leading space parts the store from the name of the provider; providers without a store
    // here add nothing.
    const char* store = type == AuthType::Google ? " PlayStore" : type == AuthType::OneStore ? " OneSotre" : "";
    analytics->LogEvent(Analytics::Event::LOGIN_CONTROL, Analytics::Param::SOCIAL_TYPE, EnumName(type) + store);
}

void AcceptAccount(const WebReply& reply, const Callback<bool>& complete) {
    ReportLogin();
    // Both values are stored before complete(true), which moves on to the next state, so whatever
    // that starts can already read them.
    GameData::Inst()->mainAccount = reply.Int("accountid");
    GameData::Inst()->szOTP = reply.Text("otp");
    complete(true);
    AirbridgeManager::instance()->AirbridgeSet();
}

std::string BlockedText(const WebReply& reply) {
    const std::string text = Localized("SYS_error_message_0015") + "\n " + kSupportEmail.Value();
    if (!reply.Has("message"))
        return text;
    // An end time of "0" stands for a block without end and is replaced by a localized text. The
    // time is shown only when the reply also carries a message; otherwise the general text and the
    // support address stand alone.
    const std::string until = reply.Text("unblocktime");
    return Format("{0}\n\n{1}\n\n{2}", text, until == "0" ? Localized("BLOCK_UNLIMIT") : until, reply.Text("message"));
}

} // namespace

std::string StateManager::ErrorMessage(int32_t code, int32_t code2) {
    return Localized("SYS_error_message_0014") + Format("\n({0},{1})", code, code2);
}

std::string StateManager::ErrorConnectServer(std::string_view appVersion, int32_t code) {
    return Localized("ERROR_CONNECT_SERVER") + Format("\n({0}, {1})", appVersion, code);
}

void StateManager::OpenLoginWindow() {
    interLogin = UGUIManager::Open<InterLogin>();
    interLogin->Clear();
}

// Tries an existing sign-in first. Only if there is none, or the control server turns it down,
// does `finish` get false and the player is asked for the terms or a provider.
void StateManager::Login_Init() {
    OpenLoginWindow();
    const Callback<bool> finish = [self = Ref(this)](bool loggedIn) {
        loggedIn ? self->SetState(State::Server) : self->AskForSignIn();
    };
    SocialManager::instance()->CheckLogIn(
        [self = Ref(this), finish](bool signedIn) { signedIn ? self->LoginToControlServer(finish) : finish(false); });
}

void StateManager::Login_Term() {
    interLogin->OnClose();
}

// Stored consent skips the terms, so a returning player goes straight to the choice of provider.
void StateManager::AskForSignIn() {
    Prefs::GetString(kLicenseKey).empty() ? OnLicense() : OnSocial();
}

void StateManager::OnLicense() {
    interLogin->GetStepValue(LoginStep::License, std::nullopt, Bind(this, &StateManager::OnConsent));
}

void StateManager::OnConsent(int32_t consent) {
    // Consent is a set of bits. Without the one for the terms the same step is shown again and
    // nothing is saved, whatever else was ticked.
    if (!(consent & kConsentTerms)) {
        OnLicense();
        return;
    }
    UserSetting::data.SetAlarm(consent & kConsentPush);
    UserSetting::data.SetNightAlarm(consent & kConsentNightPush);
    UserSetting::Save();
    Log::Info("Consent: {0}", consent);
    // Written only after the terms were accepted. The text is never empty, not even for a lone
    // flag, so AskForSignIn() can rely on the empty check.
    Prefs::SetString(kLicenseKey, std::to_string(consent));
    Prefs::Save();
    OnSocial();
}

void StateManager::OnSocial() {
    Log::Info(" OnSocial authType{0}", EnumName(AuthType::None));
    interLogin->GetStepValue(LoginStep::Social, std::nullopt, Bind(this, &StateManager::OnProviderChosen));
}

void StateManager::OnProviderChosen(int32_t authType) {
    LoginToSocialAndControlServer(static_cast<AuthType>(authType), [self = Ref(this)](bool loggedIn) {
        Log::Info(" OnSocial complete1{0}", loggedIn);
        // A failure returns to the choice of provider and not to the terms, which have been stored
        // by now.
        if (!loggedIn) {
            self->OnSocial();
            return;
        }
        self->SetState(State::Server);
        AirbridgeManager::instance()->SignInClick();
    });
}

// Two steps with one callback: a failed sign-in completes with false at once, while a good one
// hands the callback on to the control server step, which then decides.
void StateManager::LoginToSocialAndControlServer(AuthType authType, Callback<bool> complete) {
    SocialManager::instance()->Login(authType, [self = Ref(this), complete](bool signedIn) {
        Log::Info("LoginToSocialAndControlServer result{0}", signedIn);
        signedIn ? self->LoginToControlServer(complete) : complete(false);
    });
}

void StateManager::LoginToControlServer(Callback<bool> complete) {
    ControlService::instance()->RequestLogin([self = Ref(this), complete](WebOutcome outcome, const WebReply& reply) {
        // OK means only that the request was answered; the return code is judged in
        // OnLoginAnswer(). A failed request whose reply carries ERROR_CAN_NOT_USE_REGION is passed
        // over here, with no message and no completion.
        if (outcome == WebOutcome::OK)
            self->OnLoginAnswer(reply, complete);
        else if (reply.ReturnCode() != ERROR_CAN_NOT_USE_REGION)
            Fail(ErrorMessage(kLoginUnanswered, ToInt(outcome)), complete);
    });
}

void StateManager::OnLoginAnswer(const WebReply& reply, const Callback<bool>& complete) {
    const int32_t code = reply.ReturnCode();
    // Success counts only with both fields present. A SUCCESS reply that lacks one falls through
    // to the default case and is shown as a refused login.
    if (code == SUCCESS && reply.Has("accountid") && reply.Has("otp")) {
        AcceptAccount(reply, complete);
        return;
    }
    // The cases differ in how they end: a block or maintenance quits the app, an account being
    // deleted leads to a further question, and the others complete with false after the message.
    switch (code) {
    case ERROR_CONNECT_SERVER: Fail(ErrorConnectServer(GameData::Inst()->AppVersion(), code), complete); break;
    case ERROR_LOGIN_ACCOUNT_DELETE_ING: OfferToKeepAccount(reply.Text("expiretime"), complete); break;
    case ERROR_LOGIN_BLOCK: FailAndQuit(BlockedText(reply)); break;
    case ERROR_VERSION_MAINTENANCE: FailAndQuit(Localized("SYS_error_message_0001")); break;
    default: Fail(ErrorMessage(kLoginRefused, code), complete);
    }
}

// `expireTime` is read only while the message text is being built, so a view of a temporary string
// is enough. `complete` is kept for WithdrawDeletion(); declining logs out without calling it.
void StateManager::OfferToKeepAccount(std::string_view expireTime, const Callback<bool>& complete) {
    using Button = MessageBox::MessageData::ButtonCustomizing;
    MessageBox::Set({
        .title = Localized("UI_Cancel_Game01"),
        .message = Format("{0}\n{1}\n{2}", Localized("UI_Cancel_Game03"),
                          Format(Localized("UI_Cancel_Game04"), expireTime), Localized("UI_Cancel_Game05")),
        .callback = [self = Ref(this), complete](bool keep) { keep ? self->WithdrawDeletion(complete) : Logout(); },
        .state = MessageBox::BS_OKCANCEL,
        .button1 = Button{.text = Localized("UI_Cancel_Game06")},
        .button2 = Button{.text = Localized("IG_string_szText_94")},
    });
}

// Calls `complete` only on failure, always with false. Success goes back to AppCheck instead, so
// the login runs anew and fetches the account id and one-time password that this reply is not read
// for.
void StateManager::WithdrawDeletion(const Callback<bool>& complete) {
    ControlService::instance()->ReqCancelUnRegist(
        [self = Ref(this), complete](WebOutcome outcome, const WebReply& reply) {
            if (outcome != WebOutcome::OK) {
                Fail(ErrorMessage(kWithdrawalUnanswered, ToInt(outcome)), complete);
            } else if (reply.ReturnCode() != SUCCESS) {
                Fail(ErrorMessage(kWithdrawalRefused, reply.ReturnCode()), complete);
            } else {
                // The sign-in is saved before the state changes, so that the new pass can start
                // from it.
                SocialManager::instance()->SaveAuthStates();
                self->SetState(State::AppCheck);
            }
        });
}
