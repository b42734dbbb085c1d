/*
 * Forwards calls to one Java object, which Initializations fetches. Most methods return Java's
 * answer directly. The dialog, screenshot, memory and permission requests store a handler and pass
 * Java the name of this object and of an operation. Java later calls that operation by name, which
 * takes the handler out of its member and runs it. Culture, region and country code are kept in
 * static strings once found, each falling back on the one before or on the device's locale.
 */
#include "flow/platform/NativeManager.h"

#include "core/assets/DownloadLimits.h"
#include "engine/json/Json.h"
#include "engine/os/Application.h"
#include "engine/os/Device.h"
#include "engine/os/files/Settings.h"
#include "engine/os/net/Http.h"
#include "flow/platform/LocaleTag.h"
#include "net/web/WebReply.h"

#include <arpa/inet.h>

DEFINE_TYPE(NativeManager);

namespace {

const Setting kGeolocationUrl("geolocation.url");

// Builds a real String[] through Java reflection: newInstance takes the element class and the
// length, then each text is wrapped in a java.lang.String and set at its index. An empty list
// gives an array of length 0.
JavaObject ToJavaArray(const std::vector<std::string>& texts) {
    const JavaClass arrays("java.lang.reflect.Array");
    const JavaClass strings("java.lang.String");
    const auto count = static_cast<int32_t>(texts.size());
    const auto array = arrays.Call<JavaObject>("newInstance", strings, count);
    for (int32_t i = 0; i < count; ++i)
        arrays.Call("set", array, i, strings.New(texts[i]));
    return array;
}

bool IsIpAddress(const std::string& text) {
    in6_addr parsed{};
    return inet_pton(AF_INET, text.c_str(), &parsed) == 1 || inet_pton(AF_INET6, text.c_str(), &parsed) == 1;
}

/// Empty when the service does not know.
std::string CountryIn(const HttpRequest& request) {
    // The body is parsed only after a request that succeeded. Otherwise a default reply stands in,
    // so both cases go through the same check below.
    const auto reply = request.Succeeded() ? Network::WebReply::Parse(request.Body()) : Network::WebReply();
    // A request can succeed over HTTP and still carry another status, which counts as not knowing.
    return reply.Text("status") == "success" ? reply.Text("countryCode") : std::string();
}

} // namespace

void NativeManager::Initializations() {
    // The Java calls below go through this object, so it has to be set before any of them.
    m_NativeManager = JavaClass("com.zelqor.main.NativeManager").Call<JavaObject>("Instance");
}

void NativeManager::Quit() {
    Application::Quit();
}

// Each answer forgets its handler before calling it, so that the handler may ask again.

void NativeManager::showDialog(std::string_view title, std::string_view message, std::string_view button0,
                               const std::optional<std::string>& button1, bool cancelable,
                               Callback<std::string> listener) {
    m_ListenerDialog = std::move(listener);
    // Java finds the way back by two texts, the object's name and the operation's. The operation
    // must therefore also stand in OPERATIONS in the header, and a rename has to change both
    // places.
    m_NativeManager.Call("showDialog", Object()->Name(), "onDialogResult", title, message, button0, button1,
                         cancelable);
}

void NativeManager::onDialogResult(const std::string& result) {
    std::exchange(m_ListenerDialog, {})(result);
}

void NativeManager::ShowToast(std::string_view message) {
    m_NativeManager.Call("showToast", message);
}

void NativeManager::ShowIndicator() {
    m_NativeManager.Call("ShowIndicator");
}

void NativeManager::HideIndicator() {
    m_NativeManager.Call("HideIndicator");
}

void NativeManager::ScreenShot(std::string_view fileName, Callback<std::string> resultFunction) {
    mSceenShotResultFunction = std::move(resultFunction);
    // The file name comes before the object and operation names here, while showDialog takes those
    // two first.
    m_NativeManager.Call("ScreenShot", fileName, Object()->Name(), "ScreenShotResultFunction");
}

void NativeManager::ScreenShotResultFunction(const std::string& error) {
    std::exchange(mSceenShotResultFunction, {})(error);
}

std::string NativeManager::GetSystemCulture() {
    // Only a text that isn't empty is remembered. When Java gives none, this call answers with the
    // device's locale and the next call asks Java again.
    if (SystemDefault.empty())
        SystemDefault = m_NativeManager.Call<std::string>("GetSystemLanguage");
    return SystemDefault.empty() ? Device::Locale() : SystemDefault;
}

std::string NativeManager::GetSystemRegion() {
    // "ko-KR" gives "KR". A tag without a country, such as "ko", leaves the text empty, so the
    // device's own locale is tried next. If that names none either, the result is empty and the
    // next call starts over.
    if (SystemRegion.empty())
        SystemRegion = LocaleTag::Country(GetSystemCulture());
    if (SystemRegion.empty())
        SystemRegion = LocaleTag::Country(Device::Locale());
    return SystemRegion;
}

