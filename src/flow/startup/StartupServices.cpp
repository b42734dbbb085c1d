/*
 * Fetches the start-up file, unpacks it and answers which entry applies to this build. Request
 * downloads it and goes to TakeDownload, or to TakeStoredCopy when the request failed; both end in
 * Parse, which sets or empties m_Services. Current and IsFlag then look up the entry by store and
 * version.
 */
#include "flow/startup/StartupServices.h"

#include "core/assets/DownloadLimits.h"
#include "core/streams/Base64.h"
#include "engine/json/Bson.h"
#include "engine/json/Json.h"
#include "engine/os/Application.h"
#include "engine/os/files/Gzip.h"
#include "engine/os/files/Prefs.h"
#include "engine/os/files/Settings.h"
#include "engine/os/net/Http.h"
#include "net/web/WebScheme.h"

DEFINE_TYPE(StartupServices);

namespace {

const Setting kStartupUrl("startup.url");

/// The magic number, the deflate method and no flags.
constexpr std::string_view kGzipHeader("\x1F\x8B\x08\x00", 4);
// 4 << 20 is 4,194,304 bytes. It limits the unpacked size, which a small download could otherwise
// exceed many times over.
constexpr size_t kMaxDocumentBytes = 4 << 20;

} // namespace

std::string StartupServices::EndPoint::ToString() const {
    return Network::WebServiceUrl(ip, port);
}

// Only the value 1 means on; a 2 in the file reads as off, and so does a key outside the list.
bool StartupServices::Service::IsFlag(StartupFlag key) const {
    return InRange(key, flag.size()) && flag[ToInt(key)] == 1;
}

void StartupServices::Service::VerifyFlags() {
    // StartupFlag has four values, so a file's {1, 0} becomes {1, 0, 0, 0} and surplus entries are
    // cut off.
    flag.resize(EnumValues<StartupFlag>().size());
}

StartupServices::Services StartupServices::Services::Parse(std::string_view packed) {
    // Undoes the layers from the outside in: gzip, then BSON, then JSON text that fills the
    // records.
    auto parsed = Json::Read<Services>(BsonToJson(Gunzip(packed, kMaxDocumentBytes)));
    parsed.Verfy();
    return parsed;
}

void StartupServices::Services::Verfy() {
    std::ranges::for_each(defaults, &Service::VerifyFlags);
    std::ranges::for_each(services, &Service::VerifyFlags);
}

// The first entry matching both store and version wins. The result points into this object's own
// lists, so it ends when they are replaced.
const StartupServices::Service* StartupServices::Services::Find(Market store, std::string_view appVersion) const {
    for (const Service& service : services)
        if (service.store == store && Strings::EqualsIgnoreCase(service.version, appVersion))
            return &service;
    const auto fallback = std::ranges::find(defaults, store, &Service::store);
    return fallback != defaults.end() ? &*fallback : nullptr;
}

const StartupServices::Service* StartupServices::GetService(Market store) const {
    return m_Services ? m_Services->Find(store, Application::kVersion) : nullptr;
}

const StartupServices::Service* StartupServices::Current() {
    // Get is used rather than instance, so asking before start-up yields null.
    return Get() ? Get()->GetService(Purchase::GetMarkeType()) : nullptr;
}

bool StartupServices::IsFlag(StartupFlag key) {
    const Service* service = Current();
    return service && service->IsFlag(key);
}

void StartupServices::RequestServices(Callback<bool> callback) {
    Log::Info("[StartupUrl] {0}", kStartupUrl.Value());
    StartTask(Request(kStartupUrl.Value(), std::move(callback)));
}

Task StartupServices::Request(std::string url, Callback<bool> callback) {
    // A longer file fails as an unanswered request does, and the stored copy is taken.
    const HttpRequest request({.url = url, .maxBytes = DownloadLimits::kStartupFile});
    co_await request;
    if (!request.Succeeded())
        Log::Warning("Startup Services - URL : '{0}', Error : {1}", url, request.Error());
    // The stored copy stands in only for a failed request. A body that arrived but cannot be used
    // reports false.
    callback(request.Succeeded() ? TakeDownload(request.Body()) : TakeStoredCopy());
}

/// Only a body that parses may replace the stored copy.
bool StartupServices::TakeDownload(std::string_view body) {
    // The header is tested first, so a body that is not gzip, such as an HTML error page, is
    // turned away before Parse can empty m_Services.
    if (!body.starts_with(kGzipHeader) || !Parse(body))
        return false;
    // The body is binary and the preferences hold text, hence Base64.
    Prefs::SetString(StartupKey, Base64::Encode(body));
    Prefs::Save();
    return true;
}

bool StartupServices::TakeStoredCopy() {
    const std::string stored = Prefs::GetString(StartupKey);
    try {
        // Decode runs before Parse is entered, so its error is caught here and not there.
        return !stored.empty() && Parse(Base64::Decode(stored));
    } catch (const Base64::FormatError& error) {
        Log::Error("The stored start-up file is unusable: {0}", error.what());
        return false;
    }
}

// Replaces the current data or, on failure, leaves none, so pointers handed out by GetService end
// here either way.
bool StartupServices::Parse(std::string_view packed) {
    try {
        m_Services = Services::Parse(packed);
    } catch (const std::runtime_error& error) {
        Log::Error("The start-up file is unusable: {0}", error.what());
        m_Services.reset();
    }
    return IsService();
}
