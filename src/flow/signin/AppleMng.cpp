/*
 * Drives the Java plug-in for Sign in with Apple and turns its answers into the account fields of
 * Social. OnCreate prepares the plug-in, Login stores the listener and hands over a Java listener
 * object, and one of the two answer methods fills or clears the account before reporting.
 */
#include "flow/signin/AppleMng.h"

#include "engine/os/files/Settings.h"
#include "flow/platform/JavaListener.h"

namespace {

const Setting kServiceId("apple.serviceId");
const Setting kRedirectUrl("apple.redirectUrl");

const std::string kPluginClass = "com.zelqor.signinawithapple.AppleSignInPlugin";

} // namespace

void AppleMng::OnCreate() {
    plugin = JavaClass(kPluginClass).Call<JavaObject>("Instance");
    plugin.Call("Init", kServiceId.Value(), kRedirectUrl.Value(), false);
    Manager = this;
}

void AppleMng::Login(Callback<bool> listner) {
    pendingListener = std::move(listner);
    // The $ is Java's binary name for a nested type; the names given to On must match that
    // interface's methods.
    plugin.Call("Login", JavaListener(kPluginClass + "$LoginCompletedListener")
                             .On("OnLoginSuccess", &AppleMng::OnLoginSuccess)
                             .On("OnLoginFailure", &AppleMng::OnLoginFailure)
                             .Object());
}

void AppleMng::OnLoginSuccess(const JavaObject& result) {
    const auto user = result.Get<JavaObject>("user");
    const auto data = result.Get<JavaObject>("data");
    IsLogin = true;
    accountID = user.Get<std::string>("userId");
    Name = user.Get<std::string>("name");
    Email = user.Get<std::string>("email");
    Access_Token = data.Get<std::string>("accessToken");
    Refresh_Token = data.Get<std::string>("refreshToken");
    // The result brings no profile, so one from an earlier account must not linger.
    Profile.clear();
    // The member is emptied before the call, so a listener that starts another Login at once does
    // not lose its new listener.
    std::exchange(pendingListener, {})(true);
}

void AppleMng::OnLoginFailure(const JavaValue& /*code*/, const std::string& message) {
    Social::Logout({});
    // Social::Logout leaves Name alone, so it is cleared here.
    Name.clear();
    Log::Info(message);
    std::exchange(pendingListener, {})(false);
}

void AppleMng::Logout(Callback<> listner) {
    Social::Logout({});
    plugin.Call("Logout");
    listner();
}
