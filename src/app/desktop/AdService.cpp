// Rewarded ads: one is always to be had, and it is a placard that closes after a few seconds' wait.

#include "app/desktop/StandIn.h"
#include "app/desktop/SystemOverlay.h"

namespace {

const std::string kVideoClass = "com.zelqor.ads.RewardedVideo";

// One load pays for one show: Load sets the flag, and Show or "destroy" clears it. The methods
// capture this, so the object must stay at its address, which the shared pointer at its making
// provides.
class RewardedVideo : public JavaPeer {
public:
    explicit RewardedVideo(JavaObject adListener) : JavaPeer(kVideoClass), listener(std::move(adListener)) {
        Define("load", [this] { Load(); });
        Define("isLoaded", [this] { return loaded; });
        Define("show", [this] { Show(); });
        Define("destroy", [this] { loaded = false; });
    }

private:
    void Load() {
        loaded = true;
        AnswerFromJavaThread(listener, "onLoaded");
    }

    void Show() {
        // Tests and clears the flag in one step, so a second show without a new load gets
        // "onFailedToShow".
        if (!std::exchange(loaded, false)) {
            AnswerFromJavaThread(listener, "onFailedToShow");
            return;
        }
        // Holds its own copy of the listener instead of this, so the reward and the closing can
        // still be told after the ad object is gone.
        SystemOverlay::ShowAd([viewer = listener] {
            AnswerFromJavaThread(viewer, "onEarnedReward");
            AnswerFromJavaThread(viewer, "onClosed");
        });
        AnswerFromJavaThread(listener, "onShown");
    }

    JavaObject listener;
    bool loaded = false;
};

const JavaStandIn kService("com.zelqor.ads.AdService", [](JavaPeer& type) {
    type.Define("setLogging", [](bool /*on*/) {});
    // The game goes on behind the placard.
    type.Define("setPauseDuringAds", [](bool /*on*/) {});
    // Consent counts as completed at once; the configuration is not looked at.
    type.Define("start", [](const JavaObject& /*configuration*/, const JavaObject& listener) {
        AnswerFromJavaThread(listener, "onConsentCompleted");
    });
});

const JavaStandIn kVideo(kVideoClass, [](JavaPeer& type) {
    type.Define(std::string(JavaClass::kConstructor), [](const std::string& /*unitId*/, const JavaObject& listener) {
        return JavaObject(std::make_shared<RewardedVideo>(listener));
    });
});

} // namespace
