/*
 * Tells a Java user tracker who is playing and what they do. Init names two operations that
 * receive deep links and attribution results, and both show the text they get as a toast.
 * AirbridgeSet sends the user first and then an alias for the device. The event methods go through
 * Track, which turns category, action and label into JSON and passes it on.
 */
#include "flow/platform/partners/AirbridgeManager.h"

#include "engine/json/Json.h"
#include "engine/os/PseudonymousId.h"
#include "engine/os/java/Java.h"
#include "flow/platform/ToastMessage.h"
#include "flow/state/GameData.h"
#include "net/web/WebReply.h"

DEFINE_TYPE(AirbridgeManager);

namespace {

constexpr float kToastSeconds = 3;

// The service's standard events.
constexpr std::string_view kSignInEvent = "sign_in";
constexpr std::string_view kAdImpressionEvent = "ad_impression";

struct TrackedEvent {
    std::string category;
    std::string action;
    std::string label;
    RECORD(TrackedEvent, FIELDS(category, action, label));
};

// Looks the class up for each call, so this class holds no Java reference that has to be set
// first.
JavaClass Tracker() {
    return JavaClass("com.zelqor.attribution.UserTracker");
}

/// Gives the JSON that was sent.
std::string Track(std::string_view category, std::string_view action = {}, std::string_view label = {}) {
    // An action or label that the caller leaves out is sent as an empty text.
    std::string payload = Json::Write(TrackedEvent{std::string(category), std::string(action), std::string(label)});
    Tracker().Call("track", payload);
    return payload;
}

} // namespace

void AirbridgeManager::Init() {
    // The two operations are found by name, so these texts must match the methods below.
    Tracker().Call("sendDeepLinksTo", Object()->Name(), "OnTrackingLinkResponse");
    Tracker().Call("sendAttributionTo", Object()->Name(), "OnAttributionResultReceived");
}

void AirbridgeManager::OnTrackingLinkResponse(const std::string& url) {
    ToastMessage::Show(url, kToastSeconds);
}

void AirbridgeManager::OnAttributionResultReceived(const std::string& jsonString) {
    ToastMessage::Show(jsonString, kToastSeconds);
}

void AirbridgeManager::AirbridgeSet() {
    SetUser();
    // The key is the account number as text, so 42 becomes "42". Key and value must be set before
    // SetDeviceAlias, which does nothing while either is empty.
    deviceKey = std::to_string(GameData::Inst()->mainAccount);
    deviceValue = Device::PseudonymousId(kDevicePurpose);
    SetDeviceAlias();
}

void AirbridgeManager::SetUser() {
    const JavaClass bundles("android.os.Bundle");
    const JavaObject user = bundles.New();
    // An empty id or email is left out of the bundle instead of being sent as an empty text. The
    // aliases below are sent either way.
    if (!userId.empty())
        user.Call("putString", "id", userId);
    if (!email.empty())
        user.Call("putString", "email", email);

    const JavaObject aliases = bundles.New();
    aliases.Call("putString", "MarketType", "PLAYSTORE");
    aliases.Call("putString", "SocialType", EnumName(socialType));
    aliases.Call("putString", "AppVersion", GameData::Inst()->AppVersion());

    Tracker().Call("setUser", user, aliases);
    // Whoever set the id may have handed over one that signs in.
    Log::Info("Apply User: UserId {0}  Email {1}", Network::kMasked, email);
}

void AirbridgeManager::SetDeviceAlias() {
    if (!deviceKey.empty() && !deviceValue.empty())
        Tracker().Call("setDeviceAlias", deviceKey, deviceValue);
}

void AirbridgeManager::RemoveDeviceAlias() {
    // Only the key is needed to remove an alias. The members keep their values, so SetDeviceAlias
    // can send the pair again.
    if (!deviceKey.empty())
        Tracker().Call("removeDeviceAlias", deviceKey);
}

void AirbridgeManager::ClearDeviceAlias() {
    Tracker().Call("clearDeviceAliases");
}

void AirbridgeManager::SignInClick() {
    // The event is sent while the arguments of this log call are built; removing the log line
    // would also stop the tracking. The two methods below work the same way.
    Log::Info("Track Event: [For User][Sign In]\nEvent Payload: {0}", Track(kSignInEvent));
}

void AirbridgeManager::PlaygameClick() {
    Log::Info("Track Event: [Playgame]\nEvent Payload: {0}", Track(kSignInEvent));
}

void AirbridgeManager::ShowAdClick() {
    Log::Info("Track Event: [ShowAd]\nEvent Payload: {0}", Track(kAdImpressionEvent));
}

void AirbridgeManager::DailyRewardEvent() {
    SendCustomEvent("receive_reward", "", "");
}

void AirbridgeManager::SendCustomEvent(std::string_view _category, std::string_view _action, std::string_view _label) {
    Log::Info("SendCustomEvent _category {0}   _action {1}   _label {2}", _category, _action, _label);
    // The returned JSON is not needed, since the three parts are logged above.
    Track(_category, _action, _label);
}
