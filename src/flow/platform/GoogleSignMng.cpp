#include "flow/platform/GoogleSignMng.h"

#include "core/CoroutineAgent.h"
#include "engine/os/Application.h"
#include "engine/os/files/Settings.h"
#include "flow/platform/JavaListener.h"
#include "flow/platform/NativeManager.h"

namespace {

const Setting webClientId("google.webClientId");
const Setting kRedirectUrl("google.redirectUrl");

const std::string kSignInClass = "com.zelqor.signin.AccountPicker";
const std::string kIdentityClass = "com.zelqor.signin.IdentityService";

constexpr double kRestartDelay = 0.5;
constexpr int32_t kNewTaskAndClearTask = 0x10008000;

Task Restart() {
    NativeManager::instance()->ShowIndicator();
    co_await RealSeconds{kRestartDelay};

    const JavaObject activity = Java::CurrentActivity();
    const auto packages = activity.Call<JavaObject>("getPackageManager");
    const auto intent = packages.Call<JavaObject>("getLaunchIntentForPackage", Application::Identifier());
    intent.Call("setFlags", kNewTaskAndClearTask);
    activity.Call("startActivity", intent);
    activity.Call("finish");

    const JavaClass process("android.os.Process");
    process.Call("killProcess", process.Call<int32_t>("myPid"));
}

} // namespace

void GoogleSignMng::Initializations() {
    JavaListener listener(kSignInClass + "$ReadyListener");
    listener.On("onReady", [] { Log::Info("Google Sign-In Initialized"); });
    googleSignIn =
        JavaClass(kSignInClass).New(webClientId.Value(), listener.Object(), "com.test", kRedirectUrl.Value());
}

void GoogleSignMng::SignIn(SignInCallback callback, bool /*silent*/) {
    _callback = std::move(callback);
    googleSignIn.Call("signIn",
                      JavaListener(kSignInClass + "$Listener").On("onSignIn", &GoogleSignMng::OnSignIn).Object());
}

void GoogleSignMng::OnSignIn(const JavaObject& user, const std::string& error) {
    if (!error.empty()) {
        Log::Error("Sign-In Error: {0}", error);
        Report(kFailed);
        return;
    }
    Log::Info("User signed in: {0}", user.Get<std::string>("displayName"));
    const JavaClass identity(kIdentityClass);
    const auto credential = identity.Call<JavaObject>("googleCredential", user.Get<std::string>("idToken"), nullptr);
    Log::Info("Signing in to the identity service");
    identity.Call("signIn", credential,
                  JavaListener(kIdentityClass + "$Listener").On("onEnd", &GoogleSignMng::OnIdentityAnswer).Object());
}

void GoogleSignMng::OnIdentityAnswer(const std::string& status, const std::string& userId) {
    Log::Info("->SignInAndRetrieveDataWithCredentialAsync task: {0} ", status);
    if (status == "Completed")
        Report(kSignedIn, userId);
    else
        Report(status == "Cancelled" ? kCancelled : kFailed);
}

void GoogleSignMng::Report(int32_t result, const std::string& userId) {
    std::exchange(_callback, {})(result, userId);
}

void GoogleSignMng::LogOut() {
    Log::Info("->Calling SignOut");
    googleSignIn.Call("signOut");
    PlayGamesReStart();
}

void GoogleSignMng::OnDisconnect() {
    Log::Info("->Calling Disconnect");
    googleSignIn.Call("disconnect");
}

void GoogleSignMng::PlayGamesReStart() {
    CoroutineAgent::StartCoroutine(Restart());
}
