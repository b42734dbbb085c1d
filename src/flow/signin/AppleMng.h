#pragma once

#include "engine/os/Java.h"
#include "flow/signin/Social.h"

/// Sign in with Apple, through its Java plug-in. It has no silent form.
class AppleMng : public Society::Social {
public:
    Society::AuthType socialType() const override { return Society::AuthType::Apple; }
    void InitSocial(Callback<bool> listner) override { Login(std::move(listner)); }
    void Login(Callback<bool> listner) override;
    void Logout(Callback<> listner) override;

    static inline Ref<AppleMng> Manager;

private:
    struct Answers;

    void OnCreate() override;
    void OnUpdate() override;
    void OnLoginSuccess(const JavaObject& result);
    void OnLoginFailure(std::string_view message);

    JavaObject plugin;
    /// Shared with the plug-in's thread, which may answer after this component is gone.
    std::shared_ptr<Answers> EventQueue;
    Callback<bool> pendingListener;
};
