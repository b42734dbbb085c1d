// Push messaging, analytics and attribution. Nothing leaves the machine: what is reported goes to a file, but for
// ids that would let somebody log in.

#include "app/desktop/StandIn.h"
#include "flow/platform/partners/Analytics.h"

namespace {

/// A method that records "`verb` argument".
template <class Argument = std::string>
auto Recorder(std::string_view service, std::string_view verb) {
    // Keeps views of the service and the verb, not copies, so both texts must outlive the method;
    // the callers here pass literals or a constant. Recorder("push", "remove-channel") called with
    // "news" records "remove-channel news" under "push".
    return [=](const Argument& argument) { RecordReport(service, Format("{0} {1}", verb, argument)); };
}

// Subscribing and leaving differ only in the recorded verb. The listener is told of success each
// time, as there is no server that could refuse.
auto TopicChanger(std::string_view verb) {
    return [record = Recorder("push", verb)](const std::string& topic, const JavaObject& listener) {
        record(topic);
        AnswerFromJavaThread(listener, "OnSuccess");
    };
}

const JavaStandIn kMessageService("com.zelqor.message.MessageService", [](JavaPeer& type) {
    type.Define("getToken", [](const JavaObject& listener) {
        // The token is derived on this machine and handed to the listener, but not recorded.
        AnswerFromJavaThread(listener, "OnSuccess", DerivedDeviceId("push"));
    });
    type.Define("subscribeToTopic", TopicChanger("subscribe"));
    type.Define("unsubscribeFromTopic", TopicChanger("unsubscribe"));
});

const JavaStandIn kChannels("com.zelqor.message.NotificationControler", [](JavaPeer& type) {
    type.Define("CreateChannel", [](const std::string& id, const std::string& name, const std::string& description) {
        // An id "news" with the name "News" and the description "Updates" is recorded as
        // "create-channel news (News: Updates)".
        RecordReport("push", Format("create-channel {0} ({1}: {2})", id, name, description));
    });
    type.Define("RemoveChannel", Recorder("push", "remove-channel"));
});

class AnalyticsService : public JavaPeer {
public:
    AnalyticsService() : JavaPeer(std::string(Analytics::Analytics::kServiceClass)) {
        Define("logEvent", [this](const std::string& event, const JavaObject& parameters) {
            // The switch holds back events only: properties, session settings and the setting of a
            // user are recorded even while collecting is off. Without parameters the event's name
            // is followed by a bare space.
            if (collecting)
                RecordReport(kName, event + " " + (parameters ? parameters.As<JavaBundle>().ToString() : ""));
        });
        Define("setCollectionEnabled", [this](bool enabled) { collecting = enabled; });
        Define("setShortestSession", Recorder<int64_t>(kName, "shortest-session"));
        Define("setSessionTimeout", Recorder<int64_t>(kName, "session-timeout"));
        Define("setUserProperty", [](const std::string& property, const std::string& value) {
            RecordReport(kName, Format("user-property {0}={1}", property, value));
        });
        // Records that a user was set and leaves the id out.
        Define("setUserId", [](const std::string& /*id*/) { RecordReport(kName, "user"); });
    }

private:
    static constexpr std::string_view kName = "analytics";

    bool collecting = true;
};

const JavaStandIn kAnalytics(std::string(Analytics::Analytics::kServiceClass), [](JavaPeer& type) {
    // One object for all callers, so turning collection off through one of them holds for the
    // others.
    const JavaObject instance(std::make_shared<AnalyticsService>());
    type.Define("getInstance", [instance](const JavaObject& /*context*/) { return instance; });
});

// A session has no event token, so the field is null there. The last three fields are null in
// every receipt, but are still defined for whoever reads them by name.
JavaObject MakeReceipt(const std::optional<std::string>& eventToken) {
    return MakeJavaRecord({{"message", "Recorded"},
                           {"timestamp", Time::UtcNow().ToString()},
                           {"eventToken", eventToken},
                           {"adid", nullptr},
                           {"callbackId", nullptr},
                           {"response", nullptr}});
}

const JavaStandIn kInstallTracker("com.zelqor.attribution.InstallTracker", [](JavaPeer& type) {
    // A slot that both methods share: "start" fills it and "track" reads it. Capturing the object
    // itself would leave "track" with an empty copy of its own.
    const auto listener = std::make_shared<JavaObject>();
    type.Define("start", [listener](const JavaObject& /*configuration*/, const JavaObject& newListener) {
        *listener = newListener;
        RecordReport("installs", "session");
        AnswerFromJavaThread(*listener, "onSessionTracked", MakeReceipt(std::nullopt));
    });
    type.Define("track", [listener](const std::string& eventToken) {
        RecordReport("installs", "event " + eventToken);
        // An event tracked before "start" is recorded all the same, but nobody is there to be
        // answered.
        if (*listener)
            AnswerFromJavaThread(*listener, "onEventTracked", MakeReceipt(eventToken));
    });
});

const JavaStandIn kUserTracker("com.zelqor.attribution.UserTracker", [](JavaPeer& type) {
    // No campaign and no link ever leads to a desktop.
    for (const char* method : {"sendDeepLinksTo", "sendAttributionTo"})
        type.Define(method, [](const std::string& /*receiver*/, const std::string& /*operation*/) {});

    type.Define("track", Recorder("users", "event"));
    // Only the aliases are written down; the user object is ignored.
    type.Define("setUser", [](const JavaObject& /*user*/, const JavaObject& aliases) {
        RecordReport("users", "user " + aliases.As<JavaBundle>().ToString());
    });
    // Records which alias was set, without the device id that it was given.
    type.Define("setDeviceAlias", [](const std::string& key, const std::string& /*deviceId*/) {
        RecordReport("users", "set-alias " + key);
    });
    type.Define("removeDeviceAlias", Recorder("users", "remove-alias"));
    type.Define("clearDeviceAliases", [] { RecordReport("users", "clear-aliases"); });
});

} // namespace
