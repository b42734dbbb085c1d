#pragma once

#include "flow/signin/Social.h"

/// Signs in as a guest, known by the device alone. It never fails.
class PhoneDeviceMng : public Society::Social {
public:
    Society::AuthType socialType() const override { return Society::AuthType::Device; }
    void InitSocial(Callback<bool> listner) override { Login(std::move(listner)); }
    void Login(Callback<bool> listner) override;
    void Logout(Callback<> listner) override;
};
