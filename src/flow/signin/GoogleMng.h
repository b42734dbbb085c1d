#pragma once

#include "flow/signin/Social.h"

class GoogleMng : public Society::Social {
public:
    Society::AuthType socialType() const override { return Society::AuthType::Google; }
    void InitSocial(Callback<bool> listner) override { SignIn(std::move(listner), true); }
    void Login(Callback<bool> listner) override;
    /// Ends in a restart of the process.
    void Logout(Callback<> listner) override;

private:
    void SignIn(Callback<bool> listner, bool silent);
    void SignInFinishedWithAuth(int32_t result, const std::string& userId, const Callback<bool>& listner);
};

/// The same sign-in, under an account type of its own.
class OnestoreMng : public GoogleMng {
public:
    Society::AuthType socialType() const override { return Society::AuthType::OneStore; }
};
