#pragma once

#include "engine/os/java/Java.h"
#include "flow/signin/Social.h"

/// Sign in with Apple, through its Java plug-in. It has no silent form.
class AppleMng : public Society::Social {
public:
    Society::AuthType socialType() const override { return Society::AuthType::Apple; }
    void InitSocial(Callback<bool> listner) override { Login(std::move(listner)); }
    void Login(Callback<bool> listner) override;
    void Logout(Callback<> listner) override;

    /// Empty until the provider was used.
    static Ref<AppleMng> Get() { return Manager; }

private:
    void OnCreate() override;
    void OnLoginSuccess(const JavaObject& result);
    void OnLoginFailure(const JavaValue& code, const std::string& message);

    static inline Ref<AppleMng> Manager;

    JavaObject plugin;
    Callback<bool> pendingListener;
};
