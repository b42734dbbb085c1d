#pragma once

#include "core/singletons/MonoSingleton.h"
#include "engine/Prelude.h"
#include "engine/os/java/Java.h"

/// Shows rewarded video ads, and keeps the next one loaded.
class ADXManager : public MonoSingleton<ADXManager> {
public:
    static constexpr int32_t kWatched = 1;

    void Init();
    void LoadRewardedAd();
    void DestroyRewardedAd();
    /// The latest caller gets kWatched once the ad has been closed. With no ad ready the player is told so, and the
    /// callback is not called.
    void ShowRewardedAd(Callback<int32_t> callback);

private:
    static JavaObject MakeAdListener();

    void OnConsentCompleted();
    void OnAdFailedToLoad(int32_t errorCode);
    void OnAdClosed();

    JavaObject rewardedAd;
    Callback<int32_t> _callback;
    bool _adxInit = false;
};
