// Each data folder has one account with each provider, which signs in without being asked.

#include "app/desktop/StandIn.h"

namespace {

const std::string kPickerClass = "com.zelqor.signin.AccountPicker";
const std::string kAppleClass = "com.zelqor.signinawithapple.AppleSignInPlugin";
constexpr std::string_view kPlayerName = "Desktop Player";

void DefinePicker(JavaPeer& picker) {
    picker.Define("signIn", [](const JavaObject& listener) {
        // The token depends only on the data folder and the purpose, so a sign-in after signOut,
        // which does nothing here, gives the same account again.
        const JavaObject user = MakeJavaRecord({{"displayName", kPlayerName}, {"idToken", DerivedDeviceId("google")}});
        AnswerFromJavaThread(listener, "onSignIn", user, nullptr);
    });
    picker.Define("signOut", [] {});
    picker.Define("disconnect", [] {});
}

const JavaStandIn kPicker(kPickerClass, [](JavaPeer& type) {
    type.Define(std::string(JavaClass::kConstructor), [](const std::string& /*clientId*/, const JavaObject& listener,
                                                         const std::string& /*package*/, const std::string& /*url*/) {
        // AnswerFromJavaThread joins its thread, so the listener has been called with onReady
        // before the constructor hands over the picker.
        AnswerFromJavaThread(listener, "onReady");
        return MakeJavaObject(kPickerClass, DefinePicker);
    });
});

const JavaStandIn kIdentity("com.zelqor.signin.IdentityService", [](JavaPeer& type) {
    type.Define("googleCredential", [](const std::string& idToken, const std::string& /*accessToken*/) {
        // The id is a hash of the token, which picker sign-ins derive from "google" in turn: one
        // token gives one user.
        return MakeJavaRecord({{"userId", DerivedDeviceId(idToken)}});
    });
    type.Define("signIn", [](const JavaObject& credential, const JavaObject& listener) {
        AnswerFromJavaThread(listener, "onEnd", "Completed", credential.Get<std::string>("userId"));
    });
});

JavaObject MakeAppleResult() {
    const JavaObject user = MakeJavaRecord(
        {{"userId", DerivedDeviceId("apple")}, {"name", kPlayerName}, {"email", "player@zelqor.invalid"}});
    // Each purpose is hashed by itself, so the two tokens differ from each other and from the user
    // id.
    const JavaObject data = MakeJavaRecord(
        {{"accessToken", DerivedDeviceId("apple access")}, {"refreshToken", DerivedDeviceId("apple refresh")}});
    return MakeJavaRecord({{"user", user}, {"data", data}});
}

void DefineApplePlugin(JavaPeer& plugin) {
    plugin.Define("Init", [](const std::string& /*serviceId*/, const std::string& /*url*/, bool /*debug*/) {});
    plugin.Define("Login", [](const JavaObject& listener) {
        AnswerFromJavaThread(listener, "OnLoginSuccess", MakeAppleResult());
    });
    plugin.Define("Logout", [] {});
}

const JavaStandIn kApple(kAppleClass, [](JavaPeer& type) {
    // The plug-in is made once, as the type is defined, and captured: each call of Instance gives
    // that same object.
    type.Define("Instance", [instance = MakeJavaObject(kAppleClass, DefineApplePlugin)] { return instance; });
});

} // namespace
