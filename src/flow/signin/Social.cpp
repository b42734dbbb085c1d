/*
 * Clears the account fields that the providers share, except Name.
 */
#include "flow/signin/Social.h"

void Society::Social::Logout(Callback<>) {
    IsLogin = false;
    accountID.clear();
    Profile.clear();
    Email.clear();
    Access_Token.clear();
    Refresh_Token.clear();
}
