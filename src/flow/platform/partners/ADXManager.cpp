/*
 * Takes one Java ad object through loading, showing and loading again. Init starts the ad service,
 * whose consent answer loads the first ad. Closing an ad runs the caller's callback and then loads
 * the next with the same object, while a failed load destroys the object. Java's events come
 * through a JavaListener, so they change this state on the main thread only.
 */
#include "flow/platform/partners/ADXManager.h"

#include "engine/os/files/Settings.h"
#include "flow/platform/JavaListener.h"
#include "tables/TableHelper.h"
#include "ui/popups/MessageBox.h"

namespace {

const Setting adxAppId("ads.appId");
const Setting adxRewardedAdUnitId("ads.rewardedUnitId");

const std::string kServiceClass = "com.zelqor.ads.AdService";
const std::string kRewardedAdClass = "com.zelqor.ads.RewardedVideo";

void LogAdEvent(std::string_view event) {
    Log::Info(":::ADXManager:::RewardedAd_OnRewardedAd{0}", event);
}

} // namespace

void ADXManager::Init() {
    if (_adxInit)
        return;
    const JavaClass service(kServiceClass);
    service.Call("setLogging", true);
    service.Call("setPauseDuringAds", true);

    const JavaObject configuration = JavaClass("android.os.Bundle").New();
    configuration.Call("putString", "appId", adxAppId.Value());
    configuration.Call("putString", "consent", "notRequired");
    JavaListener listener(kServiceClass + "$Listener");
    service.Call("start", configuration, listener.On("onConsentCompleted", &ADXManager::OnConsentCompleted).Object());
}

void ADXManager::OnConsentCompleted() {
    _adxInit = true;
    LoadRewardedAd();
}

// Only a failed load and the closing change anything here; the other events are just logged.
JavaObject ADXManager::MakeAdListener() {
    return JavaListener(kRewardedAdClass + "$Listener")
        .On("onLoaded", [] { LogAdEvent("Loaded"); })
        .On("onFailedToLoad", &ADXManager::OnAdFailedToLoad)
        .On("onShown", [] { LogAdEvent("Shown"); })
        .On("onFailedToShow", [] { LogAdEvent("FailedToShow"); })
        .On("onClicked", [] { LogAdEvent("Clicked"); })
        .On("onEarnedReward", [] { LogAdEvent("EarnedReward"); })
        .On("onClosed", &ADXManager::OnAdClosed)
        .Object();
}

void ADXManager::LoadRewardedAd() {
    // The object gets its unit id and listener once and is reused for later loads, until
    // DestroyRewardedAd drops it.
    if (!rewardedAd)
        rewardedAd = JavaClass(kRewardedAdClass).New(adxRewardedAdUnitId.Value(), MakeAdListener());
    rewardedAd.Call("load");
}

void ADXManager::DestroyRewardedAd() {
    // Empties the member first, so a second call finds nothing to destroy.
    if (const JavaObject ad = std::exchange(rewardedAd, {}))
        ad.Call("destroy");
}

void ADXManager::ShowRewardedAd(Callback<int32_t> callback) {
    _callback = std::move(callback);
    if (rewardedAd && rewardedAd.Call<bool>("isLoaded")) {
        rewardedAd.Call("show");
        return;
    }
    // An object that exists but isn't loaded gets no second request. After a failed load there is
    // none, so this is where loading is tried again.
    if (!rewardedAd)
        LoadRewardedAd();
    MessageBox::Set(TableHelper::GetLocalization("SYS_AD_00005"));
}

void ADXManager::OnAdFailedToLoad(int32_t errorCode) {
    LogAdEvent(Format("FailedToLoad : {0}", errorCode));
    DestroyRewardedAd();
}

void ADXManager::OnAdClosed() {
    LogAdEvent("Closed");
    // Whatever goes wrong with the reward, the next ad must load.
    Guarded([&] { _callback(kWatched); });
    LoadRewardedAd();
}
