/*
 * Starts the Java install tracker with a bundle of settings and a listener that writes its reports
 * to the log, then starts AirbridgeManager. A second after the tracker's start, FirstOpen runs and
 * sends its event unless Prefs already holds its key. Events leave through addEvent, which checks
 * the tracking switch.
 */
#include "flow/platform/partners/AdjustMng.h"

#include "engine/os/files/Prefs.h"
#include "engine/os/files/Settings.h"
#include "flow/platform/JavaListener.h"
#include "flow/platform/partners/AirbridgeManager.h"

DEFINE_TYPE(AdjustMng);

namespace {

const Setting appToken("attribution.appToken");
const Setting kFirstOpenToken("attribution.firstOpenToken");

const std::string kTrackerClass = "com.zelqor.attribution.InstallTracker";
// Marks in Prefs that the event was sent. With another text here, existing installations would
// send it once more.
constexpr std::string_view kFirstOpenKey = "firstopen";
constexpr float kFirstOpenDelay = 1;

/// A text field of a report, which may be null, and what the log calls it.
struct ReportField {
    // The name of the field that is read from the Java report.
    std::string_view name;
    std::string_view label;
};

constexpr ReportField kEventFields[] = {
    {"message", "Message: "},       {"timestamp", "Timestamp: "},   {"adid", "Adid: "},
    {"eventToken", "EventToken: "}, {"callbackId", "CallbackId: "}, {"response", "JsonResponse: "},
};
constexpr ReportField kSessionFields[] = {
    {"message", "Message: "},
    {"timestamp", "Timestamp: "},
    {"adid", "Adid: "},
    {"response", "JsonResponse: "},
};
constexpr ReportField kAttributionFields[] = {
    {"trackerName", "Tracker name: "}, {"trackerToken", "Tracker token: "},
    {"network", "Network: "},          {"campaign", "Campaign: "},
    {"adgroup", "Adgroup: "},          {"creative", "Creative: "},
    {"clickLabel", "Click label: "},   {"adid", "ADID: "},
};

// The returned handler copies the view and the span, not what they point to. Both must outlive the
// listener, as the literals and constexpr arrays passed below do. A null field gets no line; an
// "adid" of "x1" gives "Adid: x1".
auto ReportLogger(std::string_view headline, std::span<const ReportField> fields) {
    return [=](const JavaObject& report) {
        Log::Info(headline);
        for (const ReportField& field : fields)
            if (const auto value = report.Get<std::optional<std::string>>(field.name))
                Log::Info("{0}{1}", field.label, *value);
    };
}

// Logs the same fields as ReportLogger and then "willRetry", which is read from failure reports
// only.
auto FailureLogger(std::string_view headline, std::span<const ReportField> fields) {
    return [logReport = ReportLogger(headline, fields)](const JavaObject& report) {
        logReport(report);
        Log::Info("WillRetry: {0}", report.Get<bool>("willRetry"));
    };
}

// A null link arrives as an empty optional and gets a line of its own, unlike the null fields of a
// report, which are skipped.
void LogDeepLink(const std::optional<std::string>& link) {
    Log::Info("Deferred deeplink reported!");
    Log::Info(link ? "Deeplink URL: " + *link : "Deeplink URL is null!");
}

// Every handler here only logs, so nothing the tracker reports changes the game's state.
JavaObject MakeListener() {
    return JavaListener(kTrackerClass + "$Listener")
        .On("onLog", [](const std::string& line) { Log::Info(line); })
        .On("onEventTracked", ReportLogger("Event tracked successfully!", kEventFields))
        .On("onEventFailed", FailureLogger("Event tracking failed!", kEventFields))
        .On("onSessionTracked", ReportLogger("Session tracked successfully!", kSessionFields))
        .On("onSessionFailed", FailureLogger("Session tracking failed!", kSessionFields))
        .On("onDeferredDeepLink", &LogDeepLink)
        .On("onAttributionChanged", ReportLogger("Attribution changed!", kAttributionFields))
        .Object();
}

} // namespace

void AdjustMng::Initializations() {
    Log::Info("AdjustMng Initializations");
}

void AdjustMng::AdjustStart() {
    InitAdjust();
    AirbridgeManager::instance()->Init();
}

// Packs the app token from the settings and the switches held as members into an Android bundle.
// The keys are plain texts that the Java side has to know.
JavaObject AdjustMng::MakeConfiguration() const {
    const JavaObject configuration = JavaClass("android.os.Bundle").New();
    configuration.Call("putString", "appToken", appToken.Value());
    configuration.Call("putString", "environment", environment);
    configuration.Call("putString", "logLevel", logLevel);
    configuration.Call("putBoolean", "sendInBackground", sendInBackground);
    configuration.Call("putBoolean", "bufferEvents", eventBuffering);
    configuration.Call("putBoolean", "openDeferredDeepLink", launchDeferredDeeplink);
    return configuration;
}

void AdjustMng::InitAdjust() {
    JavaClass(kTrackerClass).Call("start", MakeConfiguration(), MakeListener());
    // Invoke finds the method by its name, so "FirstOpen" must match the entry in OPERATIONS in
    // the header.
    Invoke("FirstOpen", kFirstOpenDelay);
}

void AdjustMng::FirstOpen() {
    if (Prefs::HasKey(kFirstOpenKey))
        return;
    Log::Info("FirstOpen");
    // Stored and saved before the event goes out: a crash in between can lose the event, but can't
    // make the next start send it twice.
    Prefs::SetInt(kFirstOpenKey, 1);
    Prefs::Save();
    addEvent(kFirstOpenToken.Value());
}

void AdjustMng::addEvent(std::string_view eventToken) {
    // The one place that tests the switch, so FirstOpen and outside callers are held back alike.
    if (bApptracking)
        JavaClass(kTrackerClass).Call("track", eventToken);
}

void AdjustMng::HandleGooglePlayId(std::string_view adId) {
    Log::Info("Google Play Ad ID = {0}", adId);
}
