/*
 * Clears the session cookie through each client that exists, then through a temporary service, and
 * saves the preferences last to include those changes.
 */
#include "net/web/ForgetSession.h"

#include "engine/os/files/Prefs.h"
#include "net/web/ControlService.h"
#include "net/web/Leaderboard.h"

void Network::ForgetSession() {
    if (const Ref<ControlService> control = ControlService::Get())
        control->ClearSessionCookie();
    if (const Ref<Leaderboard> web = Leaderboard::Get())
        web->ClearSessionCookie();
    // Neither may exist yet.
    SessionService().ClearSessionCookie();
    Prefs::Save();
}
