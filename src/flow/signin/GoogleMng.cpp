/*
 * Signs in through GoogleSignMng, silently from InitSocial or with its interface from Login. Both
 * ways meet in SignIn, and SignInFinishedWithAuth turns the result code into the account fields
 * and a yes or no for the listener. OnestoreMng runs the same code under its own type.
 */
#include "flow/signin/GoogleMng.h"

#include "core/CoroutineAgent.h"
#include "flow/platform/GoogleSignMng.h"
#include "tables/TableHelper.h"
#include "ui/popups/MessageBox.h"

void GoogleMng::Login(Callback<bool> listner) {
    StartTask(CoroutineAgent::OnNextFrame([self = Ref(this), listner] { self->SignIn(listner, false); }));
}

void GoogleMng::SignIn(Callback<bool> listner, bool silent) {
    const auto finished = [self = Ref(this), listner](int32_t result, const std::string& userId) {
        self->SignInFinishedWithAuth(result, userId, listner);
    };
    GoogleSignMng::instance()->SignIn(finished, silent);
}

void GoogleMng::SignInFinishedWithAuth(int32_t result, const std::string& userId, const Callback<bool>& listner) {
    Log::Info("->SignInFinishedWithAuth   ret:{0}", result);
    // Only kSignedIn touches the account. A cancelled sign-in answers false at once, without a
    // message.
    if (result == GoogleSignMng::kSignedIn) {
        accountID = userId;
        IsLogin = true;
        listner(true);
    } else if (result == GoogleSignMng::kCancelled) {
        listner(false);
    } else {
        // The listener waits until the player closes the box, and hears false whichever button was
        // pressed.
        MessageBox::Set(TableHelper::GetLocalization("Notice_4"), [listner](bool) { listner(false); });
    }
}

void GoogleMng::Logout(Callback<> listner) {
    GoogleSignMng::instance()->LogOut();
    Social::Logout({});
    listner();
}
