/*
 * Builds the guest's account id from the device's unique id and a fixed suffix, and answers before
 * Login returns.
 */
#include "flow/signin/PhoneDeviceMng.h"

#include "engine/os/Device.h"

void PhoneDeviceMng::Login(Callback<bool> listner) {
    accountID = Format("{0}-{1}", Device::UniqueId(), "0000000000000000");
    Name = Device::Name();
    IsLogin = true;
    listner(true);
}

void PhoneDeviceMng::Logout(Callback<> listner) {
    Social::Logout({});
    listner();
}
