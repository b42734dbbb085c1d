#pragma once

#include "engine/Prelude.h"
#include "flow/signin/AuthType.h"

namespace Society {

/// One way to sign in. Listeners hear on the main thread whether the player is signed in.
class Social : public Component {
public:
    virtual AuthType socialType() const { return AuthType::None; }
    /// Signs in again with what an earlier run left behind.
    virtual void InitSocial(Callback<bool> /*listner*/) {}
    virtual void Login(Callback<bool> /*listner*/) {}
    /// Forgets the account; an override calls the listener.
    virtual void Logout(Callback<> listner);
    virtual void RequestFriends() {}
    virtual void SendMessage(const std::string& /*data*/) {}

    const std::string& AccountID() const { return accountID; }

    bool IsLogin = false;
    std::string Profile;
    std::string Name;
    std::string Email;
    std::string Access_Token;
    std::string Refresh_Token;

protected:
    std::string accountID;
};

} // namespace Society
