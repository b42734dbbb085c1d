/*
 * Carries out the account actions of the options window as free functions, which keep no state
 * between calls. Linking is the longest path: LinkWith shows the wait and signs in,
 * OnSignedInForLink sends the request, and OnLinkReply ends the wait and restarts on success.
 * BeginBusy and EndBusy must stay paired on both outcomes of the sign-in. Changing the server and
 * logging out clear the stored server group first.
 */
#include "flow/options/AccountActions.h"

#include "core/CoroutineAgent.h"
#include "engine/os/files/Prefs.h"
#include "engine/os/files/Settings.h"
#include "engine/os/net/Url.h"
#include "flow/StateManager.h"
#include "flow/platform/NativeManager.h"
#include "flow/signin/SocialManager.h"
#include "flow/state/GameData.h"
#include "net/web/ControlService.h"
#include "net/web/Leaderboard.h"
#include "protocol/ErrorCode.h"
#include "protocol/state/player/UserData.h"
#include "tables/TableHelper.h"
#include "ui/popups/InterWait.h"
#include "ui/popups/MessageBox.h"
#include "ui/popups/WebLink.h"

namespace {

using Network::WebOutcome;
using Network::WebReply;

const Setting kHelpdeskUrl("helpdesk.url");
const Setting kHelpdeskGameCode("helpdesk.gameCode");

constexpr float kLinkPatience = 30;

/// The next start asks for the server group again.
void ForgetServerGroup() {
    // Written out at once, because both callers go on to restart the process.
    Prefs::SetInt(StateManager::kSelectGroupKey, 0);
    Prefs::Save();
}

void BeginBusy() {
    InterWait::Show(true, false, kLinkPatience, [] { NativeManager::instance()->HideIndicator(); });
    NativeManager::instance()->ShowIndicator();
}

void EndBusy() {
    InterWait::Show(false);
    NativeManager::instance()->HideIndicator();
}

// The outcome of the request is checked before the server's return code. On success the log-out
// waits for the next frame, by which time this handler has returned.
void OnDeletionReply(WebOutcome outcome, const WebReply& reply) {
    if (outcome != WebOutcome::OK)
        MessageBox::Set("Leaderboard UnregistPlayer\n result: " + EnumName(outcome));
    else if (!reply.Succeeded())
        MessageBox::Set(Format("Leaderboard UnregistPlayer\n returncode: {0}", reply.ReturnCode()));
    else
        CoroutineAgent::OnNextFrameRoutine(&StateManager::Logout);
}

void OnLinkReply(Society::AuthType provider, WebOutcome outcome, const WebReply& reply) {
    EndBusy();
    if (outcome != WebOutcome::OK) {
        Log::Info("->result2: {0}", EnumName(outcome));
    } else if (reply.Succeeded()) {
        // Has to come before Reboot, which restarts the process.
        Society::SocialManager::instance()->Reentrance(provider);
        StateManager::Reboot(false);
    } else if (reply.ReturnCode() == Zelqor::ErrorCode::EEROR_AUTH_SAME_ACCOUNT) {
        MessageBox::Set(TableHelper::GetLocalization("UI_configuration36"));
    } else {
        Log::Info("->returncode: {0}", reply.ReturnCode());
    }
}

void OnSignedInForLink(Society::AuthType provider, bool signedIn) {
    // No request follows a failed sign-in, so the wait must end here; after a good one it stays up
    // until OnLinkReply.
    if (!signedIn) {
        Log::Info("->result: {0}", signedIn);
        EndBusy();
        return;
    }
    Network::ControlService::instance()->RequestAuth(GameData::Inst()->mainAccount, provider,
                                                     std::bind_front(OnLinkReply, provider));
}

} // namespace

void AccountActions::OpenHelpdesk() {
    const Ref<GameData> game = GameData::Inst();
    // Nickname Ann, uuid u7 and player 42 give "Ann_PlayStore,1,u7,42". It is escaped below, since
    // a nickname may hold characters that would break up the query.
    const std::string user =
        Format("{0}_PlayStore,1,{1},{2}", game->UserData()->szNickName, game->UserData()->uuid, game->playerID);
    const std::string& form = kHelpdeskUrl.Value();
    // A form address that already has a query is continued with "&"; one without starts its query
    // with "?".
    WebLink::Open(Format("{0}{1}vuzav_user_info={2}&game_code={3}&os_kind=aos", form,
                         Strings::Contains(form, "?") ? "&" : "?", Url::Escape(user),
                         Url::Escape(kHelpdeskGameCode.Value())));
}

void AccountActions::ChangeServer() {
    ForgetServerGroup();
    StateManager::Reboot(false);
}

void AccountActions::LogOut() {
    ForgetServerGroup();
    StateManager::Logout();
}

void AccountActions::DeleteAccount() {
    Network::Leaderboard::instance()->UnregistPlayer(&OnDeletionReply);
}

void AccountActions::LinkWith(Society::AuthType provider) {
    BeginBusy();
    Society::SocialManager::instance()->Login(provider, std::bind_front(OnSignedInForLink, provider));
}
