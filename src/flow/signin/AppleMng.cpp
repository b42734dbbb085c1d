#include "flow/signin/AppleMng.h"

#include "engine/os/JavaPeer.h"
#include "engine/os/Settings.h"

namespace {

const Setting kServiceId("apple.serviceId");
const Setting kRedirectUrl("apple.redirectUrl");

const std::string kPluginClass = "com.zelqor.signinawithapple.AppleSignInPlugin";

} // namespace

struct AppleMng::Answers {
    using Action = std::function<void(AppleMng&)>;

    void Add(Action action) {
        const std::scoped_lock lock(mutex);
        actions.push_back(std::move(action));
    }
    std::vector<Action> TakeAll() {
        const std::scoped_lock lock(mutex);
        return std::exchange(actions, {});
    }

    std::mutex mutex;
    std::vector<Action> actions;
};

void AppleMng::OnCreate() {
    EventQueue = std::make_shared<Answers>();
    plugin = JavaClass(kPluginClass).Call<JavaObject>("Instance");
    plugin.Call("Init", kServiceId.Value(), kRedirectUrl.Value(), false);
    Manager = this;
}

void AppleMng::OnUpdate() {
    for (const Answers::Action& action : EventQueue->TakeAll())
        action(*this);
}

void AppleMng::Login(Callback<bool> listner) {
    pendingListener = std::move(listner);
    const auto peer = std::make_shared<JavaPeer>(kPluginClass + "$LoginCompletedListener");
    peer->Define("OnLoginSuccess", [queue = EventQueue](JavaObject result) {
        queue->Add([result](AppleMng& apple) { apple.OnLoginSuccess(result); });
    });
    peer->Define("OnLoginFailure", [queue = EventQueue](JavaValue /*code*/, std::string message) {
        queue->Add([message](AppleMng& apple) { apple.OnLoginFailure(message); });
    });
    plugin.Call("Login", JavaObject(peer));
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
    Profile.clear();
    std::exchange(pendingListener, {})(true);
}

void AppleMng::OnLoginFailure(std::string_view message) {
    Social::Logout({});
    Name.clear();
    Log::Info(message);
    std::exchange(pendingListener, {})(false);
}

void AppleMng::Logout(Callback<> listner) {
    Social::Logout({});
    plugin.Call("Logout");
    listner();
}