// A known code is handed over at once, before this method returns; otherwise the callback runs
// after the web request. Callers must cope with both orders.
void NativeManager::GetCountryCode(Callback<std::string> requst) {
    if (CountryCode.empty())
        StartTask(LookUpCountry(std::move(requst)));
    else
        requst(CountryCode);
}

Task NativeManager::LookUpCountry(Callback<std::string> requst) {
    HttpRequest request({.url = kGeolocationUrl.Value(), .maxBytes = DownloadLimits::kPage});
    co_await request;
    const std::string country = CountryIn(request);
    // A found "kr" becomes "KR"; without a country, "ko-KR" becomes "KO". The fallback is
    // remembered like a real answer, so it also ends the lookups for the rest of the process.
    CountryCode = Strings::ToUpper(country.empty() ? LocaleTag::Language(GetSystemCulture()) : country);
    requst(CountryCode);
}

void NativeManager::GetUsedMemory(Callback<int32_t> listener) {
    m_ListenerUsedMemory = std::move(listener);
    m_NativeManager.Call("GetUesdMemory", Object()->Name(), "onUsedMemory");
}

void NativeManager::onUsedMemory(const std::string& result) {
    // A text that isn't a number is reported as 0, so the listener still hears an answer.
    std::exchange(m_ListenerUsedMemory, {})(Strings::Parse<int32_t>(result).value_or(0));
}

int32_t NativeManager::GetTotalMemory() {
    // Integer division drops the rest: 3000000 becomes 2929.
    return m_NativeManager.Call<int32_t>("GetTotalMemory") / 1024;
}

std::string NativeManager::GetAndroidID() {
    return m_NativeManager.Call<std::string>("GetAndroidID");
}

std::string NativeManager::GetGenerationUniqueID() {
    // Comes from the engine's device class and not from the Java object.
    return Device::UniqueId();
}

int32_t NativeManager::GetDisplayHeight() {
    return m_NativeManager.Call<int32_t>("GetDisplayHeight");
}

int32_t NativeManager::GetDisplayWidth() {
    return m_NativeManager.Call<int32_t>("GetDisplayWidth");
}

bool NativeManager::IsGoogleServices() {
    return m_NativeManager.Call<bool>("IsGooglePlayServices");
}

void NativeManager::SetupGooglePlayServices() {
    m_NativeManager.Call("SetupGooglePlayServices");
}

std::optional<std::vector<NativeManager::HostEndPoint>> NativeManager::GetHostAddress(std::string_view HostName,
                                                                                      int32_t port) {
    std::vector<std::string> addresses;
    try {
        Json::Read(m_NativeManager.Call<std::string>("GetHostAddress", HostName), addresses);
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
    // all_of holds for an empty list, so emptiness needs its own test.
    if (addresses.empty() || !std::ranges::all_of(addresses, IsIpAddress))
        return std::nullopt;

    std::vector<HostEndPoint> endPoints;
    // Moves the texts out, so the list of addresses must not be read after this loop.
    for (std::string& address : addresses)
        endPoints.push_back({std::move(address), port});
    return endPoints;
}

std::string NativeManager::GetInternalStorage() {
    return m_NativeManager.Call<std::string>("getInternalStorage");
}

std::string NativeManager::GetExternalStorage() {
    return m_NativeManager.Call<std::string>("getExternalStorage");
}

std::string NativeManager::GetDownloadStorage() {
    return m_NativeManager.Call<std::string>("GetDownloadStorage");
}

bool NativeManager::IsExternalStorageWritable() {
    return m_NativeManager.Call<bool>("IsExternalStorageWritable");
}

void NativeManager::CleanCache() {
    m_NativeManager.Call("deleteCache");
}

int32_t NativeManager::CheckPermission(std::string_view permission) {
    return m_NativeManager.Call<int32_t>("CheckPermission", permission);
}

void NativeManager::RequestPermission(const std::vector<std::string>& permissions,
                                      Callback<const std::vector<PermissionResult>&> resultFunction) {
    // Checked before the handler is stored, so a rejected call leaves an earlier request's handler
    // in place.
    if (permissions.empty())
        throw std::invalid_argument("permissions: empty permissions.");
    mResultFunction = std::move(resultFunction);
    m_NativeManager.Call("requestPermission", ToJavaArray(permissions), Object()->Name(), "RequestPermissionResult");
}

void NativeManager::RequestPermissionResult(const std::string& results) {
    // With no handler waiting, the answer is dropped without being parsed.
    if (const auto resultFunction = std::exchange(mResultFunction, {}))
        resultFunction(Json::Read<std::vector<PermissionResult>>(results));
}

int32_t NativeManager::CheckNotificationPermission(std::string_view permission) {
    return m_NativeManager.Call<int32_t>("CheckNotificationPermission", permission);
}

void NativeManager::RequestNotificationPermission(const std::vector<std::string>& permissions) {
    // Passes no object or operation name, so no answer comes back through this class.
    // CheckNotificationPermission tells the outcome later.
    m_NativeManager.Call("requestNotificationPermission", ToJavaArray(permissions));
}

void NativeManager::AppDetailsActivity() {
    m_NativeManager.Call("AppDetailsActivity");
}
